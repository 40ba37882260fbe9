// The one description of the table, from which both its mesh and its colliders are made. A unit is
// 64 mm. The long axis is x, with the baulk end toward -x. Points lie at the height of the bed.
#pragma once

#include "shared/game.hpp"
#include "table/ball_spots.hpp"

#include <array>

namespace snooker::layout {

inline constexpr float kBallRadius = 0.45F;
inline constexpr float kBedHeight = 1.55F;
/// Of the centre of a ball that lies on the bed.
inline constexpr float kBallCenterHeight = kBedHeight + kBallRadius;
inline constexpr float kRailHeight = 2.25F;         ///< The top of cushions and rails.
inline constexpr float kPocketFloorHeight = -1.7F;  ///< Potted balls come to rest on it.
inline constexpr float kRoomFloorHeight = -11.5F;

inline constexpr Vec3 kCenter{5.17F, kBedHeight, -9.5F};
/// From the centre to the cushion faces.
inline constexpr float kHalfLength = 27.8F;
inline constexpr float kHalfWidth = 13.9F;

/// From a cushion's face to the wood behind it.
inline constexpr float kCushionDepth = 0.8F;
inline constexpr float kRailWidth = 1.9F;
/// Each end of a cushion is a quarter circle that runs from its face back to the wood.
inline constexpr float kJawRadius = kCushionDepth;

/// The layer of whatever hangs over the table (lamp, ceiling), which overhead cameras leave out.
inline constexpr int kOverheadLayer = 20;

/// The point that lies `x` along and `z` across from the centre.
constexpr Vec3 onBed(float x, float z) {
    return {kCenter.x + x, kBedHeight, kCenter.z + z};
}

/// The straight part of a cushion's face. Its jaws go on from both ends.
struct Cushion {
    Vec3 from;
    Vec3 to;
    Vec3 inward;  ///< Of length 1, toward the middle of the table.

    [[nodiscard]] std::array<Vec3, 2> jawCenters() const {
        return {from - inward * kJawRadius, to - inward * kJawRadius};
    }
};

/// Where the straight faces end: short of a corner, and short of a middle pocket. Both leave a
/// mouth 2.0 wide.
inline constexpr float kCornerGap = 1.75F;
inline constexpr float kMiddleGap = 1.8F;
inline constexpr float kSideEnd = kHalfLength - kCornerGap;
inline constexpr float kEndEnd = kHalfWidth - kCornerGap;

/// Round the table, starting with the baulk cushion.
inline constexpr std::array<Cushion, 6> kCushions{{
    {onBed(-kHalfLength, -kEndEnd), onBed(-kHalfLength, kEndEnd), {1, 0, 0}},
    {onBed(-kSideEnd, kHalfWidth), onBed(-kMiddleGap, kHalfWidth), {0, 0, -1}},
    {onBed(kMiddleGap, kHalfWidth), onBed(kSideEnd, kHalfWidth), {0, 0, -1}},
    {onBed(kHalfLength, kEndEnd), onBed(kHalfLength, -kEndEnd), {-1, 0, 0}},
    {onBed(kSideEnd, -kHalfWidth), onBed(kMiddleGap, -kHalfWidth), {0, 0, 1}},
    {onBed(-kMiddleGap, -kHalfWidth), onBed(-kSideEnd, -kHalfWidth), {0, 0, 1}},
}};

/// A round hole through bed and rail. A ball drops as soon as its centre is over it.
struct PocketHole {
    Vec3 center;
    float radius;
    Vec3 outward;   ///< Of length 1, away from the table.
    Vec3 aimPoint;  ///< Just over the edge, where a ball arrives clear of both jaws.
};

/// `x` and `z` are -1 or 1.
constexpr PocketHole cornerPocket(float x, float z) {
    constexpr float kSetBack = 0.4F;
    constexpr float kDiagonal = 0.70710678F;
    return {onBed(x * (kHalfLength + kSetBack), z * (kHalfWidth + kSetBack)),
            1.25F,
            {x * kDiagonal, 0, z * kDiagonal},
            onBed(x * (kHalfLength - kSetBack), z * (kHalfWidth - kSetBack))};
}

constexpr PocketHole middlePocket(float z) {
    return {
        onBed(0, z * (kHalfWidth + 1.05F)), 1.1F, {0, 0, z}, onBed(0, z * (kHalfWidth + 0.15F))};
}

/// Pockets 1 to 6, from the baulk end; 3 and 4 are the middle ones.
inline constexpr std::array<PocketHole, 6> kPockets{
    cornerPocket(-1, -1), cornerPocket(-1, 1), middlePocket(-1),
    middlePocket(1),      cornerPocket(1, -1), cornerPocket(1, 1),
};

/// The spots of yellow, green, brown, blue, pink and black.
inline constexpr std::array<Vec3, 6> kSpots = [] {
    std::array<Vec3, 6> spots = kColourSpots;
    for (Vec3& spot : spots) spot = atHeight(spot, kBedHeight);
    return spots;
}();
inline constexpr float kBaulkLineX = kSpots[2].x;

/// The D is the half of this circle behind the baulk line. It passes under yellow and green.
inline constexpr Vec3 kDeeCenter = kSpots[2];
inline constexpr float kDeeRadius = 4.4F;

}  // namespace snooker::layout
