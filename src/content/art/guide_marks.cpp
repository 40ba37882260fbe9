/*
 * Paints the marks as white opacity masks on flat squares, coloured by an unlit material, and
 * builds the ghost ball as a real sphere with a shader of its own. A mask is a function of a point
 * in -1..1, so the shapes are written as distances from a line or a circle. Masks and meshes are
 * asked for by name, and the name carries each number that changes the result. Rings and the D are
 * inset a little in their masks, and the square is enlarged to make up for it.
 */
#include "content/art/guide_marks.hpp"

#include "content/art/ball_model.hpp"
#include "content/art/table_layout.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "shared/balls.hpp"

namespace snooker::art {
namespace {

/// 1 within `halfWidth` of zero, and 0 from a `blur` further on.
float band(float offset, float halfWidth, float blur) {
    // `blur` must be above 0, as smoothstep is undefined when its two edges are equal.
    return 1 - glm::smoothstep(halfWidth, halfWidth + blur, std::abs(offset));
}

/// White, with the opacity that `alphaAt` gives for each point of -1..1.
Texture mask(std::string_view name, int size, std::function<float(Vec2)> alphaAt) {
    return Texture::named(name, [size, alphaAt] {
        return Bitmap::paint(size, size, [&alphaAt](Vec2 uv) {
            return colors::White.withAlpha(alphaAt(uv * 2.0F - 1.0F));
        });
    });
}

Mesh square(float halfSize, float height) {
    return Mesh::named(fmt::format("square {} at {}", halfSize, height), [halfSize, height] {
        return MeshData(shapes::plane(Vec2(2 * halfSize)).move(kUp * height));
    });
}

}  // namespace

Material guideStroke(Color color, float endAlpha) {
    const Texture stroke = mask(fmt::format("guide stroke {}", endAlpha), 16, [endAlpha](Vec2 at) {
        return band(at.y, 0.12F, 0.26F) * lerp(1, endAlpha, (at.x + 1) / 2);
    });
    return Material::unlit(color, stroke);
}

Color guideColor(int ball) {
    constexpr float kPaler = 0.3F;
    return ball == kBlack ? ballColor(ball) : lerp(ballColor(ball), colors::White, kPaler);
}

MeshRenderer& addRing(Object& object, float radius, Color color) {
    constexpr float kRingAt = 0.8F;
    const Texture ring = mask("guide ring", 64, [](Vec2 point) {
        return band(glm::length(point) - kRingAt, 0.04F, 0.08F);
    });
    // The ring lies at 0.8 of the mask, so a radius of 1 needs a half size of 1.25. Its blur ends
    // at 0.92, short of the square's edge, and isn't cut off.
    return object.add<MeshRenderer>(square(radius / kRingAt, 0), Material::unlit(color, ring));
}

MeshRenderer& addGhostBall(Object& object, Color color, Vec3 offset) {
    // The offset is baked into the vertices, so it has to be in the name as well.
    const Mesh ball = Mesh::named(
        fmt::format("ghost ball {} {} {}", offset.x, offset.y, offset.z),
        [offset] { return MeshData(shapes::sphere(layout::kBallRadius).move(offset)); });
    return object.add<MeshRenderer>(ball, ghostMaterial(color));
}

Material ghostMaterial(Color color) {
    return Material(Shader::define("Ghost", "ghost.glsl"), {.blend = Blend::Alpha}).setColor(color);
}

MeshRenderer& addDeeLight(Object& object, float radius, float drop) {
    constexpr float kEdgeAt = 0.96F;
    const Texture light = mask("dee light", 256, [](Vec2 point) {
        // Above 0 outside the half disc, and below 0 within: the larger of the distances past the
        // arc and past the straight edge at y = 0.
        const float outside = std::max(glm::length(point) - kEdgeAt, -point.y);
        // A bright line along the whole outline, over a faint fill that is 0.2 at the edge and
        // dims inwards to about 0.13 at the deepest point, where `outside` is -0.48.
        return std::max(band(outside, 0.01F, 0.015F), outside < 0 ? 0.2F + 0.15F * outside : 0);
    });
    return object.add<MeshRenderer>(square(radius / kEdgeAt, -drop),
                                    Material::unlit(Color::hex(0xF6E3A8), light));
}

}  // namespace snooker::art
