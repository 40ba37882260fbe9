/*
 * Makes the cue's mesh, its wrap texture and the soft shadow that follows it over the bed. The
 * mesh is turned from profiles measured from the tip, with texture coordinates that put the wrap
 * on the butt's end. dressCue joins these on one object, and the shadow, a child of it, reads the
 * cue's place anew whenever its shape is asked for.
 */
#include "content/art/cue_model.hpp"

#include "content/art/club_light.hpp"
#include "content/art/surfaces.hpp"
#include "engine/render/mesh_shapes.hpp"

namespace snooker::art {
namespace {

float radiusAt(float x) {
    return lerp(kCueTipRadius, kCueButtRadius, x / kCueLength);
}

/// A length of the cue, from a profile of (radius, distance from the tip).
MeshData turned(std::vector<Vec2> profile, Color color) {
    // The distance goes to -y, which the two turns below bring to +x, so that the tip stays at the
    // origin.
    for (Vec2& point : profile) point.y = -point.y;
    // The lathe's seam, at +z, goes underneath.
    MeshData part =
        shapes::lathe(profile, 16).turn(angleAxis(90, kRight) * angleAxis(90, kForward));
    for (Vertex& vertex : part.vertices) {
        // u is 0 where the wrap starts, 13.2 from the tip, and 1 at the butt's end. On the shaft
        // it is negative, down to -1.5 at the tip. The positions are read after the turn, when x
        // is the distance from the tip.
        vertex.uv = {(vertex.position.x - kCueWrapStart) / (kCueLength - kCueWrapStart),
                     1 - vertex.uv.x};
    }
    return part.tint(color);
}

MeshData sleeve(float from, float to, Color color) {
    return turned({{radiusAt(from), from}, {radiusAt(to), to}}, color);
}

MeshData cueMesh() {
    // An alpha of 0 tells the shader that a part is not wood.
    constexpr Color kChalk = Color::hex(0x4F8FB8, 0);
    constexpr Color kBrass = Color::hex(0xE8C66E, 0);
    constexpr Color kRubber = Color::hex(0x141312, 0);
    // Distances from the tip where one material gives way to the next: chalk up to 0.11, brass up
    // to 0.36, wood up to 21.88, then rubber.
    constexpr float kFerrule = 0.11F;
    constexpr float kShaft = 0.36F;
    constexpr float kBumper = kCueLength - 0.12F;

    // A radius of 0 at the first point closes the tip, as the last point of the rubber closes the
    // butt.
    MeshData cue = turned(
        {{0, 0}, {0.06F, 0.015F}, {kCueTipRadius, 0.05F}, {kCueTipRadius, kFerrule}}, kChalk);
    cue.append(sleeve(kFerrule, kShaft, kBrass)).append(sleeve(kShaft, kBumper, colors::White));
    return cue.append(
        turned({{kCueButtRadius, kBumper}, {kCueButtRadius - 0.06F, kCueLength}, {0, kCueLength}},
               kRubber));
}

Texture shadowShape() {
    return Texture::named("cue shadow", [] {
        return Bitmap::paint(1, 32, [](Vec2 uv) {
            return colors::Black.withAlpha(1 - glm::smoothstep(0.0F, 0.48F, std::abs(uv.y - 0.5F)));
        });
    });
}

/// A strip on the bed, wider and fainter where the cue is higher, that ends under the rails.
class CueShadow : public MeshRenderer {
public:
    explicit CueShadow(const Visual& cue)
        : MeshRenderer({}, shadowMaterial(shadowShape())), cue_(&cue) {}

    Placed shapeFor(const Camera& /*camera*/) override {
        // With the cue gone or not running, an empty shape hides the shadow along with it.
        if (!cue_ || !cue_->isRunning()) return {};
        mesh.setData(shapes::sheet(44, 1, [this](Vec2 uv) { return vertexAt(uv); }));
        return {mesh};
    }

private:
    [[nodiscard]] Vertex vertexAt(Vec2 uv) const {
        using namespace layout;
        const float x = uv.x * kCueLength;
        const Vec3 point = object().toWorld(kRight * x);
        const float height = std::max(point.y - kBedHeight, 0.0F);
        // Level and square to the cue, so the strip lies flat however the cue is tilted.
        const Vec3 side = normalized(glm::cross(kUp, object().right()));
        const float width = 3 * radiusAt(x) + 0.3F * height;
        const Vec3 place = shadowOf(point) + side * (width * (uv.y - 0.5F));

        const Vec3 fromCenter = glm::abs(place - kCenter);
        const bool onBed =
            fromCenter.x < kHalfLength + kCushionDepth && fromCenter.z < kHalfWidth + kCushionDepth;
        // The ends are clear, so the shadow fades in and out over the first and last of 44 pieces,
        // 0.5 units of cue each.
        const bool isEnd = uv.x == 0 || uv.x == 1;
        // Half strength on the bed, and 0.25 where the cue is 5 above it.
        const float strength = onBed && !isEnd ? 0.5F / (1 + 0.2F * height) : 0;
        return {place, kUp, uv, colors::White.withAlpha(strength)};
    }

    Ref<const Visual> cue_;
};

}  // namespace

/// Four points of ebony run up into the ash, and four of rosewood, edged with maple, into those.
Color spliceAt(Vec2 uv) {
    const auto splice = [uv](float start, float length, float turn) {
        const float across = 2 * std::abs(glm::fract(uv.y * 4 + turn) - 0.5F);
        // The edge lies at start where across is 0, the tip of a point, and runs back by length
        // where two points meet. The power of 1.5 rounds the tips.
        return glm::smoothstep(0.0F, 0.012F, uv.x - start - length * across * std::sqrt(across));
    };
    const float grain = 1 + 0.18F * tileNoise(uv, 10, 48);
    Color color = shaded(Color::hex(0x1D1714), grain).withAlpha(splice(0.01F, 0.3F, 0.5F));
    // The ebony is opaque from about 0.32, so the maple lies on solid wood. The rosewood has the
    // same shape 0.025 further on, which leaves the maple showing as an edge.
    color = lerp(color, Color::hex(0xE3C68E), splice(0.56F, 0.24F, 0));
    color = lerp(color, shaded(Color::hex(0x7A2E1A), grain), splice(0.585F, 0.24F, 0));
    return uv.x > 0.955F && uv.x < 0.97F ? Color::hex(0xD9B45B) : color;
}

Texture splicedButt() {
    return Texture::named("spliced butt", [] { return Bitmap::paint(512, 96, spliceAt); });
}

MeshRenderer& dressCue(Object& stick) {
    Material material = polished(colors::White, splicedButt(), {.gloss = 0.6F, .blur = 0.3F});
    // Changing the shader comes after polished has set the finish, and the ash goes in as the
    // grain that shows where the wrap is clear.
    material.set("_Grain", ash()).setShader(clubShader("polished.glsl", "WRAPPED"));
    auto& cue = stick.add<MeshRenderer>(Mesh::named("cue", cueMesh), material);
    stick.addChild("CueShadow").add<CueShadow>(cue);
    return cue;
}

}  // namespace snooker::art
