// The cloth on bed and cushions: the weave, the pool of light, the cushions' shade and the markings.
#include "common.glsl"
#include "club.glsl"

VARYING vec3 vPosition;
VARYING vec2 vUv;
VARYING float vLight;

#ifdef VERTEX
void main() {
    vPosition = worldPosition();
    vUv = aUv;
    float facing = 0.5 + 0.5 * dot(worldNormal(), toLamp(vec3(LAMP_CENTER.x, 0.0, LAMP_CENTER.z)));
    vLight = aColor.r * aColor.r * (0.17 + facing * facing);
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
#else
float distanceToCushion(vec2 p) {
    p = abs(p);
    vec2 wood = HALF_BED + CUSHION_DEPTH;
    vec2 side = p - vec2(clamp(p.x, CUSHION_ENDS.x, CUSHION_ENDS.y), wood.y);
    vec2 end = p - vec2(wood.x, min(p.y, CUSHION_ENDS.z));
    return sqrt(min(dot(side, side), dot(end, end))) - CUSHION_DEPTH;
}

// The share of a pixel that a chalk line covers, `offset` from its middle.
float chalk(float offset, float pixel, float halfWidth) {
    return (clamp(offset + pixel, -halfWidth, halfWidth) -
            clamp(offset - pixel, -halfWidth, halfWidth)) / (2.0 * pixel);
}

float markings(vec2 p) {
    const float halfLine = 0.035;
    vec4 slopes = vec4(dFdx(p), dFdy(p));
    vec2 pixel = 0.6 * (abs(slopes.xy) + abs(slopes.zw)) + 1e-4;
    vec2 fromDee = p - vec2(SPOTS.x, 0.0);
    float radius = length(fromDee) + 1e-4;
    float acrossArc = 0.6 * (abs(dot(slopes.xy, fromDee)) + abs(dot(slopes.zw, fromDee))) / radius;
    float dee = chalk(radius - DEE_RADIUS, acrossArc + 1e-4, halfLine) * step(fromDee.x, 0.0);

    vec4 toSpots = abs(p.x - SPOTS);
    float toSpot = min(min(toSpots.x, toSpots.y), min(toSpots.z, toSpots.w));
    float spot = chalk(toSpot, pixel.x, 0.07) * chalk(p.y, pixel.y, 0.07);
    return max(max(chalk(fromDee.x, pixel.x, halfLine), dee), spot);
}

void main() {
    vec3 albedo = toLinear(texture(_MainTex, vUv).rgb);
    // At the edge of a sliver, a multisampled pixel gets a value from far outside the triangle.
    float light = clamp(vLight, 0.0, 1.5) * lampPool(vPosition);

    vec2 p = vPosition.xz - LAMP_CENTER.xz;
    float onBed = step(abs(vPosition.y - BED_HEIGHT), 0.002);
    albedo = mix(albedo, vec3(0.75), 0.6 * onBed * markings(p));
    float clearance = distanceToCushion(p);
    float shade = 0.56 * (1.0 - smoothstep(-0.2, 0.32, clearance)) +
                  0.16 * (1.0 - smoothstep(0.0, 1.6, clearance));
    light *= 1.0 - onBed * shade;
    oColor = vec4(sqrt(albedo * kLampColor * light), 1.0);
}
#endif
