// What the cue ball and the object balls have in common: presets, steering and contact sounds.
#pragma once

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "shared/game.hpp"
#include "shared/keys.hpp"
#include "table/ball_spots.hpp"

namespace snooker {

/// How fast a pocket takes a ball, in units a second.
inline constexpr float kPocketSpeed = 50;
/// The force from which a shot sounds hard: half power with the first cue.
inline constexpr float kHardShotForce = 16200;

/// How a ball runs.
struct BodyPreset {
    float drag;
    float mass;
    float angularDrag;

    void applyTo(Body& body) const {
        body.drag = drag;
        body.mass = mass;
        body.angularDrag = angularDrag;
    }
};

/// How a ball runs on each of the two cloths that a match is set up with.
struct ClothPresets {
    BodyPreset smooth;
    BodyPreset rough;

    /// The preset of the match's cloth.
    void applyTo(Body& body) const {
        (isOn(keys::CURRENT_CLOTH_TYPE) ? rough : smooth).applyTo(body);
    }
};

/// The point that lies `lift` above the bottom of a ball, whose object is scaled by 2.
inline Vec3 underBall(const Object& ball, float lift) {
    return ball.position() - kUp * (2 * ball.get<SphereCollider>().radius() - lift);
}

/// The direction from a body to a point.
inline Vec3 toward(const Body& body, Vec3 point) {
    return normalized(point - body.object().position());
}

/// Sends a body along `direction`, at `factor` times its speed.
inline void redirect(Body& body, Vec3 direction, float factor = 1) {
    body.setVelocity(direction * (body.speed() * factor));
}

/// The nudge that a ball gets from a cushion, on top of its rebound.
inline void pushOffCushion(Body& body, Vec3 contactPoint) {
    body.addForce(-toward(body, contactPoint) * body.speed());
}

/// The volume of a contact sound for each unit a second of a ball's speed.
inline constexpr float kImpactVolumePerSpeed = 0.01F;
inline constexpr float kCushionVolumePerSpeed = 0.02F;

inline float impactVolume(const Body& body) {
    return clamp01(body.speed() * kImpactVolumePerSpeed);
}
inline float cushionVolume(const Body& body) {
    return body.speed() * kCushionVolumePerSpeed;
}

}  // namespace snooker
