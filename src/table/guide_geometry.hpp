// The aiming guide's arithmetic. Angles are degrees.
#pragma once

#include "shared/game.hpp"
#include "shared/spin.hpp"

#include <optional>
#include <string_view>

namespace snooker {

/// The cut between an aim and the line of centres: negative when the target leaves to the right.
float cutAngle(Vec3 aim, Vec3 lineOfCentres);
/// A cut so small that a cue ball without spin stops dead.
bool isFullBall(float cut);
/// A cut so thin that the cue ball is steered into it.
bool isThinCut(float cut);

/// How the cue ball leaves an object ball.
struct Deflection {
    Vec3 direction;  ///< Of any length.
    float bend = 0;  ///< Of the spin curve, in shares of the guide's greatest.
};
/// `lineOfCentres` runs from the contact to the target's centre, and `aimLeft` is across the aim.
Deflection deflection(GuideSpin spin, float cut, Vec3 lineOfCentres, Vec3 aimLeft);

/// The direction, of any length, in which a cushion returns a ball that comes along `incoming`.
Vec3 rebound(GuideSpin spin, Vec3 incoming, Vec3 normal, Vec3 aimLeft);

/// Puts a marker `offset` from a point along the unit vector `facing`, and turns it that way.
void placeFacing(Object& marker, Vec3 point, Vec3 facing, float offset);

/// The first run of digits in a name.
std::optional<int> numberIn(std::string_view name);

}  // namespace snooker
