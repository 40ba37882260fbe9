// Where a widget lies in its parent, and short ways to say so. Lengths are logical pixels.
#pragma once

#include "engine/core/math.hpp"

namespace engine {

/// Each corner is a point of the parent (0..1 from its bottom left) plus an offset.
struct Placement {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};
    /// The point of the widget, 0..1, where its object stands and about which it scales and turns.
    Vec2 pivot{0.5F, 0.5F};

    [[nodiscard]] Placement withPivot(Vec2 point) const {
        return {anchorMin, anchorMax, offsetMin, offsetMax, point};
    }
    [[nodiscard]] Rect within(Rect parent) const;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets axes(float x, float y) { return {x, y, x, y}; }
    [[nodiscard]] Rect shrink(Rect rect) const;
};

/// `at::topRight({40, 28}, {64, 64})`: an offset counts inward from the edges that are named; along
/// an axis on which the widget is centred it counts right and up.
namespace at {

Placement anchor(Vec2 point, Vec2 offset, Vec2 size);

inline Placement center(Vec2 offset, Vec2 size) {
    return anchor({0.5F, 0.5F}, offset, size);
}
inline Placement left(Vec2 offset, Vec2 size) {
    return anchor({0, 0.5F}, offset, size);
}
inline Placement right(Vec2 offset, Vec2 size) {
    return anchor({1, 0.5F}, offset, size);
}
inline Placement top(Vec2 offset, Vec2 size) {
    return anchor({0.5F, 1}, offset, size);
}
inline Placement bottom(Vec2 offset, Vec2 size) {
    return anchor({0.5F, 0}, offset, size);
}
inline Placement topLeft(Vec2 offset, Vec2 size) {
    return anchor({0, 1}, offset, size);
}
inline Placement topRight(Vec2 offset, Vec2 size) {
    return anchor({1, 1}, offset, size);
}
inline Placement bottomLeft(Vec2 offset, Vec2 size) {
    return anchor({0, 0}, offset, size);
}
inline Placement bottomRight(Vec2 offset, Vec2 size) {
    return anchor({1, 0}, offset, size);
}

/// Centred. In a row or column, a length of 0 takes the room that there is.
inline Placement size(float width, float height) {
    return center({0, 0}, {width, height});
}

/// The whole parent, less the insets.
Placement fill(Insets insets = {});
inline Placement fill(float inset) {
    return fill(Insets::all(inset));
}

// A band along one edge of the parent, stretched between the insets of the two edges beside it.
Placement topBand(float height, Insets insets = {});
Placement bottomBand(float height, Insets insets = {});
Placement leftBand(float width, Insets insets = {});
Placement rightBand(float width, Insets insets = {});

}  // namespace at

}  // namespace engine
