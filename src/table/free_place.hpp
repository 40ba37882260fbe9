// Finding room for a ball that is put on the table. `balls` are the centres of all the others.
#pragma once

#include "shared/game.hpp"

#include <span>

namespace snooker {

/// The half of a circle that lies toward -x.
struct DeeArea {
    Vec3 center;
    float radius;

    [[nodiscard]] bool contains(Vec3 point) const;
};

/// Whether a ball there would touch none of them.
bool isFree(Vec3 place, std::span<const Vec3> balls);

/// The spot, or else the nearest free point toward +x, or else toward -x, short of the cushions.
Vec3 freePlaceBySpot(Vec3 spot, std::span<const Vec3> balls);
/// The same inside the D; if the whole row is taken, the nearest free point of the D.
Vec3 freePlaceBySpot(Vec3 spot, std::span<const Vec3> balls, const DeeArea& dee);
/// `wanted` if it is free, or else the nearest free point of the D.
Vec3 freePlaceNear(Vec3 wanted, std::span<const Vec3> balls, const DeeArea& dee);

}  // namespace snooker
