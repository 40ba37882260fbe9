/*
 * Computes the ink of a cue-ball skin at one point of the unit sphere, from that point alone.
 * Helpers turn the point into an angle, a distance or a noise value, and most figures then become
 * ink through `outlined` or `alternating`. `outlined` climbs through the first colour to the
 * second at 2, while `alternating` and the figures that subtract go from the ground straight to
 * the second at -1. Angles counted in turns jump by a whole turn somewhere, so a pattern's
 * multiplier has to make both sides of the jump agree.
 */
#include "content/art/ball_patterns.hpp"

#include "content/art/cosmetic_art.hpp"

namespace snooker::art::patterns {
namespace {

constexpr float kGolden = 1.618034F;

/// Turns round the upright axis, and round the face's middle.
float longitude(Vec3 p) {
    // 0 at the face and 0.25 at +x, with a jump from 0.5 to -0.5 at the back. Alternating colours
    // close there only with an even multiplier: 4 gives -2 and 2, which are both even.
    return std::atan2(p.x, p.z) / (2 * kPi);
}
float bearing(Vec3 p) {
    return std::atan2(p.x, p.y) / (2 * kPi);
}

/// A figure that is drawn in x and y shows on the face and on the back.
Vec2 flat(Vec3 p) {
    return {p.x, p.y};
}
float fromMiddle(Vec3 p) {
    return glm::length(flat(p));
}

/// The second colour inside a shape and the first as its outline; `depth` is 0 at the outer edge.
float outlined(float depth, float line) {
    return above(depth) + above(depth - line);
}

/// Two colours in turn, with the ground between them.
float alternating(float position, float share, float softness) {
    const float ink = above(share - zigzag(position), softness);
    // The test is for 0 because an odd negative position leaves -1 in C++, not 1.
    return static_cast<int>(std::round(position)) % 2 == 0 ? ink : -ink;
}

/// Smooth and uneven, about -1..1.
float clouds(Vec3 p) {
    const Vec3 bent = p + 0.6F * glm::sin(1.7F * Vec3(p.y, p.z, p.x) + Vec3(1, 2, 4));
    return (std::sin(bent.x + 0.5F) + std::sin(1.3F * bent.y + 2) + std::sin(1.1F * bent.z)) / 2.2F;
}

/// The cosine of the angle to the nearest of the twelve corners of an icosahedron.
float nearCorner(Vec3 p) {
    const Vec3 a = glm::abs(p);
    // The absolute values fold all eight octants into one, where three corners stand for the
    // twelve.
    return std::max({a.x + kGolden * a.y, a.y + kGolden * a.z, a.z + kGolden * a.x}) /
           std::hypot(1.0F, kGolden);
}

/// Likewise, to the middles of its twenty faces.
float nearFace(Vec3 p) {
    const Vec3 a = glm::abs(p);
    return std::max({a.x + a.y + a.z, kGolden * a.x + a.y / kGolden, kGolden * a.y + a.z / kGolden,
                     kGolden * a.z + a.x / kGolden}) /
           std::sqrt(3.0F);
}

float angleOf(float cosine) {
    // Rounding can lift a cosine just above 1, where acos gives NaN.
    return std::acos(std::min(cosine, 1.0F));
}

}  // namespace

float spots(Vec3 p) {
    return above(0.13F - angleOf(std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)})));
}

float band(Vec3 p) {
    return outlined(0.46F - std::abs(p.y), 0.1F);
}

float hoops(Vec3 p) {
    return alternating(std::asin(p.y) * 2.2F, 0.5F, 0.1F);
}

float segments(Vec3 p) {
    const Vec3 tilted{p.x, 0.7F * (p.y + p.z), 0.7F * (p.z - p.y)};
    return alternating(longitude(tilted) * 4, 0.55F, 0.04F) *
           above(0.96F - std::abs(tilted.y), 0.01F);
}

float checks(Vec3 p) {
    const float squares = std::sin(longitude(p) * 12 * kPi) * std::sin(std::asin(p.y) * 6);
    // Above 60 degrees of latitude (sine 0.866) the squares cancel out and leave a cap in the
    // second colour: 1 - (1 + 1) and 0 - (1 + 0) are both -1.
    return above(squares, 0.12F) -
           above(std::abs(p.y) - 0.866F, 0.01F) * (1 + above(squares, 0.12F));
}

float dots(Vec3 p) {
    return above(0.24F - angleOf(nearCorner(p))) - above(0.12F - angleOf(nearFace(p)));
}

float panels(Vec3 p) {
    // Positive around the twelve corners. At a corner itself it is 1 - 1.025 * 0.795, about 0.185,
    // which is well into the second colour.
    const float lead = nearCorner(p) - 1.025F * nearFace(p);
    return outlined(lead + 0.03F, 0.035F);
}

float seam(Vec3 p) {
    const float off = std::abs(p.z - 0.9F * (p.x * p.x - p.y * p.y) * 2.2F);
    return outlined(0.3F - off, 0.14F);
}

float target(Vec3 p) {
    return alternating(angleOf(std::abs(p.z)) * 2, 0.55F, 0.08F);
}

