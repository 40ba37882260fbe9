// A ball of glass that marks where a real one will be: clearest in the middle.
#include "surface.glsl"

#ifdef FRAGMENT
void main() {
    float rim = 1.0 - max(dot(normalize(vNormal), toEye(vPosition)), 0.0);
    float middle = vColor.a * (0.4 + 0.6 * vColor.a);
    oColor = vec4(vColor.rgb, 1.0) * mix(middle, min(2.6 * vColor.a, 1.0), rim * rim);
}
#endif
