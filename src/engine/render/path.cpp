/*
 * Evaluates the curve straight from its points on each call and keeps no state. The versions for
 * markers copy the objects' present positions into a list and pass that on, so a path follows
 * markers that move.
 */
#include "engine/render/path.hpp"

#include "engine/core/object.hpp"
#include "engine/render/debug_view.hpp"

namespace engine {
namespace {

std::vector<Vec3> placesOf(std::span<const Ref<Object>> markers) {
    std::vector<Vec3> places;
    places.reserve(markers.size());
    for (const Ref<Object>& marker : markers) places.push_back(marker->position());
    return places;
}

}  // namespace

Vec3 pointOnPath(std::span<const Vec3> points, float fraction) {
    if (points.size() < 2) return points.empty() ? kZero : points.front();
    const std::size_t spans = points.size() - 1;
    // A way there and back, A B A, has two spans and counts as open; a loop needs at least three.
    const bool loops = spans > 2 && points.front() == points.back();
    // Written as a comparison so that NaN, too, becomes 0 and the cast below stays defined. With 5
    // points, 0.6 gives place 2.4: span 2, t 0.4.
    const float place = (fraction > 0 ? clamp01(fraction) : 0) * static_cast<float>(spans);
    // At fraction 1 the place equals `spans`; the last span is then taken with t = 1, which keeps
    // points[span + 1] in range.
    const std::size_t span = std::min(static_cast<std::size_t>(place), spans - 1);
    const float t = place - static_cast<float>(span);

    const Vec3 b = points[span];
    const Vec3 c = points[span + 1];
    // A point given twice is a rest, from which the curve would otherwise swing out and back.
    if (b == c) return b;
    // The curve needs a neighbour on either side. A loop skips the shared end point, and an open
    // path mirrors the inner point through its end.
    const Vec3 a = span > 0 ? points[span - 1] : loops ? points[spans - 1] : 2.0F * b - c;
    const Vec3 d = span + 1 < spans ? points[span + 2] : loops ? points[1] : 2.0F * c - b;
    return b +
           0.5F * t *
               (c - a + t * (2.0F * a - 5.0F * b + 4.0F * c - d + t * (3.0F * (b - c) + d - a)));
}

void drawPath(std::span<const Vec3> points, Color color) {
    if (DebugView::drawing() == nullptr) return;
    constexpr float kLinesPerPoint = 12;
    const float lines = kLinesPerPoint * static_cast<float>(points.size());
    for (float i = 0; i < lines; ++i) {
        debugLine(pointOnPath(points, i / lines), pointOnPath(points, (i + 1) / lines), color);
    }
}

Vec3 pointOnPath(std::span<const Ref<Object>> markers, float fraction) {
    return pointOnPath(placesOf(markers), fraction);
}

void drawPath(std::span<const Ref<Object>> markers, Color color) {
    if (DebugView::drawing() != nullptr) drawPath(placesOf(markers), color);
}

void putOnPath(Object& object, std::span<const Ref<Object>> markers, float fraction) {
    object.setPosition(pointOnPath(markers, fraction));
}

}  // namespace engine
