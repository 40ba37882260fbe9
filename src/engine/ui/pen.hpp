// Turns an Image or a Text into triangles.
#pragma once

#include "engine/ui/draw_list.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/typesetting.hpp"

namespace engine {

/// What a widget hands down to all below it.
struct Wash {
    float opacity = 1;
    float gain = 1;  ///< Multiplies colours...
    float lift = 0;  ///< ...and this is added to them.
    Rect clip;       ///< Real pixels.
    // From logical to real pixels.
    float zoom = 1;
    Vec2 shift{0, 0};
};

/// Draws in the space of one object.
class Pen {
public:
    Pen(DrawList& list, const Object& object, const Wash& wash);

    /// The box of real pixels around a local rectangle.
    [[nodiscard]] Rect pixelsOf(Rect rect) const;

    void draw(const Image& image, Rect rect) const;
    void draw(const Typeset& text, Color shadow, Fonts& fonts) const;

private:
    struct Box;

    [[nodiscard]] Vec2 toPixels(Vec2 p) const { return origin_ + xAxis_ * p.x + yAxis_ * p.y; }
    [[nodiscard]] bool isUpright() const { return xAxis_.y == 0 && yAxis_.x == 0; }
    /// Moves a local point onto the nearest corner of a pixel, which keeps edges crisp.
    [[nodiscard]] Vec2 snapped(Vec2 point) const;
    [[nodiscard]] Vec4 washed(Color color, Color tint = colors::White) const;
    void draw(const Box& box) const;
    void drawPart(const Box& box, Rect part, Brush brush) const;
    void drawLetters(const Typeset& text, Vec2 offset, std::optional<Color> color,
                     Fonts& fonts) const;

    DrawList& list_;
    Wash wash_;
    Vec2 origin_;
    Vec2 xAxis_;
    Vec2 yAxis_;
    Vec2 density_;  ///< Real pixels to a local unit, along each axis.
};

}  // namespace engine
