// What the cue ball decides about the break: where it stands for it and when the pack is told of
// the first shot. Pure functions of what it knows then, which the cue ball gathers and applies.
#pragma once

#include "shared/game.hpp"
#include "table/ball_spots.hpp"

#include <algorithm>
#include <optional>
#include <span>

namespace snooker {

/// A break marker with a ball nearer than the root of this, in square units, is taken.
inline constexpr float kMarkerRoomSquared = 1.7F;

/// The place on the last of the break markers that no ball stands near; null when all are taken.
inline std::optional<Vec3> freeBreakMarker(std::span<const Vec3> markers,
                                           std::span<const Vec3> balls) {
    for (auto marker = markers.rbegin(); marker != markers.rend(); ++marker) {
        const Vec3 place = atHeight(*marker, kBallHeight);
        const auto isNear = [place](Vec3 ball) {
            return squaredLength(ball - place) < kMarkerRoomSquared;
        };
        if (std::ranges::none_of(balls, isNear)) return place;
    }
    return std::nullopt;
}

/// The highest of the markers that the computer's break may take: the last is the player's.
constexpr int lastComputerBreakMarker(int markers) {
    return markers - 2;
}

/// The pack is told of the frame's first shot once, and only before any ball has been touched.
constexpr bool tellsPackOfFirstShot(bool packBroken, bool packTold) {
    return !packBroken && !packTold;
}

}  // namespace snooker
