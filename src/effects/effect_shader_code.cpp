// The source text of an EffectShader.
#include "effects/effect_shader.hpp"

#include <fmt/core.h>

namespace snooker::SurfaceFX {
namespace {

// The effects that declare `_SpecMap`; the map-driven tessellations below declare it too. One
// texture property serves them all, and `specMapLabel` words its label.
const EffectShader::Effects kSpecMapEffects{SURFACEFX_SPECMAP, SURFACEFX_GLOSSMAP,
                                            SURFACEFX_PARALLAX, SURFACEFX_POM};
// Phong tessellation is left out: it declares `_Phong` instead of `_Displacement`, and its vertex
// function is `DispNone`.
const EffectShader::Effects kDisplacementEffects{SURFACEFX_TESSELLATIONMAPFIXED,
                                                 SURFACEFX_TESSELLATIONMAPDISTANCE,
                                                 SURFACEFX_TESSELLATIONMAPEDGELENGTH};
// These include Tessellation.cginc, which holds Unity's distance and edge length functions; fixed
// tessellation goes without it.
const EffectShader::Effects kTessellationIncludeEffects{SURFACEFX_TESSELLATIONPHONG,
                                                        SURFACEFX_TESSELLATIONMAPDISTANCE,
                                                        SURFACEFX_TESSELLATIONMAPEDGELENGTH};

class CodeWriter {
public:
    explicit CodeWriter(const EffectShader& shader) : shader_(shader) {}

    std::string write() {
        line(0, fmt::format(R"(Shader "{}")", shader_.ShaderName()));
        line(0, "{");
        line(4, "Properties");
        line(4, "{");
        writeValueProperties();
        writeTextureProperties();
        line(4, "}");
        line(0, "");
        line(4, "SubShader");
        line(4, "{");
        inner(tags());
        inner(fmt::format("LOD {}", shader_.subShader1LOD));
        line(0, "");
        writeProgram();
        line(4, "}");
        line(0, "");
        // Mobile is tested first, so a mobile shader with specular still falls back to
        // Mobile/VertexLit.
        line(4, fmt::format(R"(Fallback "{}")", shader_.mobile ? "Mobile/VertexLit"
                                                : specular_    ? "Specular"
                                                               : "Diffuse"));
        // The last brace goes round `line`, which would end it with CR LF.
        return text_ + "}";
    }

private:
    [[nodiscard]] bool has(ShaderEffect effect) const { return shader_.HasEffect({effect}); }
    [[nodiscard]] bool has(const EffectShader::Effects& group) const {
        return shader_.HasEffect(group);
    }

    void line(std::size_t indent, std::string_view content) {
        text_.append(indent, ' ').append(content).append("\r\n");
    }
    void inner(std::string_view content) { line(8, content); }
    // The content is built even when it is not wanted, so an argument such as `specMapLabel()`
    // must work for any shader.
    void innerIf(bool present, std::string_view content) {
        if (present) inner(content);
    }

