#include "engine/physics/shape.hpp"

namespace engine {
namespace {

/// A gap this small counts as touching.
constexpr double kTouching = 1e-7;
/// A sweep converges in a few rounds unless it grazes the shape, and then either answer will do.
constexpr int kMaxSweepRounds = 48;

/// From how far a point lies beyond each of three pairs of faces at right angles, and their
/// normals.
Separation fromFaces(Point beyond, const glm::dmat3& normals) {
    const Point outside = glm::max(beyond, 0.0);
    if (const double distance = glm::length(outside); distance > 0) {
        return {distance, normals * (outside / distance)};
    }
    int nearest = beyond.x >= beyond.y ? 0 : 1;
    if (beyond.z > beyond[nearest]) nearest = 2;
    return {beyond[nearest], normals[nearest]};
}

double side(double value) {
    return value < 0 ? -1 : 1;
}

Separation fromBox(Point p, Point half) {
    return fromFaces(glm::abs(p) - half,
                     {Point(side(p.x), 0, 0), Point(0, side(p.y), 0), Point(0, 0, side(p.z))});
}

Separation fromDisc(Point p, double radius) {
    const double distance = std::sqrt(p.x * p.x + p.z * p.z);
    return {distance - radius, distance > 0 ? Point(p.x, 0, p.z) / distance : Point(1, 0, 0)};
}

Separation fromHalfDisc(Point p, double radius) {
    if (p.z > 0) {
        const Point offset(p.x - std::clamp(p.x, -radius, radius), 0, p.z);
        return {glm::length(offset), glm::normalize(offset)};
    }
    const Separation round = fromDisc(p, radius);
    return round.distance > p.z ? round : Separation{p.z, {0, 0, 1}};
}

/// From a flat outline that is drawn out along y.
Separation fromPrism(const Separation& outline, Point p, double halfHeight) {
    constexpr double kNoThirdFace = -1e30;
    return fromFaces({outline.distance, std::abs(p.y) - halfHeight, kNoThirdFace},
                     {outline.normal, Point(0, side(p.y), 0), Point(0)});
}

}  // namespace

Shape::Shape(Kind kind, Vec3 center, Quat rotation, Vec3 halfSize, float rounding)
    : kind_(kind),
      center_(center),
      axes_(glm::mat3_cast(glm::normalize(glm::dquat(rotation)))),
      halfSize_(halfSize),
      rounding_(rounding) {
    constexpr double kMargin = 1e-3;  // Covers the rounding of the bounds to float.
    Point extent(rounding_ + kMargin);
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(axes_[axis]) * halfSize_[axis];
    bounds_ = {Vec3(center_ - extent), Vec3(center_ + extent)};
    boundsCenter_ = Point(bounds_.min + bounds_.max) / 2.0;
    boundsRadius_ = glm::distance(bounds_.min, bounds_.max) / 2;
}

Shape Shape::roundedBox(Vec3 center, Quat rotation, Vec3 halfSize, float rounding) {
    return {Kind::Box, center, rotation, halfSize, rounding};
}

Shape Shape::cylinder(Vec3 center, Quat rotation, float radius, float halfHeight,
                      bool backHalfOnly) {
    return {backHalfOnly ? Kind::HalfCylinder : Kind::Cylinder, center, rotation,
            Vec3(radius, halfHeight, radius), 0};
}

Separation Shape::separation(Point point) const {
    const Point p = (point - center_) * axes_;
    Separation local{};
    switch (kind_) {
        case Kind::Box: local = fromBox(p, halfSize_); break;
        case Kind::Cylinder: local = fromPrism(fromDisc(p, halfSize_.x), p, halfSize_.y); break;
        case Kind::HalfCylinder:
            local = fromPrism(fromHalfDisc(p, halfSize_.x), p, halfSize_.y);
            break;
    }
    return {local.distance - rounding_, axes_ * local.normal};
}

// The distance to a convex shape is a convex function along a line. Newton's method from the near
// side therefore never overshoots: it is exact on a face at once, and on a curve in a few rounds.
std::optional<Impact> Shape::sweep(Point from, Point direction, double radius, double reach) const {
    double travelled = 0;
    for (int round = 0; round < kMaxSweepRounds; ++round) {
        const auto [distance, normal] = separation(from + direction * travelled);
        const double closing = -glm::dot(normal, direction);
        if (closing <= 0) return std::nullopt;
        const double gap = distance - radius;
        if (gap <= kTouching) return Impact{travelled, normal};
        // Stopping just short keeps a ray outside, where the normal is that of the face it meets.
        travelled += (gap - kTouching / 2) / closing;
        if (travelled > reach) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace engine
