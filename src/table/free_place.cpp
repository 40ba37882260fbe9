/*
 * Looks for room for a ball by trying points in a fixed order and taking the first one that
 * `isFree` accepts. A search along x through the spot comes first; for the D, rings around the
 * spot follow if the row has no room. Nothing is moved here, and when every try fails the caller
 * gets its own point back, taken or not.
 */
#include "table/free_place.hpp"

#include <algorithm>
#include <optional>

namespace snooker {
namespace {

/// Between the centres of two balls: a diameter and a hair.
constexpr float kClearance = 0.92F;
constexpr float kSearchStep = 0.02F;
constexpr int kSearchDirections = 72;
/// How far along x a ball's centre can go before it touches a cushion.
constexpr float kLeastX = -22.1F;
constexpr float kGreatestX = 32.5F;

template <class Area>
std::optional<Vec3> searchRow(Vec3 spot, std::span<const Vec3> balls, const Area& isInside) {
    // Each pass starts again at the spot and ends at the first place outside the area, so any free
    // place toward +x wins over a nearer one toward -x.
    for (const float step : {kSearchStep, -kSearchStep}) {
        for (Vec3 place = spot; isInside(place); place.x += step) {
            if (isFree(place, balls)) return place;
        }
    }
    return std::nullopt;
}

}  // namespace

bool DeeArea::contains(Vec3 point) const {
    // The point is brought to the centre's height first, so height never counts.
    return point.x <= center.x && glm::distance(atHeight(point, center.y), center) <= radius;
}

bool isFree(Vec3 place, std::span<const Vec3> balls) {
    return std::ranges::none_of(
        balls, [place](Vec3 ball) { return glm::distance(ball, place) < kClearance; });
}

Vec3 freePlaceBySpot(Vec3 spot, std::span<const Vec3> balls) {
    const auto isOnTable = [](Vec3 place) { return place.x >= kLeastX && place.x <= kGreatestX; };
    return searchRow(spot, balls, isOnTable).value_or(spot);
}

Vec3 freePlaceBySpot(Vec3 spot, std::span<const Vec3> balls, const DeeArea& dee) {
    const auto inRow = searchRow(spot, balls, [&dee](Vec3 place) { return dee.contains(place); });
    return inRow ? *inRow : freePlaceNear(spot, balls, dee);
}

Vec3 freePlaceNear(Vec3 wanted, std::span<const Vec3> balls, const DeeArea& dee) {
    if (isFree(wanted, balls)) return wanted;
    // Rings out to a full diameter reach across the whole D from any point in it.
    const auto rings = static_cast<int>(2 * dee.radius / kSearchStep);
    for (int ring = 1; ring <= rings; ++ring) {
        for (int i = 0; i < kSearchDirections; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kSearchDirections;
            const Vec3 direction{std::cos(angle), 0, std::sin(angle)};
            const Vec3 place = wanted + direction * (kSearchStep * static_cast<float>(ring));
            if (dee.contains(place) && isFree(place, balls)) return place;
        }
    }
    return wanted;
}

}  // namespace snooker
