// An object ball's presets, contacts, removal and respot.
#include "table/ball.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "opponent/computer_player.hpp"
#include "rules/match_flow.hpp"
#include "shared/match_mode.hpp"
#include "shared/sound.hpp"
#include "table/camera_rigs.hpp"
#include "table/cue_ball.hpp"
#include "table/table_layers.hpp"
#include "table/table_messages.hpp"
#include "table/tags.hpp"

#include <utility>

namespace snooker {
namespace {

constexpr ClothPresets kObjectBallCloth{
    .smooth = {.drag = 0.6F, .mass = 0.3F, .angularDrag = 1},
    .rough = {.drag = 1.1F, .mass = 1, .angularDrag = 1.2F},
};
constexpr BodyPreset kPack{.drag = 1, .mass = 1, .angularDrag = 1};
/// The strength of a break below which the pack runs with kPack until the shot ends.
constexpr float kPackPhysicsLimit = 75500;

constexpr float kShadowLift = 0.04F;  ///< Units above the bottom of the ball.
/// In a challenge match the shadows go while the cue ball runs faster than this, in units a second.
constexpr float kShadowlessCueSpeed = 1;
// Twice the speed at which a pocket takes a ball.
constexpr float kDownForceSpeed = 100;  ///< Units a second.
/// From this many calls of CalmDown on, the frame is under way.
constexpr int kCallsUntilInPlay = 2;

/// A colour makes way by this much for a cue ball that is nearer to its spot than the root of...
constexpr Vec3 kMakeWay{1.5F, 0, 0};
constexpr float kCueBallRoomSquared = 1.7F;  ///< ...this.

// The delays of the timed resets, in seconds.
constexpr float kClothResetSeconds = 1;
constexpr float kPhysicsResetSeconds = 2;
constexpr float kRotationResetSeconds = 4;

}  // namespace

const MessageTable& Ball::messages() const {
    static const MessageTable table{{table_messages::CalmDown, &Ball::CalmDown}};
    return table;
}

// The number is read from the object's name once, here, so the object must bear its number by now.
void Ball::onCreate() {
    body_ = object().get<Body>();
    visual_ = object().get<Visual>();
    _count = ballNumber(object().name);
}

// The shadow hangs under ShadowParent and not under the ball, which is why onFrame has to move it
// along.
void Ball::onStart() {
    ai_script = cball->object().get<AIShoot>();
    _shadow = instantiate(shadowPrefab, *ShadowParent).get<Visual>();
    isChallengeMatch_ = isChallengeMatch();
    setClothType();
}

void Ball::onFrame() {
    // Set before the early return below, because the cue ball's speed can change while this ball
    // lies still.
    _shadow->setEnabled(visual_->isEnabled() &&
                        !(isChallengeMatch_ && cball->body().speed() > kShadowlessCueSpeed));
    // The exchange stores the current version and yields the last one; if they are equal the ball
    // has not moved and the shadow stays put.
    if (std::exchange(shadowedPose_, object().poseVersion()) == object().poseVersion()) return;
    _shadow->object().setPosition(underBall(object(), kShadowLift));
}

void Ball::setClothType() {
    kObjectBallCloth.applyTo(*body_);
}

void Ball::setPackPhysics() {
    kPack.applyTo(*body_);
}

// Acts once for each ball. A break at 60000 gives the pack's preset, one at 80000 keeps the preset
// that the ball has. isRedPackBreaked makes the next CalmDown bring back the cloth's preset.
void Ball::takenFirstShot(float force) {
    if (isPackIsBreaked) return;
    body_->freezeRotation = false;
    body_->sleep();
    if (force < kPackPhysicsLimit) setPackPhysics();
    isPackIsBreaked = true;
    isRedPackBreaked = true;
}

void Ball::onContact(const Contact& contact) {
    // A ball that hide() has taken off the table is kinematic, and its contacts count for nothing.
    if (body_->isKinematic()) return;
    const Object& other = contact.other.object();
    if (other.tag == tags::kDownForce) driveIntoPocket(-kUp * kDownForceSpeed);
    // The first contact of any kind clears this flag, not just one with a ball.
    if (gameDef->IsRedBallCollisionOff()) gameDef->setIsRedBallCollisionOff(false);

    if (other.name == kCueBallName) {
        meetCueBall(contact);
    } else if (other.tag == tags::kBall) {
        touchBall();
    } else if (other.tag == tags::kCushion) {
        touchCushion(contact);
    } else if (other.tag == tags::kClampDown) {
        stopDead();
    } else if (other.tag == tags::kGround) {
        hide();
    }
}

// Ends the turn toward a target but leaves a glide running; touchCushion does the reverse. The
// impact is silent until CalmDown has run twice.
void Ball::touchBall() {
    isMoveAITarget = false;
    ++fisrtStrike;
    if (isPocket) {
        stopDead();
    } else if (firstHit >= kCallsUntilInPlay) {
        playEffect(HardImpact, impactVolume(*body_));
    }
}

void Ball::touchCushion(const Contact& contact) {
    isMove = false;
    ++fisrtStrike;
    // The nudge comes before the challenge match returns, so balls leave the cushion alike there
    // and only the sound is left out.
    pushOffCushion(*body_, contact.point);
    if (isChallengeMatch_) return;
    // The strength of the shot picks the clip, while this ball's own speed sets the volume.
    playEffect(cball->getCueStrength() >= kHardShotForce ? CushionHard : CushionSoft,
               cushionVolume(*body_));
}

void Ball::onTriggerEnter(Collider& other) {
    const Object& volume = other.object();
    if (!body_->isKinematic()) {
        if (volume.tag == tags::kPocket || volume.tag == tags::kPocketMarker)
            isMoveAITarget = false;
        if (volume.tag == tags::kPocket) driveIntoPocket(-kUp * kPocketSpeed);
        if (volume.tag == tags::kForcePocket) driveIntoPocket(volume.forward() * kPocketSpeed);
        if (volume.tag == tags::kBottom || volume.name == names::kOuterWall) hide();
    }
    // Stands outside the kinematic check, so a ball that was hidden before it reached the sensor
    // is still reported. _isPotted keeps a second touch from reporting it again.
    if (volume.name == names::kPotSensor && !_isPotted) pot();
}

void Ball::onTriggerStay(Collider& other) {
    if (other.object().tag != tags::kPocket) return;
    _CamPosition::CanFollow = false;
    _Follow_T_Ball::isFollow = false;
}

// Replaces the velocity instead of adding to it. isPocket stays set until Reset clears it, and
// makes the next touch of a ball stop this one dead.
void Ball::driveIntoPocket(Vec3 velocity) {
    body_->setVelocity(velocity);
    isPocket = true;
}

void Ball::stopDead() {
    // Reset gives a colour its bounciness back.
    object().get<Collider>().bounciness = 0;
    body_->sleep();
}

// While the body is kinematic, Reset does nothing and CalmDown only clears the flags of the shot,
// so it must be made dynamic again before the ball can be respotted.
void Ball::hide() {
    visual_->setEnabled(false);
    body_->setKinematic(true);
}

void Ball::CalmDown() {
    fisrtStrike = 0;
    if (std::exchange(isRedPackBreaked, false)) setClothType();
    isMove = false;
    isMoveAITarget = false;
    // The flags above are cleared for hidden balls too; the count of calls below rises only for
    // balls still in play.
    if (body_->isKinematic()) return;

    // The first call makes the count 1 and leaves the rotation as it is. From the second on, the
    // ball may turn freely and runs by the cloth.
    if (++firstHit >= kCallsUntilInPlay) {
        body_->freezeRotation = false;
        setClothType();
    }
    object().setRotation(kNoRotation);
    body_->sleep();
    // A ball that was hidden by setWallTriggered(true) but not potted comes back here.
    if (!_isPotted && _isWallTriggered) setWallTriggered(false);
}

// Showing a red leaves it where it is, because Reset moves only colours.
void Ball::setWallTriggered(bool triggered) {
    _isWallTriggered = triggered;
    visual_->setEnabled(!triggered);
    if (!triggered) Reset();
}

void Ball::Reset() {
    if (body_->isKinematic() || !isColour(_count)) return;
    _isPotted = false;
    // Undoes the layer that pot() has set.
    object().layer = layers::kObjectBall;
    isPocket = false;
    body_->sleep();
    body_->useGravity = true;
    object().setPosition(rePositionVerify());
    visual_->setEnabled(true);
    auto& collider = object().get<Collider>();
    collider.setEnabled(true);
    collider.bounciness = bouncyMaterial;
}

Vec3 Ball::rePositionVerify() const {
    const bool isCueBallNear =
        squaredLength(cball->object().position() - ResetPos) < kCueBallRoomSquared;
    const Vec3 spot = isPackIsBreaked && isCueBallNear ? ResetPos + kMakeWay : ResetPos;
    return freePlaceBySpot(spot, cball->ballPositionsBut(object()));
}

Routine Ball::waitForReset() {
    co_await seconds(kClothResetSeconds);
    // The cloth setting is read after the wait, not when the routine starts.
    setClothType();
}

Routine Ball::WaitForResetPhysics() {
    co_await seconds(kPhysicsResetSeconds);
    body_->freezeRotation = false;
    body_->sleep();
}

Routine Ball::WaitForResetRotation() {
    co_await seconds(kRotationResetSeconds);
    body_->freezeRotation = false;
}

Routine Ball::ResetRotation(float rtime) {
    co_await seconds(rtime);
    object().setRotation(kNoRotation);
}

}  // namespace snooker
