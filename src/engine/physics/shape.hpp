// The geometry under the physics: convex shapes, and spheres swept against them.
#pragma once

#include "engine/core/bounds.hpp"
#include "engine/core/math.hpp"

#include <optional>

namespace engine {

/// The physics computes in double precision, so that a thin cut far from the origin stays exact.
using Point = glm::dvec3;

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
    /// The sphere round the bounds, for a quick test that a cast passes far from it.
    [[nodiscard]] Point boundsCenter() const { return boundsCenter_; }
    [[nodiscard]] float boundsRadius() const { return boundsRadius_; }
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
    Point boundsCenter_{0};
    float boundsRadius_ = 0;
};

}  // namespace engine
