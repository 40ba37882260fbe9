/*
 * Computes a box's corners from its size and formats its bounds as text.
 */
#include "effects/box3.hpp"

namespace snooker {
namespace {

std::string toText(Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

}  // namespace

void Box3::SetSize(Vec3 size) {
    center = kZero;
    max = size / 2.0F;
    min = -max;
    for (int i = 0; Vec3 & corner : verts) corner = GetVert({min, max}, i++);
}

std::string Box3::ToString() const {
    return "cen " + toText(center) + " min " + toText(min) + " max " + toText(max);
}

Vec3 Box3::GetVert(const Bounds& bounds, int i) {
    if (i < 0 || i > 7) return bounds.min;
    // A set bit picks the least: 5 has bits 1 and 4, so x and y are least and z is greatest.
    return glm::mix(bounds.max, bounds.min, glm::bvec3(i & 1, i & 4, i & 2));
}

}  // namespace snooker
