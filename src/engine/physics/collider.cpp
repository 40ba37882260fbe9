/*
 * Builds a world-space Shape for each kind of collider from its object's position, rotation and
 * scale, and stamps it with the pose version so that shape() rebuilds it only after that version
 * changes.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/object.hpp"
#include "engine/physics/body.hpp"

namespace engine {

Body* Collider::body() const {
    return object().find<Body>();
}

void Collider::updateShape() const {
    shape_ = makeShape();
    shapeVersion_ = object().poseVersion();
}

Shape SphereCollider::makeShape() const {
    const Vec3 scale = glm::abs(object().scale());
    // A rounded box has one rounding for all directions, so the largest scale sets it.
    return Shape::roundedBox(object().position(), kNoRotation, kZero,
                             radius_ * std::max({scale.x, scale.y, scale.z}));
}

Shape BoxCollider::makeShape() const {
    const Vec3 half = glm::abs(size_ * object().scale()) / 2.0F;
    return Shape::roundedBox(object().position(), object().rotation(), half, 0);
}

Shape CapsuleCollider::makeShape() const {
    const Vec3 scale = glm::abs(object().scale());
    const float radius = radius_ * std::max(scale.x, scale.z);
    // Height 4 and radius 1 at scale 1 leave 4 / 2 - 1 = 1; a height under two radii gives 0, a
    // sphere.
    const float halfAxis = std::max(height_ * scale.y / 2 - radius, 0.0F);
    return Shape::roundedBox(object().position(), object().rotation(), {0, halfAxis, 0}, radius);
}

Shape CylinderCollider::makeShape() const {
    const Vec3 scale = glm::abs(object().scale());
    return Shape::cylinder(object().position(), object().rotation(),
                           radius_ * std::max(scale.x, scale.z), height_ * scale.y / 2,
                           extent_ == Extent::Back);
}

}  // namespace engine
