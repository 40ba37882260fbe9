// Describes a surface shader by its effects, and derives its name, file name and source text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace snooker::SurfaceFX {

enum ShaderEffect {
    SURFACEFX_SPECULAR,
    SURFACEFX_SPECMAP,
    SURFACEFX_GLOSSMAP,
    SURFACEFX_BUMP,
    SURFACEFX_PARALLAX,
    SURFACEFX_POM,
    SURFACEFX_RELIEF,
    SURFACEFX_RIM,
    SURFACEFX_EMISSIVE,
    SURFACEFX_CUBEREFLECTION,
    SURFACEFX_LIGHTINGRAMP,
    SURFACEFX_TESSELLATIONPHONG,
    SURFACEFX_TESSELLATIONMAPFIXED,
    SURFACEFX_TESSELLATIONMAPDISTANCE,
    SURFACEFX_TESSELLATIONMAPEDGELENGTH,
};
inline constexpr int kEffectCount = SURFACEFX_TESSELLATIONMAPEDGELENGTH + 1;

/// The name of the enumerator, which is also the macro that switches the effect on.
std::string_view macroOf(ShaderEffect effect);

class EffectShader {
public:
    using Effects = std::vector<ShaderEffect>;

    /// For people to read, in the order of the enumeration.
    static const std::array<std::string_view, kEffectCount> shaderEffectNames;

    Effects shaderEffects;  ///< The text follows their order.
    bool mainTex = true;
    bool color = true;
    bool transparent = false;
    bool transparentCutout = false;
    std::string queue = "Geometry";
    int queueOffset = 0;
    bool mobile = false;
    int subShader1LOD = 500;

    /// Whether it has any of them.
    [[nodiscard]] bool HasEffect(const Effects& effects) const;

    [[nodiscard]] std::string ShaderName() const;
    [[nodiscard]] std::string ShaderFileName(bool includeExtension = true) const;
    /// Its lines end in CR LF, but for the last.
    [[nodiscard]] std::string GenerateShaderCode() const;

    void SetQueueForTransparency();
    /// Writes nothing: the shaders that the game draws with are variants of its own GLSL.
    void CreateShaderFile(std::string_view /*directory*/) const {}
};

// Groups of effects.
inline const EffectShader::Effects kSpecularEffects{SURFACEFX_SPECULAR, SURFACEFX_SPECMAP,
                                                    SURFACEFX_GLOSSMAP};
inline const EffectShader::Effects kHeightEffects{SURFACEFX_PARALLAX, SURFACEFX_POM,
                                                  SURFACEFX_RELIEF};
inline const EffectShader::Effects kNormalMapEffects{SURFACEFX_BUMP, SURFACEFX_PARALLAX,
                                                     SURFACEFX_POM, SURFACEFX_RELIEF};
inline const EffectShader::Effects kTessellationEffects{
    SURFACEFX_TESSELLATIONPHONG, SURFACEFX_TESSELLATIONMAPFIXED, SURFACEFX_TESSELLATIONMAPDISTANCE,
    SURFACEFX_TESSELLATIONMAPEDGELENGTH};

}  // namespace snooker::SurfaceFX
