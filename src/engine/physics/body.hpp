// A rigid body: a sphere that the physics moves.
#pragma once

#include "engine/core/listed.hpp"
#include "engine/core/math.hpp"

namespace engine {

enum class ForceMode {
    Force,         ///< For one step: dv = F / mass * dt.
    Acceleration,  ///< For one step: dv = F * dt.
    Impulse,       ///< dv = F / mass.
};

/// Moves its object, and takes its shape from the object's SphereCollider. Its position is the
/// object's: set that to put it somewhere else. A vector that is not finite is refused with an
/// error in the log.
class Body : public Listed<Body> {
public:
    float mass = 1;
    float drag = 0;  ///< v *= 1 - drag * dt
    float angularDrag = 0.05F;
    float maxAngularSpeed = 7;  ///< Radians a second.
    /// Faster than `skidSpeed` it skids, and a Floor slows it by this much more, in units/s^2.
    float skidFriction = 0;
    float skidSpeed = 0;
    bool useGravity = true;
    bool freezeHeight = false;
    bool freezeRotation = false;
    /// Of two bodies that touch, the one with the lower number hears of it first.
    int contactOrder = 0;

    /// A kinematic body stays where it is put, has no velocity and is a wall to the others. It
    /// still enters triggers.
    [[nodiscard]] bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    [[nodiscard]] Vec3 velocity() const { return velocity_; }
    [[nodiscard]] float speed() const { return glm::length(velocity_); }
    void setVelocity(Vec3 velocity);
    /// Radians a second. Spin turns the object; it does not bend the path.
    [[nodiscard]] Vec3 angularVelocity() const { return angularVelocity_; }
    [[nodiscard]] float angularSpeed() const { return glm::length(angularVelocity_); }
    /// Stops it, and forgets the forces of the coming step.
    void sleep();

    // Forces act in the coming solve.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class Solver;

    /// A solid sphere's moment of inertia, in mass x radius^2.
    static constexpr float kSphereInertia = 0.4F;
    static constexpr float kLeastMass = 1e-7F;

    [[nodiscard]] float inverseMass() const { return 1 / std::max(mass, kLeastMass); }
    [[nodiscard]] bool accepts(Vec3 value, const char* what) const;
    [[nodiscard]] float changePerUnit(ForceMode mode) const;

    Vec3 velocity_ = kZero;
    Vec3 angularVelocity_ = kZero;
    Vec3 pendingVelocity_ = kZero;
    Vec3 pendingSpin_ = kZero;
    bool kinematic_ = false;
    /// Counts the calls above that may have set it moving, so the solver sees that one came.
    std::uint32_t pushes_ = 0;
};

}  // namespace engine
