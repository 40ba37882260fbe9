/*
 * Turns positions and a difficulty level into the numbers behind the computer's shots; nothing is
 * kept between calls except in the random stream that the caller passes.
 */
#include "opponent/shot_planning.hpp"

#include <charconv>

namespace snooker {
namespace {

constexpr float kBallDiameter = 0.9F;
constexpr float kSmoothClothFactor = 1.5F;
constexpr float kRoughClothFactor = 2;

/// A cut of 45 degrees doubles it.
float forcePerUnit(float cutAngle) {
    return cutAngle * 100 / 45 + 100;
}

}  // namespace

int levelOfEntry(std::string_view entry) {
    const std::size_t bar = entry.find('|');
    if (bar == std::string_view::npos) return 0;
    int level = 0;
    // A failed read leaves level at 0, so "Name|" gives 0 and "Name|2" gives 2.
    std::from_chars(entry.data() + bar + 1, entry.data() + entry.size(), level);
    return level;
}

Difficulty drawDifficulty(bool inTournament, int level, RandomStream& random) {
    if (!inTournament) return {random.integer(45, 59), 4};
    if (level >= 2) return {random.integer(45, 59), random.integer(0, 4)};
    return {random.integer(60, level == 1 ? 89 : 119), random.integer(0, 8)};
}

float Pot::cutAngle() const {
    return angleBetween(ball - cueBall, pocket - ball);
}

Vec3 Pot::aim() const {
    // With the cue ball at x = 0, the ball at 10 and the pocket at 20, the contact place is 10 -
    // 0.9 = 9.1.
    return normalized(ball + kBallDiameter * normalized(ball - pocket) - cueBall);
}

float Pot::force(bool roughCloth) const {
    const float cloth = roughCloth ? kRoughClothFactor : kSmoothClothFactor;
    // A straight pot over 40 units on smooth cloth gets 1.5 * 100 * 40 = 6000, and a cut of 45
    // degrees 12000.
    return cloth * forcePerUnit(cutAngle()) * glm::distance(cueBall, pocket);
}

float blindShotForce(Vec3 cueBall, Vec3 nearest, Vec3 aim) {
    // Positions stand for directions here, and the aim for a point: the result is a rough guess.
    return kSmoothClothFactor * forcePerUnit(angleBetween(cueBall, nearest)) *
           glm::distance(cueBall, aim);
}

}  // namespace snooker
