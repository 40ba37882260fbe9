/*
 * The generator turns a set of effects and flags into shader source, a shader name and a file
 * name, and these tests pin all three. Two shaders are compared whole, to the byte; a table of
 * further combinations checks names and a few telling lines. The rest covers the sequences of
 * ordered choices and the helper that sets a texture on a list of materials.
 */
#include "effects/effect_shader.hpp"

#include "effects/material_utils.hpp"
#include "effects/permute_utils.hpp"

#include <gmock/gmock.h>

namespace snooker::SurfaceFX {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The expected texts below are written with plain line feeds, while the generator ends its lines
// with a carriage return and a line feed. For example \"a\\nb\" grows from three characters to
// four.
std::string withCrLf(std::string_view text) {
    std::string result;
    for (const char letter : text) result += letter == '\n' ? "\r\n" : std::string(1, letter);
    return result;
}

TEST(EffectShader, ThePlainShaderToTheByte) {
    // With no effects set there are no defines, but the empty lines around their place remain and
    // count in the comparison, as does the missing line break after the last brace.
    EXPECT_EQ(EffectShader().GenerateShaderCode(), withCrLf(R"(Shader "Surface FX/Standard/Diffuse"
{
    Properties
    {
        _Color ("Main Color", Color) = (1,1,1,1)
        _MainTex ("Texture", 2D) = "white" {}
    }

    SubShader
    {
        Tags { "Queue"="Geometry" "RenderType"="Opaque"}
        LOD 500

        CGPROGRAM


        #if defined(SHADER_API_D3D11) || defined(SHADER_API_D3D11_9X)
        #pragma target 5.0
        #else
        #pragma target 3.0
        #endif
        #include "../SurfaceFX.cginc"
        #pragma surface effectSurface Lambert

        ENDCG
    }

    Fallback "Diffuse"
})"));
}

TEST(EffectShader, AMobileTessellatedShaderToTheByte) {
    // The effects also decide the folders: the tessellation and bump effects each give one, and
    // the remaining two end up in the file's own name.
    EffectShader shader{.shaderEffects = {SURFACEFX_TESSELLATIONPHONG, SURFACEFX_BUMP,
                                          SURFACEFX_SPECMAP, SURFACEFX_RIM},
                        .transparent = true,
                        .queueOffset = 2,
                        .mobile = true};
    // This has to come before the code is generated: it moves the queue to Transparent, to which
    // the offset is added with its sign, giving Transparent+2.
    shader.SetQueueForTransparency();
    EXPECT_EQ(shader.ShaderFileName(),
              "Mobile/TessellationPhong/Bump/Mobile-Alpha-BumpedSpecMapRim.shader");
    // The include path climbs one level for each folder of the file name. Mobile,
    // TessellationPhong and Bump make three, hence ../../../ before SurfaceFX.cginc, where the
    // plain shader needs only one.
    EXPECT_EQ(
        shader.GenerateShaderCode(),
        withCrLf(R"x(Shader "Surface FX/Mobile/Tessellation (Phong)/Bump/Transparent/SpecMap Rim"
{
    Properties
    {
        _Shininess ("Shininess", Range (0.01, 1)) = 0.078125
        _EdgeLength ("Edge length", Range(2,50)) = 5
        _Phong ("Phong Strength", Range(0,1)) = 0.54
        _RimColor ("Rim Color", Color) = (0.75,0.75,0.75,0.0)
        _RimPower ("Rim Power", Range(0.5,8.0)) = 3.0
        _MainTex ("Texture", 2D) = "white" {}
        _BumpMap ("Bumpmap", 2D) = "bump" {}
        _SpecMap ("SpecMap (RGB)", 2D) = "white" {}
    }

    SubShader
    {
        Tags {"Queue"="Transparent+2" "IgnoreProjector"="True" "RenderType"="Transparent"}
        LOD 500

        CGPROGRAM

        #define SURFACEFX_MOBILE
        #define SURFACEFX_TESSELLATIONPHONG
        #define SURFACEFX_BUMP
        #define SURFACEFX_SPECMAP
        #define SURFACEFX_RIM

        #include "Tessellation.cginc"
        #include "../../../SurfaceFX.cginc"
        #pragma surface effectSurface MobileBlinnPhong exclude_path:prepass nolightmap noforwardadd halfasview vertex:DispNone tessellate:TessEdge tessphong:_Phong nolightmap

        ENDCG
    }

    Fallback "Mobile/VertexLit"
})x"));
}

TEST(EffectShader, NamesFilesAndTellingLines) {
    // A case may leave lines out, as the first one does, and then only its two names are checked.
    struct Case {
        EffectShader shader;
        std::string name;
        std::string file;
        std::vector<std::string> lines;
    };
    // The cases are chosen for where effects and flags meet. With both transparency flags set,
    // Transparent wins in the name and the RenderType, yet the cutoff property and alphatest
    // remain. With POM and RELIEF together, the name follows the relief effect. The label of
    // _SpecMap lists just the channels in use: gloss, shininess and heightmap for parallax with a
    // gloss map, but the heightmap alone for relief.
    const Case cases[] = {
        {{}, "Standard/Diffuse", "Standard/Diffuse"},
        {{{SURFACEFX_BUMP, SURFACEFX_SPECULAR}},
         "Bump/Specular",
         "Bump/BumpedSpecular",
         {R"(_SpecColor ("Specular Color", Color) = (0.5, 0.5, 0.5, 1))",
          "effectSurface BlinnPhong", R"(Fallback "Specular")"}},
        {{.shaderEffects = {SURFACEFX_PARALLAX, SURFACEFX_GLOSSMAP, SURFACEFX_EMISSIVE,
                            SURFACEFX_LIGHTINGRAMP},
          .transparentCutout = true,
          .queueOffset = -5},
         "Parallax/Transparent/Cutout/GlossMap Emissive Ramp",
         "Parallax/AlphaTest-ParallaxGlossMapEmissive-Ramp",
         {R"("Queue"="Geometry-5" "IgnoreProjector"="True" "RenderType"="TransparentCutout"})",
          R"x(_SpecMap ("Gloss (R), Shininess (G), Heightmap (A)", 2D) = "white" {})x",
          "effectSurface BlinnPhongRamp alphatest:_Cutoff"}},
        {{.transparent = true, .transparentCutout = true},
         "Standard/Transparent/Diffuse",
         "Standard/Alpha-Diffuse",
         {R"("RenderType"="Transparent"})", R"(_Cutoff ("Alpha cutoff", Range(0,1)) = 0.5)",
          "Lambert alphatest:_Cutoff"}},
        {{{SURFACEFX_POM, SURFACEFX_RELIEF, SURFACEFX_CUBEREFLECTION}},
         "Relaxed Cone Stepping/Reflective/Diffuse",
         "RCSM/Reflect-RCSM",
         {"exclude_renderers d3d11_9x", "only_renderers d3d9 d3d11 d3d11_9x",
          R"x(_SpecMap ("Heightmap (A)", 2D) = "white" {})x"}},
        {{{SURFACEFX_TESSELLATIONMAPDISTANCE}},
         "Tessellation Map (Distance)/Diffuse",
         "TessellationMapDistance/TessellationMapDistance",
         {R"(#include "../SurfaceFX.cginc")",
          "Lambert addshadow fullforwardshadows vertex:Disp tessellate:TessDistance nolightmap"}},
    };
    for (const auto& [shader, name, file, lines] : cases) {
        EXPECT_EQ(shader.ShaderName(), "Surface FX/" + name);
        // Passing false leaves off the .shader ending that the mobile test above expects.
        EXPECT_EQ(shader.ShaderFileName(false), file);
        for (const std::string& line : lines)
            EXPECT_THAT(shader.GenerateShaderCode(), HasSubstr(line + "\r\n"));
    }
}

TEST(PermuteUtils, YieldsOrderedChoicesEachTimeItIsWalked) {
    using namespace PermuteUtils;
    // Letters make the results easy to read: word joins one choice into a string and words lists
    // all the choices of a sequence.
    const auto abc = Sequence<char>::of({'a', 'b', 'c'});
    const auto word = [](const Sequence<char>& letters) {
        const std::vector<char> list = letters.toVector();
        return std::string(list.begin(), list.end());
    };
    const auto words = [&](const Sequence<Sequence<char>>& choices) {
        std::vector<std::string> list;
        choices.forEach([&](const Sequence<char>& choice) { list.push_back(word(choice)); });
        return list;
    };
    // The sequence is built once and walked twice, since walking must not use it up. Two out of
    // three letters in order give 3 * 2 = 6 choices.
    const auto pairs = Permute(abc, 2);
    for (int walk = 0; walk < 2; ++walk)
        EXPECT_THAT(words(pairs), ElementsAre("ab", "ac", "ba", "bc", "ca", "cb"));
    // Choosing nothing is possible in exactly one way, the empty choice. Choosing four out of
    // three, or a negative number, is not possible at all and gives no choices.
    EXPECT_THAT(words(Permute(abc, 0)), ElementsAre(""));
    EXPECT_THAT(words(Permute(abc, 4)), ElementsAre());
    EXPECT_THAT(words(Permute(abc, -1)), ElementsAre());
    // Leaving out index 1 gives \"ac\"; index 7 is past the end, so nothing is left out and
    // \"abc\" follows.
    EXPECT_EQ(word(Concat(AllExcept(abc, 1), AllExcept(abc, 7))), "acabc");
}

TEST(MaterialUtils, SetsTheTextureOnEveryMaterial) {
    std::vector materials{Material::lit(colors::Red), Material::lit(colors::Blue)};
    const Texture texture([] { return Bitmap(1, 1); });
    // The materials are read back from the same vector afterwards, so the texture has to reach its
    // elements and not copies of them.
    MaterialUtils::SetTextureOnMaterials(materials, "_BumpMap", texture);
    for (const Material& material : materials)
        EXPECT_EQ(material.get<Texture>("_BumpMap"), texture);
}

}  // namespace
}  // namespace snooker::SurfaceFX
