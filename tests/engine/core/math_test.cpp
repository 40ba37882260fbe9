/*
 * Rotations, random integers and screen sizes are checked by their results alone. The rotation
 * tests include the directions in which angles become ambiguous.
 */
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"

#include <gmock/gmock.h>

#include <map>

namespace engine::test {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndReadBack) {
    EXPECT_LT(distance(fromEuler({90, 0, 0}) * kForward, -kUp), 1e-6);
    // Turning about z takes right to up, x takes up to forward and y takes forward back to right;
    // another order would end elsewhere.
    EXPECT_LT(distance(fromEuler({90, 90, 90}) * kRight, kRight), 1e-6);
    for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(300, 45, 359), Vec3(90, 120, 0)}) {
        EXPECT_LT(distance(toEuler(fromEuler(angles)), angles), 1e-2) << angles.x;
    }
}

TEST(Math, LookRotationCopesWithEveryDirection) {
    // Up and down are parallel to the usual up axis and need a substitute for it.
    for (const Vec3 direction : {Vec3(1, 2, -3), kUp, -kUp, -kForward}) {
        EXPECT_LT(distance(lookRotation(direction) * kForward, normalized(direction)), 1e-5);
    }
    EXPECT_EQ(lookRotation(kZero), kNoRotation);
}

TEST(Random, IntegersIncludeBothEndsEvenly) {
    RandomStream random(7);
    std::map<int, int> counts;
    for (int i = 0; i < 30000; ++i) ++counts[random.integer(-1, 1)];
    EXPECT_EQ(counts.size(), 3);
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 10000, 300);
}

TEST(Screen, GrowsAlongOneAxis) {
    Screen screen;
    // 1024 by 768 is narrower than 16:9, so the width stays 1280 and the height grows to 960. The
    // wider 2400 by 1080 keeps 720 and widens to 1600.
    screen.setPixels({1024, 768});
    EXPECT_LT(distance(screen.size(), {1280, 960}), 1e-3);
    screen.setPixels({2400, 1080});
    EXPECT_EQ(screen.size(), Vec2(1600, 720));
}

}  // namespace
}  // namespace engine::test
