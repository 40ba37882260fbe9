// What the cue ball and the object balls have in common: presets, heights and contact sounds.
#pragma once

#include "engine/physics/body.hpp"
#include "shared/game.hpp"

namespace snooker {

/// Of the centre of a ball on the cloth.
inline constexpr float kBallHeight = 2;
/// Of the guide's lines and markers, just over the cloth.
inline constexpr float kLineHeight = 1.6F;
/// How fast a pocket takes a ball.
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

inline float impactVolume(const Body& body) {
    return clamp01(body.speed() * 0.01F);
}
inline float cushionVolume(const Body& body) {
    return body.speed() * 0.02F;
}

}  // namespace snooker
