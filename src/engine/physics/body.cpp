/*
 * Gathers what game code asks of a rigid body until the solver takes it up. Forces and torques
 * become changes of velocity and spin at once, and add up in the pending fields, while setVelocity
 * acts directly.
 */
#include "engine/physics/body.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

void Body::setKinematic(bool kinematic) {
    // Counted before any check, so a refused call counts as well.
    ++pushes_;
    kinematic_ = kinematic;
    if (kinematic_) sleep();
}

void Body::setVelocity(Vec3 velocity) {
    ++pushes_;
    if (accepts(velocity, "velocity")) velocity_ = velocity;
}

void Body::sleep() {
    ++pushes_;
    velocity_ = angularVelocity_ = pendingVelocity_ = pendingSpin_ = kZero;
}

void Body::addForce(Vec3 force, ForceMode mode) {
    ++pushes_;
    const Vec3 change = force * changePerUnit(mode);
    if (accepts(change, "force")) pendingVelocity_ += change;
}

void Body::addTorque(Vec3 torque, ForceMode mode) {
    ++pushes_;
    const auto* sphere = object().find<SphereCollider>();
    const float radius = sphere != nullptr ? static_cast<float>(sphere->shape().rounding()) : 1;
    // A radius of 0.5 gives 0.4 * 0.25 = 0.1, so the spin changes ten times as much as the torque
    // alone would say.
    const Vec3 change = torque * changePerUnit(mode) / (kSphereInertia * radius * radius);
    if (accepts(change, "torque")) pendingSpin_ += change;
}

float Body::changePerUnit(ForceMode mode) const {
    if (mode == ForceMode::Acceleration) return kStepSeconds;
    return (mode == ForceMode::Force ? kStepSeconds : 1) * inverseMass();
}

bool Body::accepts(Vec3 value, const char* what) const {
    // Its square must be finite too, or its length would not be.
    if (std::isfinite(squaredLength(value))) return !kinematic_;
    logError("\"{}\" was given a {} that is not finite", object().name, what);
    return false;
}

}  // namespace engine
