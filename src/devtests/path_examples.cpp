/*
 * Runs an object along a path and draws the path with its switch. While `isMove` is set, each
 * frame raises `percentage` through `advance`, and the GUI pass puts the object at that point. The
 * swerve script starts on the space key and ends in a push; the other is started by `GetShoot` if
 * its switch is on, which it then turns off.
 */
#include "devtests/path_examples.hpp"

#include "engine/physics/body.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/path.hpp"
#include "engine/ui/gui.hpp"
#include "shared/keys.hpp"

namespace snooker {

void PathExample::onGui() {
    toggle = gui::toggle(toggle, "Swerve >" + log, Rect{50, 100, 100, 100});
    if (isMove) putOnPath(object(), path, percentage);
    drawPath(path);
}

bool PathExample::advance(float rate, float end) {
    if (!isMove) return false;
    // The end is tested before the step, so the last step may pass it: at 1.5 a second and 60
    // frames, 0.95 grows to 0.975, and the next frame stops.
    isMove = percentage < end;
    if (isMove) percentage += deltaTime() * rate;
    return !isMove;
}

void _SwerveExample::onFrame() {
    constexpr float kPathEnd = 0.99F;
    if (isTakeShoot) {
        TargetEndpoint->setPosition(GhostBall->position());
        TargetStartPoint->setPosition(object().position());
        TargetCenterPoint->setPosition(centerPoint->position());
    }
    readKeys();
    if (advance(speed, kPathEnd)) object().get<Body>().addForce(kForward * force);
}

void _SwerveExample::readKeys() {
    constexpr float kSpeedStep = 0.5F;
    constexpr float kForceStep = 500;
    constexpr float kLeastSpeed = 1;
    constexpr float kMostSpeed = 3;
    constexpr float kLeastForce = 500;
    constexpr float kMostForce = 3000;
    constexpr float kRearmSeconds = 10;
    // Five presses take speed from 0.5 to 3, and four take force from 1000 to 3000; further ones
    // change nothing.
    if (input().key("up").began) {
        if (speed < kMostSpeed) speed += kSpeedStep;
        if (force < kMostForce) force += kForceStep;
    }
    if (input().key("down").began) {
        if (speed > kLeastSpeed) speed -= kSpeedStep;
        if (force > kLeastForce) force -= kForceStep;
    }
    if (input().key("space").began) {
        isTakeShoot = false;
        isMove = true;
        after(kRearmSeconds, [this] { isTakeShoot = true; });
    }
}

void PutOnPathExample::GetShoot() {
    if (!toggle) return;
    isMove = true;
    toggle = false;
}

void PutOnPathExample::onFrame() {
    constexpr float kRate = 1.5F;
    constexpr float kPathEnd = 0.96F;
    advance(kRate, kPathEnd);
}

void PutOnPathExample::onGui() {
    constexpr int kStoredOn = 2;
    PathExample::onGui();
    store().set(keys::Swerve, toggle ? kStoredOn : 0);
    // The label is already drawn, so this text shows from the next pass.
    log = toggle ? "ON" : "OFF";
}

}  // namespace snooker
