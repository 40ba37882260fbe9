/*
 * Hands out the shaders and materials drawn under the club's lamps, and finds where shadows fall.
 * The layout's constants reach the shaders as GLSL macros, and shadowOf works from the same lamp
 * constants, so light and shadows move together when those change.
 */
#include "content/art/club_light.hpp"

namespace snooker::art {
namespace {

using namespace layout;

/// The light comes a little from the top left of the overhead view. From straight above, balls
/// would look flat and hide their own shadows.
constexpr Vec3 kLampLean{-4, 0, 6};

std::vector<std::string> measures() {
    const auto spot = [](int index) { return kSpots[index].x - kCenter.x; };
    // The constructor round a value keeps it a float in GLSL even when it prints without a decimal
    // point.
    return {
        fmt::format("LAMP_CENTER vec3({}, {}, {})", kLampCenter.x, kLampCenter.y, kLampCenter.z),
        fmt::format("LAMP_LEAN vec3({}, {}, {})", kLampLean.x, kLampLean.y, kLampLean.z),
        fmt::format("LAMP_SPACING float({})", kLampSpacing),
        fmt::format("BED_HEIGHT float({})", kBedHeight),
        fmt::format("HALF_BED vec2({}, {})", kHalfLength, kHalfWidth),
        fmt::format("CUSHION_DEPTH float({})", kCushionDepth),
        fmt::format("CUSHION_ENDS vec3({}, {}, {})", kMiddleGap, kSideEnd, kEndEnd),
        fmt::format("SPOTS vec4({}, {}, {}, {})", spot(2), spot(3), spot(4), spot(5)),
        fmt::format("DEE_RADIUS float({})", kDeeRadius),
    };
}

}  // namespace

Shader clubShader(const std::string& file, const std::string& variant, bool staysOnItsMesh) {
    const std::string name = "Club/" + file + variant;
    // staysOnItsMesh is not part of the name, so it counts just at the first request, and callers
    // of one file and variant must agree on it.
    if (const auto known = Shader::find(name)) return *known;
    std::vector<std::string> defines = measures();
    if (!variant.empty()) defines.push_back(variant);
    return Shader::define(name, file, std::move(defines), staysOnItsMesh);
}

Material polished(Color color, Texture texture, Finish finish) {
    return Material(clubShader("polished.glsl"), {.queue = queues::Table})
        .setColor(color)
        .setMainTexture(std::move(texture))
        .set("_Gloss", finish.gloss)
        .set("_Blur", finish.blur)
        .set("_Metal", finish.metal);
}

Material shadowMaterial(Texture shape) {
    Material material = Material::unlit(colors::Black, std::move(shape));
    material.modes().queue = queues::Shadows;
    return material;
}

Vec3 shadowOf(Vec3 point) {
    constexpr float kAboveBed = 0.01F;
    const Vec3 toLamp = (kLampCenter - point) * Vec3(0.45F, 1, 1) + kLampLean;
    // Goes from the point away from the lamp down to the bed, so the point must be lower than the
    // lamp. With toLamp (-4, 20, 6) and a point 2 above the bed, the factor is 0.1: the shadow
    // lands 0.4 toward +x and 0.6 toward -z.
    return atHeight(point - toLamp * ((point.y - kBedHeight) / toLamp.y), kBedHeight + kAboveBed);
}

}  // namespace snooker::art
