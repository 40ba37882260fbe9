// A polished ball. The mesh is a square that faces the camera, and each pixel finds its own point
// on the sphere, so the ball is round and smooth at any size for two triangles.
#include "common.glsl"
#include "club.glsl"

VARYING vec3 vPosition;
flat VARYING vec3 vCloth;

vec3 center() { return uModel[3].xyz; }
float radius() { return length(uModel[0].xyz); }

#ifdef VERTEX
uniform sampler2D _Cloth;

void main() {
    vec3 view = toEye(center());
    vec3 right = normalize(cross(view, abs(view.y) < 0.9 ? vec3(0, 1, 0) : vec3(0, 0, 1)));
    vec3 up = cross(right, view);
    // From close by, the outline is wider than the ball's middle.
    float nearness = uEye.w * radius() / distance(uEye.xyz, center());
    float reach = 1.2 * radius() * inversesqrt(max(1.0 - nearness * nearness, 0.05));
    vPosition = center() + (right * aPosition.x + up * aPosition.z) * reach;
    vCloth = toLinear(textureLod(_Cloth, vec2(0.5), 16.0).rgb);
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
#else
const float kPi = 3.14159265;

// `pixel` is a pixel's size in radii. The level is chosen by hand, as u jumps at the seam.
vec3 skinAt(vec3 normal, float pixel) {
    vec3 local = normalize(mat3(uWorldToModel) * normal);
    vec2 uv = vec2(fract(atan(-local.x, local.z) / (2.0 * kPi)), acos(clamp(local.y, -1.0, 1.0)) / kPi);
    float level = log2(pixel * float(textureSize(_MainTex, 0).y) / kPi);
    vec4 texel = textureLod(_MainTex, uv, level);
    return (texel.rgb + 1.0 - texel.a) * _Color.rgb;
}

void main() {
    vec3 view = toEye(vPosition);
    vec3 offset = (vPosition - center()) / radius();
    float pixel = length(dFdx(offset));
    vec3 across = offset - view * dot(offset, view);
    float coverage = clamp((1.0 - length(across)) / pixel + 0.5, 0.0, 1.0);
    if (coverage < 0.02) discard;

    float facing = sqrt(max(1.0 - dot(across, across), 0.5 * pixel));
    vec3 normal = normalize(across + view * facing);
    vec3 position = center() + normal * radius();
    vec4 clip = uViewProjection * vec4(position, 1.0);
    gl_FragDepth = 0.5 + 0.5 * clip.z / clip.w;

    // Resin lets light in, so it reaches a little way round the ball.
    float pool = 0.72 + 0.36 * lampPool(center());
    float lit = clamp((dot(normal, toLamp(center())) + 0.3) / 1.3, 0.0, 1.0);
    float overShadow = smoothstep(-1.0, -0.35, normal.y);
    vec3 bounce = (vCloth + 0.09) * (0.5 - 0.5 * normal.y) * overShadow;
    vec3 diffuse = kLampColor * lit * (0.45 + 0.6 * lit) + bounce + 0.02;
    // The room lights the side that a low camera sees.
    diffuse += facing * facing * (0.1 + 0.3 * (1.0 - view.y));

    vec3 ray = reflect(-view, normal);
    vec3 below = vCloth * smoothstep(-1.0, -0.6, ray.y);
    vec3 mirror = mix(below, mirrored(position, ray, 0.025 + pixel * (1.5 + 30.0 * pixel)),
                      smoothstep(-0.04 - pixel, 0.04 + pixel, ray.y));

    // On a ball a few pixels wide the lamps' images melt into one bright spot.
    float spot = max(dot(ray, toLamp(center() + vec3(9.0, 0.0, -9.0))), 0.0);
    float gleam = pow(spot, 16.0) * mix(0.03, 0.75, smoothstep(0.03, 0.13, pixel));

    vec3 light = toLinear(skinAt(normal, pixel)) * diffuse + mirror * fresnel(facing) + gleam;
    float inPocket = smoothstep(BED_HEIGHT - 2.6, BED_HEIGHT + 0.2, center().y);
    oColor = vec4(toneMap(light * pool * inPocket * inPocket), 1.0) * coverage;
}
#endif
