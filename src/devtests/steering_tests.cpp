/*
 * Pushes a ball's body toward a target, frame by frame. Both scripts turn a desired velocity into
 * a force in `steer`: the difference from the present velocity, cut to a limit, so the push fades
 * as the body reaches that velocity.
 */
#include "devtests/steering_tests.hpp"

#include "devtests/debug_rays.hpp"
#include "engine/platform/input.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

/// A negative `most` turns a vector that is too long round.
Vec3 clampLength(Vec3 v, float most) {
    return squaredLength(v) > most * most ? normalized(v) * most : v;
}

void steer(Body& body, Vec3 desiredVelocity, float mostForce) {
    body.addForce(clampLength(desiredVelocity - body.velocity(), mostForce));
}

}  // namespace

float SteeringTest::GetStrength() const {
    const auto& body = object().get<Body>();
    // Force 10, mass 2 and drag 1 give 6 times the step.
    return (temp_Force / body.mass + body.drag) * kStepSeconds;
}

void SteeringTest::onFrame() {
    const Vec3 place = object().position();
    if (input().pointer().began) {
        object().get<Body>().addForce(normalized(Temp_Target->position() - place) * temp_Force);
        isShoot = true;
    }
    tempMag = GetStrength();
    showRayAhead(object(), tempMag, lm);
    distx = glm::distance(tp1, place);
    if (isShoot) getError();
}

void SteeringTest::getError() {
    steer(object().get<Body>(), Temp_Target->position() - object().position(), temp_Force);
}

void SteeringTest::onTriggerEnter(Collider& other) {
    if (other.object().tag == tags::kBall) isShoot = false;
}

void _StrengthForce::onFrame() {
    if (!isForce) return;
    const Vec3 way = Temp_Target->position() - object().position();
    if (way.z == 0) return;
    // This scales z to the force: (3, 0, -6) with 12 becomes (-6, 0, 12). The limit of -6 below
    // then turns it back toward the target.
    const Vec3 desired = way * (temp_Force / way.z);
    // A tiny z can overflow the scale, and normalizing an infinite vector would give NaN.
    if (!std::isfinite(squaredLength(desired))) return;

    auto& body = object().get<Body>();
    steer(body, clampLength(desired, way.z), temp_Force);
    body.addForce(normalized(way) * body.speed());
}

}  // namespace snooker
