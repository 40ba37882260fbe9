// The light at the table: three lamps in a row under the canopy, and the dim room round them. The
// measures in capitals are defined by the code that builds the table.

const vec3 kLampColor = vec3(1.0, 0.96, 0.88);
const vec3 kRoomColor = vec3(1.0, 0.78, 0.58);

vec3 toLamp(vec3 position) {
    vec3 offset = LAMP_CENTER - position;
    offset.x *= 0.45;  // The nearest of the three counts most.
    return normalize(offset + LAMP_LEAN);
}

// The pool of light: 1 in the middle of the bed, and about half in its corners.
float lampPool(vec3 position) {
    vec2 across = (position.xz - LAMP_CENTER.xz) / HALF_BED;
    float spread = 1.0 + dot(across * across, vec2(0.3, 0.24));
    return 1.0 / (spread * spread);
}

// What a mirror at `position` shows along `ray`, blurred over that many radians.
vec3 mirrored(vec3 position, vec3 ray, float blur) {
    const vec2 halfLamp = vec2(0.2, 0.17);
    float height = LAMP_CENTER.y - position.y;
    float rise = max(ray.y, 0.02);
    vec2 hit = (position.xz - LAMP_CENTER.xz - LAMP_LEAN.xz) / height + ray.xz / rise;
    float spacing = LAMP_SPACING / height;
    vec2 fromLamp = abs(vec2(min(abs(hit.x), abs(abs(hit.x) - spacing)), hit.y));

    float soft = blur / max(rise, 0.35);
    vec2 inside = 1.0 - smoothstep(halfLamp - soft, halfLamp + soft, fromLamp);
    float lamp = inside.x * inside.y * 34.0 / (1.0 + 22.0 * soft * soft);
    float room = 0.04 + 0.5 * smoothstep(-0.05, 0.25, ray.y) * (1.0 - smoothstep(0.25, 0.8, ray.y));
    return kLampColor * lamp + kRoomColor * room;
}

float fresnel(float facing) {
    float grazing = 1.0 - clamp(facing, 0.0, 1.0);
    return 0.04 + 0.5 * grazing * grazing * grazing * grazing;
}