float star(Vec3 p) {
    const float angle = zigzag(bearing(p) * 5) * kPi / 5;
    // The distance along the normal of a straight edge, so that the points have straight sides. At
    // a tip the sine is that of 18 degrees and the star reaches 0.27 / 0.309 = 0.87; in a notch it
    // is that of 54 degrees and gives 0.33.
    const float reach = fromMiddle(p) * std::sin(angle + kPi / 10);
    return outlined(0.27F - reach, 0.06F);
}

float heart(Vec3 p) {
    const float x = std::abs(p.x);
    // The root lifts the outline steeply beside the middle, which makes the two lobes: at x = 0
    // the heart runs only from y = -0.74 to 0.34.
    return outlined(0.62F - std::hypot(x, 1.15F * (p.y + 0.2F) - 0.62F * std::sqrt(x)), 0.08F);
}

float eye(Vec3 p) {
    const float radius = fromMiddle(p);
    const float streaks = 0.3F * zigzag(bearing(p) * 22);
    // The cap matters at the iris's dark rim, where 1 + 0.3 + 1 would pass the second colour.
    return std::min(
        above(0.6F - radius) * (1 + streaks + above(radius - 0.54F)) + above(0.27F - radius), 2.0F);
}

float smile(Vec3 p) {
    const Vec2 half{std::abs(p.x), p.y};
    const float eyes = above(0.11F - glm::length((half - Vec2(0.27F)) * Vec2(1, 0.65F)));
    const float mouth = above(0.06F - std::abs(fromMiddle(p) - 0.5F)) * above(-0.2F - p.y);
    const float cheeks = above(0.13F - glm::distance(half, Vec2(0.68F, -0.02F)), 0.08F);
    return eyes + mouth - cheeks;
}

float marble(Vec3 p) {
    const float vein = zigzag(1.1F * clouds(p * 2.4F) + 0.16F * clouds(p * 8.0F) + p.x);
    return above(0.35F - vein, 0.7F) + above(0.08F - vein, 0.14F);
}

float spiral(Vec3 p) {
    // Two steps a turn make one arm of each colour, and they meet at the foot because -1 and 1 are
    // both odd.
    return alternating(2 * bearing(p) + 2.4F * angleOf(std::abs(p.z)), 0.55F, 0.08F);
}

float chevrons(Vec3 p) {
    return alternating(p.y * 2.4F + 0.5F * zigzag(longitude(p) * 9), 0.5F, 0.08F) *
           above(0.92F - std::abs(p.y));
}

float waves(Vec3 p) {
    const float swell = 0.09F * std::sin(longitude(p) * 14 * kPi);
    // The two swells are opposed, yet the edges stay at least 0.45 - 2 * 0.09 = 0.27 apart, so the
    // second colour lies within the first.
    return above(0.1F + swell - p.y) + above(-0.35F - swell - p.y);
}

float quarters(Vec3 p) {
    const float nearest = std::min({std::abs(p.x), std::abs(p.y)});
    return above(nearest - 0.05F) * (p.x * p.y > 0 ? 1.0F : -1.0F);
}

float continents(Vec3 p) {
    return outlined(clouds(p * 3.4F) + 0.25F * clouds(p * 11.0F) - 0.05F, 0.16F);
}

float rosettes(Vec3 p) {
    const float distance = angleOf(std::max(nearCorner(p), nearFace(p)));
    return outlined(0.23F - distance + 0.06F * clouds(p * 13.0F), 0.1F);
}

float tartan(Vec3 p) {
    const auto stripes = [](float at) { return above(0.45F - zigzag(at * 1.6F), 0.08F); };
    const auto thread = [](float at) { return above(zigzag(at * 1.6F) - 0.9F, 0.08F); };
    const float threads = std::max(thread(p.x), thread(p.y));
    return lerp(0.5F * (stripes(p.x) + stripes(p.y)), -1, threads);
}

float flower(Vec3 p) {
    const float petals = 0.42F + 0.4F * std::sqrt(std::abs(std::cos(bearing(p) * 8 * kPi)));
    return above(petals - fromMiddle(p)) + above(0.25F - fromMiddle(p));
}

float grid(Vec3 p) {
    // Scaled by the size of the ring at that height, so that the lines keep their width instead of
    // narrowing toward the poles.
    const float meridian = zigzag(longitude(p) * 12) * std::hypot(p.x, p.z);
    const float parallel = zigzag(std::asin(p.y) * 6 / kPi);
    return outlined(0.2F - std::min(meridian, parallel), 0.12F);
}

float crescent(Vec3 p) {
    const float moon =
        std::min(0.68F - fromMiddle(p), glm::distance(flat(p), Vec2(0.3F, 0.12F)) - 0.54F);
    // The sum of the roots gives a spark with four thin points, each 0.58 squared or 0.34 long. It
    // fits within the bite of radius 0.54, so it never overlaps the moon.
    const Vec2 spark = glm::sqrt(glm::abs(flat(p) - Vec2(0.34F, 0.14F)));
    return above(moon) - above(0.58F - spark.x - spark.y, 0.06F);
}

float diamond(Vec3 p) {
    return outlined(0.62F - std::abs(p.x) - 0.7F * std::abs(p.y), 0.14F);
}

float rays(Vec3 p) {
    const float beams = above(0.5F - zigzag(bearing(p) * 12), 0.15F) * above(fromMiddle(p) - 0.42F);
    return beams - above(0.34F - fromMiddle(p));
}

}  // namespace snooker::art::patterns