    void writeValueProperties() {
        const bool phong = has(SURFACEFX_TESSELLATIONPHONG);
        const bool byDistance = has(SURFACEFX_TESSELLATIONMAPDISTANCE);
        // Mobile shaders declare neither this nor `_SpecColor`, but keep `_Shininess` when they
        // have specular.
        innerIf(shader_.color && !shader_.mobile, R"(_Color ("Main Color", Color) = (1,1,1,1))");
        innerIf(specular_ && !shader_.mobile,
                R"(_SpecColor ("Specular Color", Color) = (0.5, 0.5, 0.5, 1))");
        innerIf(specular_, R"(_Shininess ("Shininess", Range (0.01, 1)) = 0.078125)");
        innerIf(has(SURFACEFX_CUBEREFLECTION),
                R"(_ReflectColor ("Reflection Color", Color) = (1,1,1,0.5))");
        innerIf(has(kHeightEffects), R"(_Parallax ("Height", Range (0.005, 0.08)) = 0.08)");
        innerIf(has(SURFACEFX_POM),
                R"(_ParallaxSamples ("Parallax Samples", Range (10, 50)) = 40)");
        innerIf(has(SURFACEFX_TESSELLATIONMAPFIXED) || byDistance,
                R"(_Tess ("Tessellation", Range(1,32)) = 4)");
        innerIf(byDistance, R"(_TessDistanceMin ("Tessellation Min Distance", Float) = 10)");
        innerIf(byDistance, R"(_TessDistanceMax ("Tessellation Max Distance", Float) = 25)");
        // Both kinds name `TessEdge` in `options`, so they share this property.
        innerIf(phong || has(SURFACEFX_TESSELLATIONMAPEDGELENGTH),
                R"(_EdgeLength ("Edge length", Range(2,50)) = 5)");
        innerIf(has(kDisplacementEffects),
                R"(_Displacement ("Displacement", Range(0, 1.0)) = 0.3)");
        innerIf(phong, R"(_Phong ("Phong Strength", Range(0,1)) = 0.54)");
        innerIf(has(SURFACEFX_RIM), R"(_RimColor ("Rim Color", Color) = (0.75,0.75,0.75,0.0))");
        innerIf(has(SURFACEFX_RIM), R"(_RimPower ("Rim Power", Range(0.5,8.0)) = 3.0)");
        innerIf(has(SURFACEFX_EMISSIVE), R"(_EmissiveStrength ("Emissive Strength", Float) = 1.0)");
    }

    void writeTextureProperties() {
        innerIf(shader_.mainTex, R"(_MainTex ("Texture", 2D) = "white" {})");
        innerIf(has(SURFACEFX_CUBEREFLECTION),
                R"(_Cube ("Reflection Cubemap", Cube) = "_Skybox" { TexGen CubeReflect })");
        innerIf(has(kNormalMapEffects), R"(_BumpMap ("Bumpmap", 2D) = "bump" {})");
        // The doubled braces come out of `fmt::format` as one pair; the plain strings around it
        // are not formatted and have single ones.
        innerIf(has(kSpecMapEffects) || has(kDisplacementEffects),
                fmt::format(R"(_SpecMap ("{}", 2D) = "white" {{}})", specMapLabel()));
        innerIf(has(SURFACEFX_RELIEF), R"(_RelaxedConeMap ("RelaxedConeMap", 2D) = "white" {})");
        innerIf(has(SURFACEFX_RELIEF),
                R"(_ClipTiling ("Relief Clip Tiling U,V", Vector) = (1, 1, 0, 0))");
        // The x delimiter is needed because the text holds `)"`, which would end a plain raw
        // string.
        innerIf(has(SURFACEFX_EMISSIVE),
                R"x(_EmissiveMap ("EmissiveMap (RGB)", 2D) = "black" {})x");
        innerIf(has(SURFACEFX_LIGHTINGRAMP),
                R"x(_LightingRamp ("Lighting Ramp (RGB)", 2D) = "white" {})x");
        // `options` names this property in `alphatest:_Cutoff` under the same flag.
        innerIf(shader_.transparentCutout, R"(_Cutoff ("Alpha cutoff", Range(0,1)) = 0.5)");
    }

    // A spec map wins over a gloss map. With parallax, a spec map gives "SpecMap (RGB), Heightmap
    // (A)"; without either map the last label is used.
    [[nodiscard]] std::string specMapLabel() const {
        const std::string suffix = has(SURFACEFX_PARALLAX) ? ", Heightmap (A)" : "";
        if (has(SURFACEFX_SPECMAP)) return "SpecMap (RGB)" + suffix;
        if (has(SURFACEFX_GLOSSMAP)) return "Gloss (R), Shininess (G)" + suffix;
        return "Heightmap (A)";
    }

    [[nodiscard]] std::string tags() const {
        std::string queue = shader_.queue;
        // The sign is written for both directions: an offset of 10 gives "Geometry+10" and -5
        // gives "Geometry-5".
        if (shader_.queueOffset != 0) queue += fmt::format("{:+}", shader_.queueOffset);
        if (!shader_.transparent && !shader_.transparentCutout) {
            return fmt::format(R"(Tags {{ "Queue"="{}" "RenderType"="Opaque"}})", queue);
        }
        return fmt::format(R"(Tags {{"Queue"="{}" "IgnoreProjector"="True" "RenderType"="{}"}})",
                           queue, shader_.transparent ? "Transparent" : "TransparentCutout");
    }

