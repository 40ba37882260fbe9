/*
 * Builds a surface shader's display name and its file path from the effects it has. Three tables
 * group related effects into families, and `spell` gives the text of a family's first match, in
 * table order rather than the shader's own. Both names join these parts with the transparency and
 * the remaining effects in a fixed order, so the order of `shaderEffects` does not change them.
 * The enumeration's values index the macro and label tables, so a new effect needs an entry at the
 * same place in both.
 */
#include "effects/effect_shader.hpp"

#include <algorithm>
#include <span>

namespace snooker::SurfaceFX {
namespace {

/// How an effect is written. In each family the first one that a shader has counts.
struct Spelling {
    ShaderEffect effect;
    std::string_view inName;
    // Used for the file path alone. Highlights leave this and `base` empty, as `inName` spells
    // them in both names.
    std::string_view folder = {};
    std::string_view base = {};
};

constexpr Spelling kTessellations[] = {
    {SURFACEFX_TESSELLATIONPHONG, "Tessellation (Phong)/", "TessellationPhong/",
     "TessellationPhong"},
    {SURFACEFX_TESSELLATIONMAPFIXED, "Tessellation Map (Fixed)/", "TessellationMapFixed/",
     "TessellationMapFixed"},
    {SURFACEFX_TESSELLATIONMAPDISTANCE, "Tessellation Map (Distance)/", "TessellationMapDistance/",
     "TessellationMapDistance"},
    {SURFACEFX_TESSELLATIONMAPEDGELENGTH, "Tessellation Map (Edge Length)/",
     "TessellationMapEdgeLength/", "TessellationMapEdgeLength"},
};
constexpr Spelling kReliefs[] = {
    {SURFACEFX_PARALLAX, "Parallax/", "Parallax/", "Parallax"},
    {SURFACEFX_RELIEF, "Relaxed Cone Stepping/", "RCSM/", "RCSM"},
    {SURFACEFX_POM, "Parallax Occlusion (D3D)/", "ParallaxOcclusion/", "ParallaxOcclusion"},
    {SURFACEFX_BUMP, "Bump/", "Bump/", "Bumped"},
};
// Plain specular stands last, so that a shader that also has a spec map is spelled SpecMap.
constexpr Spelling kHighlights[] = {
    {SURFACEFX_SPECMAP, "SpecMap"},
    {SURFACEFX_GLOSSMAP, "GlossMap"},
    {SURFACEFX_SPECULAR, "Specular"},
};

/// Empty when it has none of the family.
std::string spell(const EffectShader& shader, std::span<const Spelling> family,
                  std::string_view Spelling::*form) {
    for (const Spelling& spelling : family) {
        if (shader.HasEffect({spelling.effect})) return std::string(spelling.*form);
    }
    return {};
}

std::string orElse(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

// For the display name, a mobile Phong shader with a normal map gives "Mobile/Tessellation
// (Phong)/Bump/". Without a match in either family the folder is "Standard/".
std::string foldersOf(const EffectShader& shader, std::string_view Spelling::*form) {
    return (shader.mobile ? "Mobile/" : "") +
           orElse(spell(shader, kTessellations, form) + spell(shader, kReliefs, form), "Standard/");
}

}  // namespace

std::string_view macroOf(ShaderEffect effect) {
    constexpr std::array<std::string_view, kEffectCount> kMacros{
        "SURFACEFX_SPECULAR",
        "SURFACEFX_SPECMAP",
        "SURFACEFX_GLOSSMAP",
        "SURFACEFX_BUMP",
        "SURFACEFX_PARALLAX",
        "SURFACEFX_POM",
        "SURFACEFX_RELIEF",
        "SURFACEFX_RIM",
        "SURFACEFX_EMISSIVE",
        "SURFACEFX_CUBEREFLECTION",
        "SURFACEFX_LIGHTINGRAMP",
        "SURFACEFX_TESSELLATIONPHONG",
        "SURFACEFX_TESSELLATIONMAPFIXED",
        "SURFACEFX_TESSELLATIONMAPDISTANCE",
        "SURFACEFX_TESSELLATIONMAPEDGELENGTH",
    };
    return kMacros.at(effect);
}

const std::array<std::string_view, kEffectCount> EffectShader::shaderEffectNames{
    "Specular",
    "Spec Map",
    "Gloss Map",
    "Normal Map",
    "Parallax Map",
    "Parallax Occlusion Map",
    "Relaxed Cone Stepped Relief Map",
    "Rim Lighting",
    "Emissive Map",
    "Cubemap Reflection",
    "Lighting Ramp (Stylised lighting)",
    "Tessellation (Phong)",
    "Tessellation (Fixed)",
    "Tessellation (Distance)",
    "Tessellation (Edge Length)",
};

bool EffectShader::HasEffect(const Effects& effects) const {
    return std::ranges::find_first_of(shaderEffects, effects) != shaderEffects.end();
}

// Bump, specular and rim give "Surface FX/Bump/Specular Rim".
std::string EffectShader::ShaderName() const {
    std::string name = "Surface FX/" + foldersOf(*this, &Spelling::inName);
    // With both flags set, transparent wins here, in the file name and in the queue.
    name += transparent ? "Transparent/" : transparentCutout ? "Transparent/Cutout/" : "";
    if (HasEffect({SURFACEFX_CUBEREFLECTION})) name += "Reflective/";
    name += orElse(spell(*this, kHighlights, &Spelling::inName), "Diffuse");
    if (HasEffect({SURFACEFX_EMISSIVE})) name += " Emissive";
    if (HasEffect({SURFACEFX_RIM})) name += " Rim";
    if (HasEffect({SURFACEFX_LIGHTINGRAMP})) name += " Ramp";
    return name;
}

// Bump, specular and rim give "Bump/BumpedSpecularRim.shader". Here "Diffuse" stands for a missing
// relief and tessellation, not for a missing highlight: specular alone gives
// "Standard/DiffuseSpecular.shader".
std::string EffectShader::ShaderFileName(bool includeExtension) const {
    std::string name = foldersOf(*this, &Spelling::folder);
    if (mobile) name += "Mobile-";
    name += transparent ? "Alpha-" : transparentCutout ? "AlphaTest-" : "";
    if (HasEffect({SURFACEFX_CUBEREFLECTION})) name += "Reflect-";
    // When both families are present the relief gives the base, and the tessellation shows in the
    // folder alone.
    name += orElse(spell(*this, kReliefs, &Spelling::base),
                   orElse(spell(*this, kTessellations, &Spelling::base), "Diffuse"));
    name += spell(*this, kHighlights, &Spelling::inName);
    if (HasEffect({SURFACEFX_EMISSIVE})) name += "Emissive";
    if (HasEffect({SURFACEFX_RIM})) name += "Rim";
    if (HasEffect({SURFACEFX_LIGHTINGRAMP})) name += "-Ramp";
    return includeExtension ? name + ".shader" : name;
}

// Call this after changing either flag: the generated tags take `queue` as it stands.
void EffectShader::SetQueueForTransparency() {
    queue = transparent ? "Transparent" : transparentCutout ? "AlphaTest" : "Geometry";
}

}  // namespace snooker::SurfaceFX
