// Where a ball may be put down: inside the D for ball in hand, and clear of every other ball.
#include "table/free_place.hpp"
#include "support/rule_rows.hpp"

#include <vector>

namespace snooker::test {
namespace {

/// A D that opens toward -x from the origin.
constexpr DeeArea kDee{{0, 2, 0}, 4};
/// Between the centres of two balls that do not touch.
constexpr float kRoom = 0.92F;

bool inDee(Vec3 point) {
    return kDee.contains(point);
}

TEST(FreePlace, TheDIsTheHalfCircleBehindItsLineAtAnyHeight) {
    const Row<bool, Vec3> rows[] = {
        {{{0, 2, 0}}, true},      {{{-4, 2, 0}}, true},       {{{-4.01F, 2, 0}}, false},
        {{{0.01F, 2, 1}}, false}, {{{-2, 0.4F, 3.4F}}, true}, {{{-3, 2, 3}}, false},
        {{{0, 2, -4}}, true},     {{{0, 2, 4.01F}}, false},
    };
    expectRows(inDee, rows);
}

TEST(FreePlace, APlaceIsFreeWhenNoBallTouchesIt) {
    const auto isFreeOf = [](Vec3 place, std::vector<Vec3> balls) { return isFree(place, balls); };
    const Row<bool, Vec3, std::vector<Vec3>> rows[] = {
        {{{0, 2, 0}, {}}, true},
        {{{0, 2, 0}, {{kRoom, 2, 0}}}, true},
        {{{0, 2, 0}, {{kRoom - 0.01F, 2, 0}}}, false},
        {{{0, 2, 0}, {{5, 2, 5}, {0, 2, -0.5F}}}, false},
    };
    expectRows(isFreeOf, rows);
}

TEST(FreePlace, ABallInHandGoesWhereItIsWantedOrToTheNearestFreePlaceOfTheD) {
    // A wanted place that is free is taken as it is: the pointer is on the D already.
    const std::vector<Vec3> far{{-3, 2, 3}};
    EXPECT_EQ(freePlaceNear({-1, 2, 1}, far, kDee), Vec3(-1, 2, 1));
    // Where a ball stands, the ball in hand goes just clear of it, and stays inside the D.
    const struct {
        Vec3 wanted;
        std::vector<Vec3> balls;
    } crowded[] = {
        {{-2, 2, 0}, {{-2, 2, 0}}},
        {{-0.2F, 2, 0}, {{-0.2F, 2, 0}}},  // Not over the line.
        {{-3.8F, 2, 0}, {{-3.5F, 2, 0}}},  // Not out of the circle.
        {{-2, 2, 0}, {{-2, 2, 0}, {-1.1F, 2, 0}, {-2, 2, 0.9F}}},
    };
    for (const auto& [wanted, balls] : crowded) {
        const Vec3 place = freePlaceNear(wanted, balls, kDee);
        EXPECT_TRUE(kDee.contains(place)) << wanted.x;
        EXPECT_TRUE(isFree(place, balls)) << wanted.x;
        EXPECT_LT(glm::distance(place, wanted), kRoom + 0.3F) << wanted.x;
    }
    // A D that one ball fills leaves the ball where it was wanted.
    constexpr DeeArea kTinyDee{{0, 2, 0}, 0.3F};
    const std::vector<Vec3> filling{{-0.1F, 2, 0}};
    EXPECT_EQ(freePlaceNear({-0.1F, 2, 0}, filling, kTinyDee), Vec3(-0.1F, 2, 0));
}

TEST(FreePlace, ABallBackOnItsSpotSlidesAlongItsRowFirst) {
    const Vec3 spot{-2, 2, 0};
    EXPECT_EQ(freePlaceBySpot(spot, std::vector<Vec3>{{-2, 2, 3}}, kDee), spot);
    // Toward +x first, then toward -x, and off the row only when all of it is taken.
    const std::vector<Vec3> onSpot{spot};
    const Vec3 along = freePlaceBySpot(spot, onSpot, kDee);
    EXPECT_EQ(along.z, spot.z);
    EXPECT_GT(along.x, spot.x);
    EXPECT_NEAR(along.x - spot.x, kRoom, 0.03F);

    const std::vector<Vec3> plusSideTaken{spot, {-1.2F, 2, 0}, {-0.4F, 2, 0}};
    const Vec3 back = freePlaceBySpot(spot, plusSideTaken, kDee);
    EXPECT_EQ(back.z, spot.z);
    EXPECT_LT(back.x, spot.x);
    EXPECT_TRUE(isFree(back, plusSideTaken));

    std::vector<Vec3> rowTaken;
    for (float x = -4; x <= 0; x += 0.8F) rowTaken.push_back({x, 2, 0});
    const Vec3 off = freePlaceBySpot(spot, rowTaken, kDee);
    EXPECT_NE(off.z, spot.z);
    EXPECT_TRUE(kDee.contains(off));
    EXPECT_TRUE(isFree(off, rowTaken));
    // Without a D, a whole table's row is searched.
    const Vec3 onTable = freePlaceBySpot(spot, rowTaken);
    EXPECT_EQ(onTable.z, spot.z);
    EXPECT_TRUE(isFree(onTable, rowTaken));
}

}  // namespace
}  // namespace snooker::test