    void writeProgram() {
        inner("CGPROGRAM");
        line(0, "");
        innerIf(shader_.mobile, "#define SURFACEFX_MOBILE");
        // The macros must stand before the include of SurfaceFX.cginc, as the preprocessor applies
        // a definition only to what follows it.
        for (const ShaderEffect effect : shader_.shaderEffects)
            inner(fmt::format("#define {}", macroOf(effect)));
        line(0, "");
        innerIf(has(SURFACEFX_CUBEREFLECTION) && has(SURFACEFX_RELIEF),
                "#pragma exclude_renderers d3d11_9x");
        if (!shader_.mobile) writeTarget();
        innerIf(has(SURFACEFX_POM), "#pragma only_renderers d3d9 d3d11 d3d11_9x");
        innerIf(has(kTessellationIncludeEffects), R"(#include "Tessellation.cginc")");
        // The path climbs one level for each folder that `ShaderFileName` puts the file in:
        // "Standard/" needs one "../", and "Mobile/TessellationPhong/Bump/" needs three.
        inner(fmt::format(R"(#include "{}{}../SurfaceFX.cginc")",
                          tessellated_ && has(kNormalMapEffects) ? "../" : "",
                          shader_.mobile ? "../" : ""));
        // The whole directive must stay on one line, so `options` starts each of its parts with a
        // space and adds no break.
        inner("#pragma surface effectSurface " + lighting() + options());
        line(0, "");
        inner("ENDCG");
    }

    void writeTarget() {
        // Tessellation needs shader model 5, so there is no branch with a lower target.
        if (tessellated_) return inner("#pragma target 5.0");
        inner("#if defined(SHADER_API_D3D11) || defined(SHADER_API_D3D11_9X)");
        inner("#pragma target 5.0");
        inner("#else");
        inner("#pragma target 3.0");
        inner("#endif");
    }

    // A mobile shader with specular and a ramp gives "MobileBlinnPhongRamp".
    [[nodiscard]] std::string lighting() const {
        const std::string model = !specular_       ? "Lambert"
                                  : shader_.mobile ? "MobileBlinnPhong"
                                                   : "BlinnPhong";
        return has(SURFACEFX_LIGHTINGRAMP) ? model + "Ramp" : model;
    }

    [[nodiscard]] std::string options() const {
        const std::string displaced = " addshadow fullforwardshadows vertex:Disp tessellate:";
        std::string text;
        if (shader_.mobile)
            text += specular_ ? " exclude_path:prepass nolightmap noforwardadd halfasview"
                              : " noforwardadd";
        if (has(SURFACEFX_TESSELLATIONMAPFIXED)) text += displaced + "TessFixed";
        if (has(SURFACEFX_TESSELLATIONMAPDISTANCE)) text += displaced + "TessDistance";
        if (has(SURFACEFX_TESSELLATIONMAPEDGELENGTH)) text += displaced + "TessEdge";
        if (has(SURFACEFX_TESSELLATIONPHONG))
            text += " vertex:DispNone tessellate:TessEdge tessphong:_Phong";
        if (shader_.transparentCutout) text += " alphatest:_Cutoff";
        if (tessellated_) text += " nolightmap";
        return text;
    }

    // Must stay above the two flags: members are initialised in order of declaration, and `has`
    // reads this reference.
    const EffectShader& shader_;
    const bool specular_ = has(kSpecularEffects);
    const bool tessellated_ = has(kTessellationEffects);
    std::string text_;
};

}  // namespace

std::string EffectShader::GenerateShaderCode() const {
    // The writer lives for this call alone, so its reference to the shader holds.
    return CodeWriter(*this).write();
}

}  // namespace snooker::SurfaceFX
