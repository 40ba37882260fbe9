// What the renderer gives every 3D shader, and the way from colours to light and back. A fragment
// shader writes sRGB with its alpha premultiplied.

uniform mat4 uModel;
uniform mat4 uWorldToModel;
uniform mat4 uViewProjection;
uniform mat4 uClipToWorld;
uniform vec4 uEye;       // The camera's position with w = 1, or the way to it with w = 0.
uniform vec4 uViewport;  // Corner and size in pixels.
uniform float uTime;     // Game seconds.

uniform vec4 _Color;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

vec3 worldPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }
vec3 worldNormal() { return normalize(aNormal * mat3(uWorldToModel)); }
#else
#define VARYING in
uniform sampler2D _MainTex;
out vec4 oColor;
#endif

vec3 toEye(vec3 position) { return normalize(uEye.xyz - position * uEye.w); }

// A gamma of 2 stands in for the sRGB curve: it costs one instruction each way.
vec3 toLinear(vec3 color) { return color * color; }

// Leaves all but the brightest light as it is, and rolls that off toward white.
vec3 toneMap(vec3 light) {
    const float knee = 0.7;
    vec3 excess = max(light - knee, 0.0);
    return sqrt(max(min(light, knee) + (1.0 - knee) * excess / (excess + 1.0 - knee), 0.0));
}
