/*
 * Applies forces and torques to a ball's body from keys, presses and sliders, and logs the stages
 * of its motion. Input is read in onFrame, while the velocity watcher runs in onStep. In _Ptest
 * the sliders set the fields in onGui, and onFrame turns some of those fields into torque.
 */
#include "devtests/ball_forces.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/gui.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

void addOwnTorque(const Object& ball, Vec3 torque) {
    // Turns the torque from the ball's axes to the world's, so that the spin follows the ball as
    // it rolls.
    ball.get<Body>().addTorque(ball.rotation() * torque);
}

}  // namespace

void _BALLFORCE::onFrame() {
    constexpr float kPush = 5000;
    if (!input().key("u").began) return;
    auto& body = object().get<Body>();
    body.addForce(directionArrow->forward() * kPush);
    // Undoes the catch in onTriggerExit, which switches gravity off.
    body.useGravity = true;
}

void _BALLFORCE::onTriggerExit(Collider& other) {
    logInfo("Collide here...");
    if (other.object().tag != tags::kDee) return;
    auto& body = object().get<Body>();
    body.setVelocity(kZero);
    body.useGravity = false;
    object().setParent(&other.object());
}

void _WhiteBall_demo::onFrame() {
    constexpr float kPush = 8000;
    if (input().pointer().began) object().get<Body>().addForce(stickPos->forward() * kPush);
}

void _DemoSpin::onFrame() {
    constexpr float kTorque = 100;
    for (const auto& [key, axis] :
         {std::pair{"w", kUp}, {"s", -kUp}, {"a", -kRight}, {"d", kRight}}) {
        // Keys add up: W and S held together cancel out.
        if (input().key(key).held) addOwnTorque(object(), axis * kTorque);
    }
}

// Goes one stage forward at most in each step, and never back: a ball that speeds up again while
// slowing stays in that stage. A speed of exactly 0.5 changes nothing. Sleeping is the last stage,
// and needs both speeds to be exactly 0.
void _BallVelocityMonitor::onStep() {
    using enum BallStates;
    constexpr float kRollingSpeed = 0.5F;
    const auto& body = object().get<Body>();
    if (myState == starting && body.speed() > kRollingSpeed) {
        enter(rolling, "rolling");
    } else if (myState == rolling && body.speed() < kRollingSpeed) {
        enter(slowing, "slowing");
    } else if (myState == slowing && body.speed() == 0 && body.angularSpeed() == 0) {
        enter(sleeping, "sleeping");
    }
}

void _BallVelocityMonitor::enter(BallStates state, std::string_view name) {
    myState = state;
    logInfo("{}", name);
}

void _Ptest::onFrame() {
    constexpr float kSpinTorque = 10;
    // Independent of the side torque, so both can act in the same frame.
    if (isSpin) addOwnTorque(object(), -kUp * kSpinTorque);
    if (isLeft || isRight) object().get<Body>().addTorque({X, Y, Z});
}

void _Ptest::onGui() {
    constexpr float kForcePerStep = 100;
    gui::label("Swerve Direction " + log, Rect{25, 2, 300, 20});
    vSliderValue = gui::slider(vSliderValue, 100, 0, Rect{25, 20, 200, 10});
    readDirection();
    gui::label(fmt::format("Adjust Force :{}", force), Rect{25, 60, 300, 20});
    posSlidery = gui::slider(posSlidery, 50, 0, Rect{25, 80, 200, 10});
    // At the starting 35 this gives 3500. The label above is drawn first, so it shows the force of
    // the call before.
    force = posSlidery * kForcePerStep;
}

void _Ptest::readDirection() {
    constexpr float kCenter = 50;
    if (vSliderValue == kCenter) {
        log = "Center";
        // The centre leaves Z and ypos as the last side set them.
        return;
    }
    // At 75 this gives 9250, and ypos becomes -0.75. At 25 it gives 9750, and ypos becomes 50 / 25
    // / 10 = 0.2.
    Z = 10000 - 10 * vSliderValue;
    if (vSliderValue > kCenter) {
        log = "<< Left";
        ypos = -0.5F * vSliderValue / kCenter;
    } else {
        log = "Right >>";
        // The test for above 0 keeps the slider's right end from dividing by zero.
        if (ypos < 2 && vSliderValue > 0) ypos = kCenter / vSliderValue / 10;
    }
}

void _Ptest::onContact(const Contact& contact) {
    if (contact.other.object().tag == kDeadBallTag) isLeft = isRight = false;
}

}  // namespace snooker
