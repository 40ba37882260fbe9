// Wood, leather and brass under the table's lamps. With WRAPPED it is a cue: the main texture lies
// over the grain from u = 0 on, and a vertex alpha of 0 marks the parts that are not wood.
#include "surface.glsl"
#include "club.glsl"

uniform float _Gloss;  // How much it mirrors, 0..1.
uniform float _Blur;   // Of what it mirrors, in radians.
uniform float _Metal;

#ifdef FRAGMENT
#ifdef WRAPPED
uniform sampler2D _Grain;

vec3 surfaceColor() {
    vec4 wrap = texture(_MainTex, vUv) * step(0.0, vUv.x);
    vec3 wood = texture(_Grain, vUv * vec2(0.6, 1.0)).rgb * (1.0 - wrap.a) + wrap.rgb;
    return mix(vec3(1.0), wood, vColor.a) * vColor.rgb;
}
#else
vec3 surfaceColor() { return texture(_MainTex, vUv).rgb * vColor.rgb; }
#endif

void main() {
    vec3 albedo = toLinear(surfaceColor());
    vec3 normal = normalize(vNormal);
    vec3 view = toEye(vPosition);
    float facing = dot(normal, view);

    // The bed keeps the lamps from all that is under it.
    float exposed = smoothstep(BED_HEIGHT - 2.0, BED_HEIGHT + 0.4, vPosition.y);
    float lamp = max(dot(normal, toLamp(vPosition)), 0.0) * (0.35 + lampPool(vPosition)) * exposed;
    float room = 0.2 + 0.14 * normal.y + 0.22 * facing * facing;
    vec3 diffuse = albedo * (kLampColor * lamp + kRoomColor * room) * (1.0 - 0.4 * _Metal);

    vec3 mirror = mirrored(vPosition, reflect(-view, normal), _Blur) * (0.3 + 0.7 * exposed);
    vec3 reflectance = mix(fresnel(facing) * vec3(0.55, 0.44, 0.34), albedo * 0.3, _Metal);
    oColor = vec4(toneMap(diffuse + mirror * reflectance * _Gloss), 1.0);
}
#endif
