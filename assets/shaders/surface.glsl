// The vertex stage of a surface that is shaded pixel by pixel.
#include "common.glsl"

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vPosition = worldPosition();
    vNormal = worldNormal();
    vUv = aUv;
    vColor = aColor * _Color;
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
#endif
