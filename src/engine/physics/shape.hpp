// The geometry under the physics: convex shapes, and spheres swept against them.
#pragma once

#include "engine/core/math.hpp"

#include <optional>

namespace engine {

/// The physics computes in double precision, so that a thin cut far from the origin stays exact.
using Point = glm::dvec3;

/// A box along the world's axes.
struct Bounds {
    Vec3 min = kZero;
    Vec3 max = kZero;

    /// Holds a sphere on its way between two points.
    static Bounds around(Vec3 from, Vec3 to, float radius) {
        return {glm::min(from, to) - radius, glm::max(from, to) + radius};
    }
    [[nodiscard]] bool overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z &&
               max.z >= other.min.z && min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// How a point lies to a shape.
struct Separation {
    double distance;  ///< To the surface; negative inside.
    Point normal;     ///< The way out.
};

struct Impact {
    double distance;  ///< How far the sphere's centre has come.
    Point normal;
};

class Shape {
public:
    Shape() = default;
    /// A box with a skin of thickness `rounding`; a sphere or a capsule when the box is a point or
    /// a line.
    static Shape roundedBox(Vec3 center, Quat rotation, Vec3 halfSize, float rounding);
    static Shape cylinder(Vec3 center, Quat rotation, float radius, float halfHeight,
                          bool backHalfOnly);

    [[nodiscard]] const Bounds& bounds() const { return bounds_; }
    [[nodiscard]] double rounding() const { return rounding_; }
    [[nodiscard]] Separation separation(Point point) const;

    /// Where a sphere that moves along the unit vector `direction` first presses on the shape
    /// within `reach`. One that already touches it and moves further in does so at distance 0.
    [[nodiscard]] std::optional<Impact> sweep(Point from, Point direction, double radius,
                                              double reach) const;

private:
    enum class Kind { Box, Cylinder, HalfCylinder };

    Shape(Kind kind, Vec3 center, Quat rotation, Vec3 halfSize, float rounding);

    Kind kind_ = Kind::Box;
    Point center_{0};
    glm::dmat3 axes_{1};
    Point halfSize_{0};
    double rounding_ = 0;
    Bounds bounds_;
};

}  // namespace engine
