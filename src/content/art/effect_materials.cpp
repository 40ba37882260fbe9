/*
 * Makes materials for volumes, water and a tiled sample surface, with their textures computed from
 * formulas. The sample's maps all derive from one tile, described by its distance from the edge
 * and its stud, so colour, normals, sheen, cones and glow line up. Its shaders are defined
 * beforehand for each allowed mix of effects, and sampleMaterial starts from the one with none.
 */
#include "content/art/effect_materials.hpp"

#include "content/art/surfaces.hpp"
#include "effects/effect_shader.hpp"

namespace snooker::art {
namespace {

using namespace SurfaceFX;

constexpr int kMapSize = 128;

/// Every shader that takes at most one effect of each family.
void defineSurfaceShaders() {
    const EffectShader::Effects families[] = {
        kSpecularEffects,     kNormalMapEffects,          {SURFACEFX_RIM},
        {SURFACEFX_EMISSIVE}, {SURFACEFX_CUBEREFLECTION}, {SURFACEFX_LIGHTINGRAMP},
    };
    // Starts with one shader without effects, which stands for taking nothing from any family.
    std::vector<EffectShader> shaders(1);
    for (const EffectShader::Effects& family : families) {
        // Goes through a copy, since adding to the vector may move its elements. A family of n
        // effects multiplies the count by n + 1, so the four single ones alone make it 16 times as
        // large.
        for (const EffectShader& without : std::vector(shaders)) {
            for (const ShaderEffect effect : family) {
                shaders.emplace_back(without).shaderEffects.push_back(effect);
            }
        }
    }
    for (const EffectShader& shader : shaders) {
        std::vector<std::string> macros;
        for (const ShaderEffect effect : shader.shaderEffects) macros.emplace_back(macroOf(effect));
        Shader::define(shader.ShaderName(), "surface_fx.glsl", std::move(macros));
    }
}

// One tile: a bevelled square with a domed stud, in a bed of grout.

float fromEdge(Vec2 uv) {
    // 0 on the tile's border and 0.5 at its middle. fract repeats the tile, so samples taken
    // beyond 0..1 still find the right neighbour and the maps join without a seam.
    const Vec2 offset = glm::abs(glm::fract(uv) - 0.5F);
    return 0.5F - std::max(offset.x, offset.y);
}

/// 1 at the stud's middle and 0 from its edge on.
float stud(Vec2 uv) {
    return std::max(1 - glm::distance(glm::fract(uv), Vec2(0.5F)) / 0.2F, 0.0F);
}

float glaze(Vec2 uv) {
    return glm::smoothstep(0.05F, 0.07F, fromEdge(uv));
}

float heightAt(Vec2 uv) {
    // The square gives up to 0.65 and the dome 0.35, so the top of the stud is at 1. The sine
    // flattens the dome toward its top.
    return 0.65F * glm::smoothstep(0.04F, 0.14F, fromEdge(uv)) +
           0.35F * std::sin(stud(uv) * kPi / 2);
}

Color byPart(Vec2 uv, Color grout, Color glazed, Color brass) {
    // The factor of 15 makes the brass solid from 0.013 inside the stud's edge, which leaves a
    // crisp outline.
    return lerp(lerp(grout, glazed, glaze(uv)), brass, stud(uv) * 15);
}

Color albedoAt(Vec2 uv) {
    return shaded(byPart(uv, Color::hex(0x4A443C), Color::hex(0x2F7F86), Color::hex(0xC79E48)),
                  1 + 0.08F * tileNoise(uv, 10, 10));
}

Color normalAt(Vec2 uv) {
    constexpr float kStep = 1.0F / kMapSize;
    constexpr float kRelief = 0.12F;
    const auto slope = [uv](Vec2 step) {
        // The difference between the texels on both sides, so the slope is centred on this one.
        return (heightAt(uv + step) - heightAt(uv - step)) / (2 * kStep);
    };
    const Vec3 normal = normalized({-kRelief * slope({kStep, 0}), -kRelief * slope({0, kStep}), 1});
    // Packs -1..1 into 0..1: a flat place becomes (0.5, 0.5, 1).
    return {0.5F + normal.x / 2, 0.5F + normal.y / 2, 0.5F + normal.z / 2};
}

Color sheenAt(Vec2 uv) {
    // The alpha carries the height, beside the sheen in the colour.
    return byPart(uv, colors::Black, Color::hex(0x50A0C0), Color::hex(0xFFD070))
        .withAlpha(heightAt(uv));
}

/// The widest cone standing on a point that the relief round it does not cut.
Color coneAt(Vec2 uv) {
    const float height = heightAt(uv);
    // The ratio is the cone's width over its height, at most 1. Relief 0.5 higher at a distance of
    // 0.07 narrows it to 0.14; level or lower places leave it as it is.
    float ratio = 1;
    for (float turn = 0; turn < 2 * kPi; turn += kPi / 4) {
        for (const float reach : {0.03F, 0.07F, 0.14F, 0.28F}) {
            const float rise = heightAt(uv + reach * Vec2(std::cos(turn), std::sin(turn))) - height;
            if (rise > 0) ratio = std::min(ratio, reach / rise);
        }
    }
    return {ratio, 0, 0, height};
}

Color glowAt(Vec2 uv) {
    // Brightest on the border and black from 0.06 inside it, so the light seems to come out of the
    // grout.
    return lerp(Color::hex(0xFF7A24), colors::Black, fromEdge(uv) / 0.06F);
}

/// A dusk sky with clouds, over dark ground.
Color surroundingsAt(Vec2 uv) {
    const Color sky = lerp(Color::hex(0x3C66B0), Color::hex(0xFFD6A0), 4 * uv.y * uv.y);
    const Color clouded = lerp(sky, colors::White, 1.5F * tileNoise(uv, 9, 14));
    // The factor of 60 makes the horizon at v 0.5 sharp, and the noise makes it uneven.
    return lerp(clouded, Color::hex(0x1A1510), (uv.y - 0.5F + 0.03F * tileNoise(uv, 14, 1)) * 60);
}

Color rampAt(Vec2 uv) {
    return uv.x < 0.52F  ? Color::hex(0x2A2450)
           : uv.x < 0.8F ? Color::hex(0xA88C9C)
                         : Color::hex(0xFFFBE8);
}

Texture map(std::string_view name, Color (*colorAt)(Vec2), bool repeats = true) {
    return Texture::named(fmt::format("sample {}", name),
                          [colorAt] { return Bitmap::paint(kMapSize, kMapSize, colorAt); },
                          {.repeats = repeats, .isData = true});
}

}  // namespace

Material volumeMaterial(const std::string& shape, Blend blend) {
    // The shape's name is both the end of the shader's name and the macro that selects it. Drawing
    // the back faces keeps the volume visible with the camera inside it.
    return Material(Shader::define("Volume/" + shape, "volume.glsl", {shape}),
                    {.blend = blend, .cull = Cull::Front, .testsDepth = false});
}

Texture wisps() {
    return tile("wisps", 64, 64, [](Vec2 uv) {
        return shaded(colors::White,
                      0.65F + 0.3F * tileNoise(uv, 4, 4) + 0.14F * tileNoise(uv, 9, 9));
    });
}

Material sampleMaterial() {
    // Has to come first: the find below is dereferenced at once and needs the shader without
    // effects to exist. The maps and numbers for the effects are set as well, ready for a shader
    // that uses them.
    defineSurfaceShaders();
    return Material(*Shader::find(EffectShader().ShaderName()))
        .setMainTexture(map("albedo", albedoAt))
        .set("_BumpMap", map("normals", normalAt))
        .set("_SpecMap", map("sheen", sheenAt))
        .set("_RelaxedConeMap", map("cones", coneAt))
        .set("_EmissiveMap", map("glow", glowAt))
        .set("_Cube", map("surroundings", surroundingsAt))
        .set("_LightingRamp", map("ramp", rampAt, false))
        .set("_SpecColor", Color{0.75F, 0.75F, 0.75F})
        .set("_ReflectColor", colors::White.withAlpha(0.35F))
        .set("_RimColor", Color{0.75F, 0.85F, 1})
        .set("_Shininess", 0.3F)
        .set("_Parallax", 0.12F)
        .set("_ParallaxSamples", 16.0F)
        .set("_RimPower", 3.0F)
        .set("_EmissiveStrength", 1.0F);
}

Material runningWater() {
    return Material(Shader::define("Water", "water.glsl"), {.blend = Blend::Alpha})
        .setColor(Color::hex(0x3E7FA8, 0.45F))
        .setMainTexture(wisps())
        .set("_Wetness", 1.0F);
}

}  // namespace snooker::art
