// The pass that snooker-bench measures pictures against: one texture fetch, and Blinn-Phong under
// the scene's first light.
#include "surface.glsl"
#include "lighting.glsl"

#ifdef FRAGMENT
void main() {
    vec4 texel = texture(_MainTex, vUv);
    vec3 albedo = toLinear(texel.rgb * vColor.rgb);
    vec3 normal = normalize(vNormal);
    vec3 toLight;
    vec3 arriving = lightAt(0, vPosition, toLight);
    vec3 halfway = normalize(toLight + toEye(vPosition));
    vec3 light = albedo * (uAmbient + arriving * max(dot(normal, toLight), 0.0)) +
                 arriving * 0.3 * pow(max(dot(normal, halfway), 0.0), 40.0);
    oColor = vec4(sqrt(light), 1.0);
}
#endif
