// A colour and a texture as they are. Light that is baked into the vertex colours comes this way.
#include "common.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vec4 color = aColor * _Color;
    vUv = aUv;
    vColor = vec4(color.rgb * color.a, color.a);
    gl_Position = uViewProjection * vec4(worldPosition(), 1.0);
}
#else
void main() {
    oColor = texture(_MainTex, vUv) * vColor;
}
#endif
