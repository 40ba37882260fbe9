// A coloured, textured surface under the scene's lights.
#include "surface.glsl"
#include "lighting.glsl"

uniform float _Gloss;

#ifdef FRAGMENT
void main() {
    vec4 texel = texture(_MainTex, vUv);
    vec3 albedo = toLinear(texel.rgb * vColor.rgb);
    vec3 normal = normalize(vNormal);
    vec3 view = toEye(vPosition);
    float sharpness = 8.0 + 200.0 * _Gloss * _Gloss;

    vec3 light = albedo * uAmbient * (1.0 + 0.4 * normal.y);
    for (int i = 0; i < kLights; ++i) {
        vec3 toLight;
        vec3 arriving = lightAt(i, vPosition, toLight);
        light += arriving * (albedo * max(dot(normal, toLight), 0.0) +
                             _Gloss * _Gloss * highlight(normal, toLight, view, sharpness));
    }
    oColor = vec4(toneMap(light), texel.a) * vColor.a;
}
#endif
