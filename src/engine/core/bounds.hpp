// An upright box around something.
#pragma once

#include "engine/core/math.hpp"

namespace engine {

struct Bounds {
    Vec3 min = kZero;
    Vec3 max = kZero;

    [[nodiscard]] Vec3 center() const { return (min + max) / 2.0F; }
    [[nodiscard]] Vec3 extents() const { return (max - min) / 2.0F; }

    /// Holds a sphere on its way between two points.
    static Bounds around(Vec3 from, Vec3 to, float radius) {
        return {glm::min(from, to) - radius, glm::max(from, to) + radius};
    }
    [[nodiscard]] bool overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z &&
               max.z >= other.min.z && min.y <= other.max.y && max.y >= other.min.y;
    }
};

}  // namespace engine
