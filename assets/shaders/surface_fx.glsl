// The rendering sample's surface. Each SURFACEFX_ macro switches one effect on.
#include "surface.glsl"
#include "lighting.glsl"

#ifdef FRAGMENT
uniform vec4 _SpecColor;
uniform vec4 _ReflectColor;
uniform vec4 _RimColor;
uniform float _Shininess;
uniform float _Parallax;
uniform float _ParallaxSamples;
uniform float _RimPower;
uniform float _EmissiveStrength;
uniform sampler2D _BumpMap;
uniform sampler2D _SpecMap;         // The height is in alpha.
uniform sampler2D _RelaxedConeMap;  // The ratio of the free cone over a point, and the height.
uniform sampler2D _EmissiveMap;
uniform sampler2D _Cube;  // The surroundings, by longitude and latitude.
uniform sampler2D _LightingRamp;

// From the texture's own space (u, v, outward) to the world.
mat3 tangentFrame(vec3 normal) {
    vec3 acrossY = cross(dFdy(vPosition), normal);
    vec3 acrossX = cross(normal, dFdx(vPosition));
    float side = sign(dot(acrossY, dFdx(vPosition)));
    vec3 u = acrossY * dFdx(vUv).x + acrossX * dFdy(vUv).x;
    vec3 v = acrossY * dFdx(vUv).y + acrossX * dFdy(vUv).y;
    return mat3(normalize(u) * side, normalize(v) * side, normal);
}

// The point of the relief that the eye sees. `view` is in the texture's space.
vec2 displacedUv(vec3 view) {
    vec2 slant = -view.xy / max(view.z, 0.25) * _Parallax;
    float depth = 0.0;
#if defined(SURFACEFX_PARALLAX)
    depth = 0.7 * (1.0 - texture(_SpecMap, vUv).a);
#elif defined(SURFACEFX_POM)
    float layer = 1.0 / _ParallaxSamples;
    while (depth < 1.0 - textureLod(_SpecMap, vUv + slant * depth, 0.0).a) depth += layer;
#elif defined(SURFACEFX_RELIEF)
    for (int i = 0; i < 10; ++i) {
        vec4 cone = textureLod(_RelaxedConeMap, vUv + slant * depth, 0.0);
        depth += (1.0 - cone.a - depth) * cone.r / (cone.r + length(slant));
    }
#endif
    return vUv + slant * depth;
}

// The highlight's colour, and its sharpness.
vec4 sheenAt(vec2 uv) {
#if defined(SURFACEFX_SPECMAP)
    return vec4(2.0 * toLinear(texture(_SpecMap, uv).rgb), 128.0 * _Shininess);
#elif defined(SURFACEFX_GLOSSMAP)
    vec2 gloss = texture(_SpecMap, uv).rg;
    return vec4(2.0 * toLinear(_SpecColor.rgb) * gloss.r, 4.0 + 124.0 * gloss.g * gloss.g);
#elif defined(SURFACEFX_SPECULAR)
    return vec4(toLinear(_SpecColor.rgb), 128.0 * _Shininess);
#else
    return vec4(0.0, 0.0, 0.0, 1.0);
#endif
}

vec3 diffuse(float facing) {
#ifdef SURFACEFX_LIGHTINGRAMP
    return toLinear(texture(_LightingRamp, vec2(0.5 + 0.5 * facing, 0.5)).rgb);
#else
    return vec3(max(facing, 0.0));
#endif
}

void main() {
    vec3 view = toEye(vPosition);
    vec3 smoothNormal = normalize(vNormal);
    vec3 normal = smoothNormal;
    vec2 uv = vUv;
#if defined(SURFACEFX_BUMP) || defined(SURFACEFX_PARALLAX) || defined(SURFACEFX_POM) || defined(SURFACEFX_RELIEF)
    mat3 frame = tangentFrame(normal);
    uv = displacedUv(view * frame);
    normal = normalize(frame * (2.0 * texture(_BumpMap, uv).xyz - 1.0));
#endif

    vec3 albedo = toLinear(texture(_MainTex, uv).rgb * _Color.rgb);
    vec4 sheen = sheenAt(uv);
    vec3 light = albedo * uAmbient;
    for (int i = 0; i < kLights; ++i) {
        vec3 toLight;
        vec3 arriving = lightAt(i, vPosition, toLight);
        light += arriving * (albedo * diffuse(dot(normal, toLight)) +
                             sheen.rgb * highlight(normal, toLight, view, sheen.a));
    }
#ifdef SURFACEFX_CUBEREFLECTION
    vec3 ray = reflect(-view, normal);
    vec2 place = vec2(atan(ray.x, ray.z) / 6.28319, acos(clamp(ray.y, -1.0, 1.0)) / 3.14159);
    light += toLinear(textureLod(_Cube, place, 0.0).rgb * _ReflectColor.rgb) * _ReflectColor.a;
#endif
#ifdef SURFACEFX_RIM
    light += toLinear(_RimColor.rgb) * pow(1.0 - clamp(dot(smoothNormal, view), 0.0, 1.0), _RimPower);
#endif
#ifdef SURFACEFX_EMISSIVE
    light += toLinear(texture(_EmissiveMap, uv).rgb) * _EmissiveStrength;
#endif
    oColor = vec4(toneMap(light), 1.0);
}
#endif
