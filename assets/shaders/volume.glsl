// Fog in a BOX, a CONE or a SPHERE. It is drawn on the back faces of a box round the shape, and
// gathers the fog along each ray up to the nearest solid thing.
#include "common.glsl"

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * vec4(worldPosition(), 1.0);
}
#else
uniform sampler2D uSceneDepth;
uniform vec4 _TextureData;  // The texture's drift, and its repeats in a unit.
uniform float _Visibility;

// Each shape tells between which distances a ray is inside it, and its density at a point.

#if defined(BOX)
uniform vec4 _BoxMin;
uniform vec4 _BoxMax;

vec2 crossing(vec3 origin, vec3 ray) {
    vec3 a = (_BoxMin.xyz - origin) / ray;
    vec3 b = (_BoxMax.xyz - origin) / ray;
    vec3 enter = min(a, b);
    vec3 leave = max(a, b);
    return vec2(max(enter.x, max(enter.y, enter.z)), min(leave.x, min(leave.y, leave.z)));
}

float density(vec3 point) { return 1.0; }

#elif defined(SPHERE)
uniform float _RadiusSqr;

vec2 crossing(vec3 origin, vec3 ray) {
    float b = dot(origin, ray);
    return -b + vec2(-1.0, 1.0) * sqrt(max(b * b - dot(origin, origin) + _RadiusSqr, 0.0));
}

float density(vec3 point) { return 1.5 * (1.0 - dot(point, point) / _RadiusSqr); }

#elif defined(CONE)
uniform vec4 _ConeData;  // The base's radius, the height, the start offset, the angle's cosine.

vec2 crossing(vec3 origin, vec3 ray) {
    vec2 ends = (-_ConeData.zy - origin.y) / ray.y;
    float slope = _ConeData.x / _ConeData.y;
    vec3 metric = vec3(1.0, -slope * slope, 1.0);
    float a = dot(ray * metric, ray);
    float b = dot(origin * metric, ray);
    float root = sqrt(max(b * b - a * dot(origin * metric, origin), 0.0)) / abs(a);
    vec2 sides = -b / a + vec2(-root, root);
    // A ray steeper than the cone's side is inside from where it enters, and for ever after.
    if (a < 0.0) sides = ray.y < 0.0 ? vec2(sides.y, 1e6) : vec2(-1e6, sides.x);
    return vec2(max(sides.x, min(ends.x, ends.y)), min(sides.y, max(ends.x, ends.y)));
}

float density(vec3 point) {
    float down = max(-point.y / _ConeData.y, 1e-3);
    float outward = length(point.xz) / (_ConeData.x * down);
    float edge = 1.0 - smoothstep(0.5 * _ConeData.w, 1.0, outward);
    return edge * (1.0 - 0.5 * down) / (0.15 + down);
}
#endif

vec3 pointAtDepth(float depth) {
    vec2 place = 2.0 * (gl_FragCoord.xy - uViewport.xy) / uViewport.zw - 1.0;
    vec4 world = uClipToWorld * vec4(place, 2.0 * depth - 1.0, 1.0);
    return (uWorldToModel * vec4(world.xyz / world.w, 1.0)).xyz;
}

// Two slanted slices of the flat texture stand in for a solid one.
float wisps(vec3 point) {
    vec3 p = (point + _TextureData.xyz * uTime) * _TextureData.w;
    return textureLod(_MainTex, p.xy + 0.4 * p.z, 0.0).r * textureLod(_MainTex, p.zx + 0.3 * p.y, 0.0).r;
}

void main() {
    const float kSteps = 8.0;
    vec3 origin = pointAtDepth(0.0);
    vec3 toSolid = pointAtDepth(texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r) - origin;
    vec3 ray = normalize(toSolid);
    vec2 inside = clamp(crossing(origin, ray), 0.0, length(toSolid));
    float stride = max(inside.y - inside.x, 0.0) / kSteps;

    float fog = 0.0;
    for (float i = 0.5; i < kSteps; ++i) {
        vec3 point = origin + ray * (inside.x + i * stride);
        fog += max(density(point), 0.0) * wisps(point) * stride;
    }
    oColor = vec4(_Color.rgb, 1.0) * _Color.a * (1.0 - exp(-fog / _Visibility));
}
#endif
