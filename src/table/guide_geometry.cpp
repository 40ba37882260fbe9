/*
 * Computes where balls go after touching a ball or a cushion, from directions and the chosen spin.
 * The functions keep no state, and only `placeFacing` changes an object. Cuts are signed degrees,
 * and their sign decides the side to which the cue ball leaves and the spin curve bends.
 */
#include "table/guide_geometry.hpp"

#include <charconv>

namespace snooker {
namespace {

constexpr float kFullBallCut = 4;
/// From this cut on, top and bottom spin no longer take the cue ball off the tangent.
constexpr float kSpinlessCut = 45;
constexpr float kLeastThinCut = 23;
constexpr float kGreatestThinCut = 136;
constexpr float kTopSpinBend = 1 / 1.5F;

// How far a direction is drawn across the aim.
constexpr float kPullPerDegree = kFrameSeconds;
constexpr float kRightSpinSkew = 45 * kFrameSeconds;
constexpr float kLeftSpinSkew = 60 * kFrameSeconds;

}  // namespace

float cutAngle(Vec3 aim, Vec3 lineOfCentres) {
    const float across = glm::dot(-kUp, glm::cross(aim, lineOfCentres));
    // The two-argument arc tangent covers -180 to 180 degrees and needs no unit vectors, since
    // both products grow with the lengths alike.
    return toDegrees(std::atan2(across, glm::dot(aim, lineOfCentres)));
}

bool isFullBall(float cut) {
    return std::abs(cut) < kFullBallCut;
}

bool isThinCut(float cut) {
    return std::abs(cut) > kLeastThinCut && std::abs(cut) < kGreatestThinCut;
}

Deflection deflection(GuideSpin spin, float cut, Vec3 lineOfCentres, Vec3 aimLeft) {
    const bool follows = spin == GuideSpin::Top;
    const Vec3 alongCentres = follows ? lineOfCentres : -lineOfCentres;
    if (isFullBall(cut)) return {alongCentres};

    // Side spin, no spin and cuts of 45 degrees or more fall through to the tangent. Here a cut of
    // 30 bends by about -0.67 with top spin and by -1 with bottom spin; a cut of -30 gives the
    // same with a plus.
    if ((follows || spin == GuideSpin::Bottom) && std::abs(cut) < kSpinlessCut) {
        const float side = cut < 0 ? -1 : 1;
        return {alongCentres - aimLeft * (cut * kPullPerDegree),
                -side * (follows ? kTopSpinBend : 1)};
    }
    // The two bounds themselves, -4 and -45 degrees, belong with the cuts to the other side.
    const bool isRightCut = cut < -kFullBallCut && cut != -kSpinlessCut;
    return {normalized(glm::cross(kUp, lineOfCentres)) * (isRightCut ? -1.0F : 1.0F)};
}

Vec3 rebound(GuideSpin spin, Vec3 incoming, Vec3 normal, Vec3 aimLeft) {
    const Vec3 mirrored = glm::reflect(incoming, normal);
    // Made a unit vector first, so that the skew weighs the same whatever the length of
    // `incoming`.
    if (spin == GuideSpin::Right) return normalized(mirrored) - aimLeft * kRightSpinSkew;
    if (spin == GuideSpin::Left) return normalized(mirrored) + aimLeft * kLeftSpinSkew;
    return mirrored;
}

void placeFacing(Object& marker, Vec3 point, Vec3 facing, float offset) {
    marker.setRotation(lookRotation(facing));
    marker.setPosition(point + facing * offset);
}

std::optional<int> numberIn(std::string_view name) {
    const std::size_t first = name.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    int number = 0;
    // Reading stops at the first character that is no digit, so "a12b3" gives 12. A number too
    // large for an int gives nothing.
    const auto result = std::from_chars(name.data() + first, name.data() + name.size(), number);
    return result.ec == std::errc{} ? std::optional(number) : std::nullopt;
}

}  // namespace snooker
