/*
 * Handles balls that enter the trigger volumes of a pocket. The mouth plays a sound, frees the
 * ball's height and rotation, draws it inward and pushes it down, once after a short delay and
 * again on each stay message. The net counts reds and later hides the surplus.
 */
#include "table/pocket_triggers.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "shared/balls.hpp"
#include "shared/sound.hpp"
#include "table/ball_physics.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr float kHardDropSpeed = 15;
constexpr float kHardDropVolume = 2;
constexpr float kDrawnIn = 0.9F;
constexpr float kPushDelay = 0.01F;
constexpr int kRedsInSight = 2;
constexpr float kSecondsInSight = 3;

Body* ballOf(const Collider& collider) {
    const std::string& tag = collider.object().tag;
    return tag == tags::kBall || tag == tags::kCueBall ? collider.body() : nullptr;
}

void pushDown(Body* ball) {
    // Kinematic bodies are left alone, and the test is made anew at each push, also after the
    // delay.
    if (ball != nullptr && !ball->isKinematic()) ball->setVelocity(-kUp * kPocketSpeed);
}

}  // namespace

void _BallReceiveTrigger::onTriggerEnter(Collider& other) {
    Body* ball = ballOf(other);
    if (ball == nullptr) return;
    if (ball->speed() <= kHardDropSpeed) {
        playEffect(softPocket);
    } else {
        playEffect(hardPocket, kHardDropVolume);
    }
    if (!ball->isKinematic()) {
        ball->freezeHeight = false;
        ball->freezeRotation = false;
    }
    ball->object().setPosition(lerp(ball->object().position(), object().position(), kDrawnIn));
    after(kPushDelay, [dropping = Ref<Body>(ball)] { pushDown(dropping.get()); });
}

void _BallReceiveTrigger::onTriggerStay(Collider& other) {
    pushDown(ballOf(other));
}

void _PushToPocket::onTriggerEnter(Collider& other) {
    // The order matters: the counter goes up only for reds, once for each entry. The third entry
    // is the first to get past this line.
    if (!isRed(ballNumber(other.object().name)) || ++ballCounter <= kRedsInSight) return;
    after(kSecondsInSight, [red = Ref<Collider>(other)] {
        red->object().get<Visual>().setEnabled(false);
        red->body()->setKinematic(true);
        red->isTrigger = true;
    });
}

}  // namespace snooker
