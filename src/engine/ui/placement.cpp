/*
 * Resolves anchors and offsets to a rectangle in the parent, and builds the common placements.
 * Since y counts upward, insets from the top and right become negative offsets.
 */
#include "engine/ui/placement.hpp"

#include <glm/common.hpp>

namespace engine {

Rect Placement::within(Rect parent) const {
    const Vec2 low = parent.min() + parent.size() * anchorMin + offsetMin;
    const Vec2 high = parent.min() + parent.size() * anchorMax + offsetMax;
    // Insets larger than the parent give a size of 0, not a negative one.
    const Vec2 size = glm::max(high - low, Vec2(0));
    return {low.x, low.y, size.x, size.y};
}

Rect Insets::shrink(Rect rect) const {
    return at::fill(*this).within(rect);
}

namespace at {

// `point` is both the spot in the parent and the spot of the widget that is tied to it. For (1,
// 1), offset (40, 28) and size 64 x 64, the offsets run from (-104, -92) to (-40, -28).
Placement anchor(Vec2 point, Vec2 offset, Vec2 size) {
    const Vec2 inward{point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1};
    const Vec2 low = offset * inward - size * point;
    return {point, point, low, low + size};
}

Placement fill(Insets insets) {
    return {{0, 0}, {1, 1}, {insets.left, insets.bottom}, {-insets.right, -insets.top}};
}

Placement topBand(float height, Insets insets) {
    return {{0, 1}, {1, 1}, {insets.left, -insets.top - height}, {-insets.right, -insets.top}};
}

Placement bottomBand(float height, Insets insets) {
    return {{0, 0}, {1, 0}, {insets.left, insets.bottom}, {-insets.right, insets.bottom + height}};
}

Placement leftBand(float width, Insets insets) {
    return {{0, 0}, {0, 1}, {insets.left, insets.bottom}, {insets.left + width, -insets.top}};
}

Placement rightBand(float width, Insets insets) {
    return {{1, 0}, {1, 1}, {-insets.right - width, insets.bottom}, {-insets.right, -insets.top}};
}

}  // namespace at

}  // namespace engine
