// The scene's Light components.

const int kLights = 3;
uniform vec4 uLightPlaces[kLights];
uniform vec4 uLightColors[kLights];
uniform vec3 uAmbient;

// The light that reaches a position from light i, and the way to it.
vec3 lightAt(int i, vec3 position, out vec3 toLight) {
    vec3 offset = uLightPlaces[i].xyz - position * uLightPlaces[i].w;
    toLight = normalize(offset);
    return uLightColors[i].rgb / (1.0 + dot(offset, offset) * uLightColors[i].w);
}

float highlight(vec3 normal, vec3 toLight, vec3 view, float sharpness) {
    float facing = max(dot(normal, normalize(toLight + view)), 0.0);
    return pow(facing, sharpness) * smoothstep(0.0, 0.2, dot(normal, toLight));
}
