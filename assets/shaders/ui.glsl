// Widgets, in sRGB with premultiplied alpha. Variants: PICTURE, GLYPH, SHAPE (a rounded rectangle
// with a border or a soft edge) and RADIAL (its gradient).

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec2 vUv;
VARYING vec4 vColor;
#ifdef SHAPE
VARYING vec2 vLocal;
flat VARYING float vSoftness;
flat VARYING vec4 vShape;  // Half width, half height, corner radius, border width.
flat VARYING vec4 vBorder;
flat VARYING vec4 vOuterColor;
#endif

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aBorder;
layout(location = 6) in vec4 aOuterColor;
uniform vec2 uPixels;

void main() {
    vUv = aUv;
    vColor = aColor;
#ifdef SHAPE
    vLocal = aLocal.xy;
    vSoftness = aLocal.z;
    vShape = aShape;
    vBorder = aBorder;
    vOuterColor = aOuterColor;
#endif
    gl_Position = vec4(aPosition / uPixels * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D uTexture;
out vec4 outColor;

void main() {
    vec4 color = vColor;
#ifdef RADIAL
    color = mix(color, vOuterColor, smoothstep(0.0, 1.0, length(vUv)));
    // A little noise hides the bands of a wide, dark gradient.
    float noise = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.00583715))));
    color.rgb += (noise - 0.5) / 255.0 * color.a;
#endif
#ifdef PICTURE
    color *= texture(uTexture, vUv);
#endif
#ifdef GLYPH
    color *= texture(uTexture, vUv).r;
#endif
#ifdef SHAPE
    vec2 corner = abs(vLocal) - vShape.xy + vShape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    vec4 border = vBorder * clamp(outside + vShape.w + 0.5, 0.0, min(vShape.w, 1.0));
    color = border + color * (1.0 - border.a);
    color *= smoothstep(0.0, 1.0, 0.5 - outside / vSoftness);
#endif
    outColor = color;
}
#endif
