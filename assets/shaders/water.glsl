// A film of water that runs down whatever it is laid over.
#include "surface.glsl"
#include "lighting.glsl"

uniform float _Wetness;

#ifdef FRAGMENT
void main() {
    vec2 flow = vec2(vPosition.x + 0.6 * vPosition.z, 0.15 * (vPosition.y + 0.8 * vPosition.z + uTime));
    vec2 ripple = vec2(texture(_MainTex, flow).r, texture(_MainTex, 0.6 * flow + 0.37).r) - 0.6;
    vec3 normal = normalize(normalize(vNormal) + 0.7 * ripple.xyx);
    vec3 view = toEye(vPosition);
    float film = _Wetness * smoothstep(-0.15, 0.2, ripple.x);

    vec3 glint = vec3(0.0);
    for (int i = 0; i < kLights; ++i) {
        vec3 toLight;
        vec3 arriving = lightAt(i, vPosition, toLight);
        glint += arriving * highlight(normal, toLight, view, 70.0);
    }
    oColor = (vec4(_Color.rgb, 1.0) * _Color.a + vec4(glint, 0.0)) * film;
}
#endif
