// Colliders: the shapes that bodies strike, triggers watch and casts find.
#pragma once

#include "engine/core/listed.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/shape.hpp"

namespace engine {

class Body;

/// A shape on an object. It follows the object's position, rotation and scale. Without a Body it
/// stands where it is put. Switch it with setEnabled.
class Collider : public Listed<Collider> {
public:
    /// A trigger stops nothing, and reports overlaps with bodies.
    bool isTrigger = false;
    /// The share of the closing speed that a body keeps. Of two colliders the lower counts.
    float bounciness = 0;

    /// The body on the same object, or null.
    [[nodiscard]] Body* body() const;
    /// Its shape in world space.
    [[nodiscard]] const Shape& shape() const {
        if (shapeVersion_ != object().poseVersion()) updateShape();
        return shape_;
    }

protected:
    [[nodiscard]] virtual Shape makeShape() const = 0;

private:
    void updateShape() const;

    mutable Shape shape_;
    mutable std::uint32_t shapeVersion_ = 0;
};

// Sizes are in the object's own space, about its origin.

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius) : radius_(radius) {}
    /// Before the object's scale.
    [[nodiscard]] float radius() const { return radius_; }

private:
    [[nodiscard]] Shape makeShape() const override;
    float radius_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size) : size_(size) {}

private:
    [[nodiscard]] Shape makeShape() const override;
    Vec3 size_;
};

/// Along the object's y axis; `height` includes the two caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height) : radius_(radius), height_(height) {}

private:
    [[nodiscard]] Shape makeShape() const override;
    float radius_;
    float height_;
};

/// Along the object's y axis.
class CylinderCollider : public Collider {
public:
    /// `Back` keeps only the half behind the object (its z <= 0).
    enum class Extent { Whole, Back };

    CylinderCollider(float radius, float height, Extent extent = Extent::Whole)
        : radius_(radius), height_(height), extent_(extent) {}

private:
    [[nodiscard]] Shape makeShape() const override;
    float radius_;
    float height_;
    Extent extent_;
};

/// What Component::onContact is told.
struct Contact {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< From the other collider toward the one that hears.
    float closingSpeed;
};

}  // namespace engine
