/*
 * Turns images and typeset text into vertices in real pixels and adds them to a draw list. The
 * constructor folds the object's transform and the wash into an origin and two axes, through which
 * all points pass. An image becomes one or two boxes, shadow first, and each box is split into
 * parts with the cheapest brush that will do. Text gathers a quad for each visible letter, then
 * adds them all to one batch.
 */
#include "engine/ui/pen.hpp"

#include "engine/core/object.hpp"
#include "engine/render/gpu.hpp"

namespace engine {
namespace {

/// The inside of a shape is drawn without its outline's arithmetic if it has this many pixels.
constexpr float kLargeInside = 6000;
constexpr Vec2 kTextShadowOffset{0, -1.5F};

// Cuts the unfilled share off the side that `direction` points to, so the fill grows that way: a
// quarter of a width of 200 keeps the left 50 for `Right` and the right 50 for `Left`.
Rect filledPart(Rect rect, float amount, Direction direction) {
    const Vec2 gone = rect.size() * (1 - clamp01(amount));
    switch (direction) {
        case Direction::Left: return rectBetween({rect.x + gone.x, rect.y}, rect.max());
        case Direction::Up: return rectBetween(rect.min(), rect.max() - Vec2{0, gone.y});
        case Direction::Down: return rectBetween({rect.x, rect.y + gone.y}, rect.max());
        case Direction::Right: break;
    }
    return rectBetween(rect.min(), rect.max() - Vec2{gone.x, 0});
}

/// Where the whole of an image's texture lies.
Rect pictureRect(const Image& image, Rect rect) {
    // Without a texture on the GPU there are no proportions to keep, so the image takes the whole
    // rectangle.
    if (image.fit == Image::Fit::Stretch || !gpu().holds(image.texture)) return rect;
    const PixelSize pixels = gpu().bind(image.texture);
    const Vec2 size(pixels.width, pixels.height);
    const Vec2 ratio = rect.size() / size;
    // For a 100 x 100 picture in a 200 x 100 rectangle the ratios are 2 and 1. `Cover` takes 2 and
    // overflows above and below; otherwise 1 leaves 50 free at each side.
    const float zoom =
        image.fit == Image::Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return rectBetween(rect.center() - size * zoom / 2.0F, rect.center() + size * zoom / 2.0F);
}

}  // namespace

/// A rounded rectangle, in local units.
struct Pen::Box {
    Rect rect;
    Rect span;  ///< What the gradient and the texture stretch over.
    float radius = 0;
    float blur = 0;
    float borderWidth = 0;
    // All three colours are premultiplied by their alpha.
    Vec4 start{0};
    Vec4 end{0};
    Vec4 border{0};
    Gradient gradient = Gradient::Downward;
    // In shares of `span`, from its lower left corner.
    Vec2 focus{0, 0};
    Texture texture = {};
};

// Each axis is the step in real pixels for one local unit, so its length is the density. Turning
// the object leaves that length alone, while a scale of 0 makes it 0.
Pen::Pen(DrawList& list, const Object& object, const Wash& wash)
    : list_(list),
      wash_(wash),
      origin_(Vec2(object.position()) * wash.zoom + wash.shift),
      xAxis_(Vec2(object.right()) * object.scale().x * wash.zoom),
      yAxis_(Vec2(object.up()) * object.scale().y * wash.zoom),
      density_(glm::length(xAxis_), glm::length(yAxis_)) {}

Rect Pen::pixelsOf(Rect rect) const {
    return boxAround(rect, [this](Vec2 p) { return toPixels(p); });
}

Vec2 Pen::snapped(Vec2 point) const {
    // The edges of a turned object do not follow the pixel grid, so there is nothing to snap to.
    if (!isUpright()) return point;
    // Dividing by just two components undoes `toPixels` because the other two are 0 here. With an
    // origin of 10.3 and 2 pixels a unit, 5 maps to 20.3, rounds to 20 and comes back as 4.85.
    return (glm::round(toPixels(point)) - origin_) / Vec2{xAxis_.x, yAxis_.y};
}

Vec4 Pen::washed(Color color, Color tint) const {
    // Tint comes first, then gain, lift and the clamp: 0.8 with gain 0.5 and lift 0.1 gives 0.5.
    // Alpha skips gain and lift and takes the opacity instead. Premultiplying comes last, so that
    // the lift fades with the alpha too.
    const auto channel = [this](float value) { return clamp01(value * wash_.gain + wash_.lift); };
    return premultiplied({channel(color.r * tint.r), channel(color.g * tint.g),
                          channel(color.b * tint.b), color.a * tint.a * wash_.opacity});
}

void Pen::draw(const Image& image, Rect rect) const {
    if (image.needsTexture && !image.texture) return;
    const Look& look = image.look;
    // The farthest that the shadow can extend in any direction. An image just outside the clip may
    // still cast its shadow into it.
    const float reach = look.shadowBlur + glm::length(look.shadowOffset);
    if (isEmpty(pixelsOf(rect)) || !overlap(pixelsOf(grown(rect, reach)), wash_.clip)) return;

    const Rect span = pictureRect(image, rect);
    // Only the visible part is cut. `span` stays whole, so a cropped or partly filled picture is
    // not squeezed into what is left.
    const Rect shown = filledPart(intersection(span, rect), image.fillAmount, image.fillDirection);
    const Rect outline = rectBetween(snapped(shown.min()), snapped(shown.max()));
    // Both edges of a very thin shape can snap to the same pixel.
    if (isEmpty(outline)) return;
    // Corners may not overlap: a 40 x 20 outline with a radius of 16 gets 10.
    const float radius = std::min({look.radius, outline.width / 2, outline.height / 2});

    // Drawn before the box so that it lies beneath. It fades with the image's alpha and the
    // opacity, but gain and lift do not touch it.
    if (look.shadow.a > 0) {
        const Vec4 shade = premultiplied(look.shadow) * image.color.a * wash_.opacity;
        const Rect under =
            rectBetween(outline.min() + look.shadowOffset, outline.max() + look.shadowOffset);
        draw(Box{.rect = under,
                 .span = under,
                 .radius = radius,
                 .blur = look.shadowBlur,
                 .start = shade,
                 .end = shade});
    }
    // Without a `fillEnd` both ends have the same colour, which makes the gradient a plain fill.
    draw(Box{.rect = outline,
             .span = span,
             .radius = radius,
             .borderWidth = look.borderWidth,
             .start = washed(look.fill, image.color),
             .end = washed(look.fillEnd.value_or(look.fill), image.color),
             .border = washed(look.border, image.color),
             .gradient = look.gradient,
             .focus = look.focus,
             .texture = image.texture});
}

void Pen::draw(const Box& box) const {
    const bool isRadial = box.gradient == Gradient::Radial && !box.texture;
    // A texture wins over a radial gradient.
    const Brush edge = box.texture ? Brush::PictureShape
                       : isRadial  ? Brush::RadialShape
                                   : Brush::Shape;
    // A radial fill has no cheaper brush for its inside, so it keeps the edge brush throughout.
    const Brush plain = box.texture ? Brush::Picture : isRadial ? edge : Brush::Flat;
    const bool hasFill = box.start.a > 0 || box.end.a > 0;
    // Square, sharp, upright and borderless: one plain quad is enough, or none if the fill is
    // clear.
    if (box.radius == 0 && box.blur == 0 && box.borderWidth == 0 && isUpright()) {
        if (hasFill) drawPart(box, box.rect, plain);
        return;
    }

    // One pixel in local units on the coarser axis, so a margin of this size covers at least a
    // pixel on both.
    const float pixel = 1 / std::min(density_.x, density_.y);
    const Rect outer = grown(box.rect, box.blur + pixel);
    // A corner's arc keeps within 0.3 radii of the rectangle's corner, along both axes.
    const Rect inner =
        grown(box.rect, -(box.radius * 0.3F + box.borderWidth + box.blur + 2 * pixel));
    // Compares areas in local units: at a density of 2 a pixel is 0.5, so 6000 pixels are 1500
    // square units.
    const bool isLarge = inner.width * inner.height >= kLargeInside * pixel * pixel;
    if (!isLarge || plain != Brush::Flat || !isUpright()) {
        drawPart(box, outer, edge);
        return;
    }
    // The parts must meet on whole pixels, or a seam would show between them.
    const Vec2 low = snapped(inner.min());
    const Vec2 high = snapped(inner.max());
    // The bottom and top strips run the full width and the side strips fit between them. No area
    // is covered twice, which would show in a translucent fill.
    drawPart(box, rectBetween(outer.min(), {outer.max().x, low.y}), edge);
    drawPart(box, rectBetween({outer.x, high.y}, outer.max()), edge);
    drawPart(box, rectBetween({outer.x, low.y}, {low.x, high.y}), edge);
    drawPart(box, rectBetween({high.x, low.y}, {outer.max().x, high.y}), edge);
    if (hasFill) drawPart(box, rectBetween(low, high), plain);
}

// Shape and span come from the whole box, not from `part`, so neighbouring parts join without a
// visible break.
void Pen::drawPart(const Box& box, Rect part, Brush brush) const {
    const float density = std::min(density_.x, density_.y);
    // Borders are whole pixels wide and never vanish: 0.2 units at a density of 2 is 0.4, which
    // rounds to 0 and is raised to 1.
    const float border =
        box.borderWidth > 0 ? std::max(std::round(box.borderWidth * density), 1.0F) : 0;
    const Vec4 shape(box.rect.size() * density_ / 2.0F, box.radius * density, border);
    const float softness = std::max(2 * box.blur * density, 1.0F);
    // A radial gradient ends where the circle in the rectangle is farthest from the focus.
    const float radialReach = 0.5F + glm::length(box.focus - 0.5F);

    auto& vertices = list_.batchFor({brush, box.texture, wash_.clip}, pixelsOf(part));
    addQuad(vertices, part, [&](Vec2 p) {
        const Vec2 share = (p - box.span.min()) / box.span.size();
        const bool isRadial = brush == Brush::RadialShape;
        // y counts upward, so the flip puts `start` at the top. The texture's v is flipped
        // likewise.
        const float along = box.gradient == Gradient::Rightward ? share.x : 1 - share.y;
        return UiVertex{
            .position = toPixels(p),
            .uv = isRadial ? (share - box.focus) / radialReach : Vec2{share.x, 1 - share.y},
            .color = isRadial ? box.start : box.start + (box.end - box.start) * along,
            .local = Vec3((p - box.rect.center()) * density_, softness),
            .shape = shape,
            .border = box.border,
            .outerColor = box.end};
    });
}

void Pen::draw(const Typeset& text, Color shadow, Fonts& fonts) const {
    // At a scale of 0 `snapped` would divide by 0.
    if (density_.x * density_.y <= 0) return;
    if (shadow.a > 0) drawLetters(text, kTextShadowOffset, shadow, fonts);
    drawLetters(text, {0, 0}, std::nullopt, fonts);
}

void Pen::drawLetters(const Typeset& text, Vec2 offset, std::optional<Color> color,
                      Fonts& fonts) const {
    // In steps, so that an animated scale does not fill the atlas with sizes.
    const float magnified = density_.y / screen().scale();
    // Rounds up to half steps, with a little tolerance: a magnification of 1.1 stays at 1, while
    // 1.3 takes glyphs at 1.5. Below 1 the glyphs of size 1 are scaled down.
    const float density = screen().scale() * std::max(std::ceil(magnified * 2 - 0.25F) / 2, 1.0F);

    std::vector<UiVertex> vertices;
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Letter& letter : text.letters) {
        const Fonts::Glyph glyph = fonts.glyph(letter.face, letter.code, letter.size * density);
        if (isEmpty(glyph.box)) continue;
        // Only the height is snapped, which puts the baseline on a pixel row. Rounding x as well
        // would make the letter spacing uneven.
        const Vec2 pen{letter.pen.x + offset.x, snapped(letter.pen + offset).y};
        // A shadow keeps its own colour and takes just the alpha of each letter, so faded letters
        // have faded shadows.
        const Vec4 ink =
            color ? washed(*color, colors::White.withAlpha(letter.color.a)) : washed(letter.color);
        addQuad(vertices, {0, 0, 1, 1}, [&](Vec2 corner) {
            const Vec2 position =
                toPixels(pen + (glyph.box.min() + glyph.box.size() * corner) / density);
            const Vec2 texel =
                glyph.atlas.min() + glyph.atlas.size() * Vec2{corner.x, 1 - corner.y};
            low = glm::min(low, position);
            high = glm::max(high, position);
            return UiVertex{position, texel / static_cast<float>(Fonts::kAtlasSize), ink};
        });
    }
    // `low` and `high` are still infinite if no letter had a visible glyph. The batch is asked for
    // last because it needs the box around all the letters.
    if (vertices.empty()) return;
    auto& batch = list_.batchFor({Brush::Glyph, {}, wash_.clip}, rectBetween(low, high));
    batch.insert(batch.end(), vertices.begin(), vertices.end());
}

}  // namespace engine
