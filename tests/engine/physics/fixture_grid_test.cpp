#include "engine/physics/fixture_grid.hpp"
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

Bounds randomBox(RandomStream& random, float spread, float largest) {
    const Vec3 corner(random.real(-spread, spread), random.real(-spread, spread),
                      random.real(-spread, spread));
    const Vec3 size(random.real(0, largest), random.real(0, largest), random.real(0, largest));
    return {corner, corner + size};
}

/// A sphere on its way must meet every fixture that it overlaps and the grid keeps, each once and
/// in the order of the list, or the cushion that lies after another would win their tie.
TEST(FixtureGrid, FindsEveryFixtureThatOverlapsInTheOrderOfTheList) {
    struct Scene {
        const char* name;
        int fixtures;
        float spread;   ///< Of the fixtures' corners.
        float largest;  ///< Of their sizes.
        float querySpread;
    };
    const Scene scenes[] = {
        {"a table's worth", 84, 30, 5, 40},
        {"more than one word of them", 150, 30, 3, 35},
        {"a ground far larger than the rest", 40, 10, 300, 200},
        {"queries far outside the grid", 20, 5, 2, 1000},
        {"all on one point", 30, 0, 0, 1},
        {"a box's four walls", 4, 20, 20, 30},
        {"none", 0, 1, 1, 1},
    };
    RandomStream random(7);
    FixtureGrid grid;  // Built again for each, from more fixtures to fewer.
    for (const Scene& scene : scenes) {
        std::vector<Fixture> fixtures(scene.fixtures);
        for (Fixture& fixture : fixtures) {
            fixture.bounds = randomBox(random, scene.spread, scene.largest);
            fixture.isTrigger = random.integer(0, 2) == 0;
        }
        const bool triggersOnly = random.integer(0, 1) == 0;
        const auto keeps = [&](const Fixture& fixture) {
            return fixture.isTrigger || !triggersOnly;
        };
        grid.build(fixtures, keeps);

        for (int query = 0; query < 2000; ++query) {
            const Bounds area = randomBox(random, scene.querySpread, random.real(0, 6));
            std::vector<int> visited;
            for (const int index : grid.near(area)) visited.push_back(index);
            ASSERT_TRUE(std::ranges::is_sorted(visited) &&
                        std::ranges::adjacent_find(visited) == visited.end() &&
                        (visited.empty() || visited.back() < scene.fixtures))
                << scene.name;
            for (int index = 0; index < scene.fixtures; ++index) {
                const bool isKept = keeps(fixtures[index]);
                ASSERT_TRUE(isKept || !std::ranges::binary_search(visited, index))
                    << scene.name << ": fixture " << index << " was not to be kept";
                if (!isKept || !area.overlaps(fixtures[index].bounds)) continue;
                ASSERT_TRUE(std::ranges::binary_search(visited, index))
                    << scene.name << ": fixture " << index << " was missed";
            }
        }
    }
}

}  // namespace
}  // namespace engine::test
