// The cue ball's strike: power, the choice of spin or swerve, and the push itself.
#include "table/cue_ball.hpp"

#include "engine/render/line.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "rules/match_flow.hpp"
#include "shared/match_mode.hpp"
#include "shared/profile.hpp"
#include "shared/sound.hpp"
#include "table/aiming_guide.hpp"
#include "table/ball.hpp"
#include "table/camera_controller.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball_break_rules.hpp"
#include "table/cue_ball_rules.hpp"
#include "table/cue_ball_sound_rules.hpp"
#include "table/event_bus.hpp"
#include "table/guide_lines.hpp"
#include "table/shot_power.hpp"
#include "table/swerve.hpp"
#include "table/tags.hpp"

#include <optional>

namespace snooker {
namespace {

// Body settings for spin shots, applied at the strike. A plain shot calls setCurrentCloth()
// instead.
constexpr BodyPreset kSideSpin{.drag = 0.6F, .mass = 0.3F, .angularDrag = 1};
constexpr BodyPreset kTopSpin{.drag = 0.3F, .mass = 0.35F, .angularDrag = 3.2F};
constexpr BodyPreset kBottomSpin{.drag = 0.3F, .mass = 0.2F, .angularDrag = 0.7F};

constexpr float kPlainShotShare = 0.85F;
constexpr float kHomingSeconds = 3;
constexpr float kHomingOvershoot = 0.07F;
constexpr float kGetAimSeconds = 0.5F;

// Null means the tag names no zone. The centre zone is a real choice of no spin, and spinForZone()
// treats the two differently.
std::optional<SPIN> spinOfZone(std::string_view tag) {
    if (tag == tags::kCenterSpin) return SPIN::nospin;
    if (tag == tags::kLeftSpin) return SPIN::leftspin;
    if (tag == tags::kRightSpin) return SPIN::rightspin;
    if (tag == tags::kTopSpin) return SPIN::topspin;
    if (tag == tags::kBottomSpin) return SPIN::bottomspin;
    return std::nullopt;
}

}  // namespace

// Commits a shot and works out its force; the push itself is left to shootCueBall(). Returns
// whether the strike was accepted.
bool CueBall::SetShoot(float str) {
    if (tellsPackOfFirstShot(isPackBreak, isRedBallPacked)) {
        for (const Ref<Ball>& ball : _balls) ball->takenFirstShot(str);
        isRedBallPacked = true;
    }
    if (!isOn(keys::Practice)) store().zero(keys::CURRENT_AIM_ASSIST_TYPE);
    if (isOn(keys::AimAssistValue[activeProfile()])) {
        AimButton->color = colors::White;
        AimAssistText->style.color = colors::White;
    }
    store().zero(keys::RedPotCount);
    // Refuses a strike without strength, and one made while a shot is under way, when IsEnable is
    // false.
    if (str <= 0 || !IsEnable) return false;

    // Despite the name this keeps the slider's position; the force goes into cuestr.
    lastShootForce = PWSlider->value();
    cuestr = strikeForce(str, lastShootForce, store().get(keys::CuePowerUp), isChallengeMatch(),
                         isMPTimeOut);
    isShoot = true;
    raise(events::OnCueBallShoot);
    return true;
}

void CueBall::GetAim() {
    after(kGetAimSeconds, [this] { isShoot = true; });
}

void CueBall::TimeOut() {
    isShoot = true;
    raise(events::OnCueBallShoot);
}

void CueBall::shootCueBall() {
    IsClampDown = false;
    // SwerveOff() also resets the chosen spin, so at a force of 70 a top spin is struck as a plain
    // shot, while at 71 it is kept if a spin is chosen.
    if (dropsSwerve(cuestr, currentSpin)) SwerveOff();
    if (!IsEnable || cuestr <= 0) return;
    // The clock's force of 0.01 has just passed the check above. Zeroed only now, it lets the turn
    // run through every step of a strike without pushing the ball.
    if (isMPTimeOut) cuestr = 0;

    raise(events::OnCueBallShootAgain);
    isShootDone = true;
    // Blocks a second strike until the next Aim(), and lets isAtRest() begin to look for the end
    // of this shot.
    IsEnable = false;
    disableSpinIcon();
    store().set(keys::strength, cuestr);
    gameDef->ResetCue();

    if (isSwerveTaken) {
        strikeSwerve();
    } else {
        setDirection();
    }
    // The markers are hidden after the strike because strikeSwerve() reads their positions.
    for (const Ref<Object>& marker : SWERVEOBJECTS) marker->setActive(false);

    // For a plain shot setDirection() has already trimmed cuestr, so the volume follows the
    // trimmed force, though not the 0.85 share.
    if (const auto volume = strikeVolume(cuestr, isOn(keys::IsTimeOut))) {
        playEffect(cuesoundHard, *volume);
    }
    // Clears the guide's spin alone; currentSpin still holds what the ball was struck with.
    isNoTargetObj->spinIndex = GuideSpin::None;
    if (!isChallengeMatch()) {
        CameraController::Instance->SetCameraExplicitly(true, CameraController::kAimedPocket);
    }
}

void CueBall::strikeSwerve() {
    // The path's points are copied from the markers and the ghost ball before the path is set
    // going, so they hold the aim as it was at the strike.
    SWERVPOINTS[0]->setPosition(SWERVEOBJECTS.at(0)->position());
    SWERVPOINTS[1]->setPosition(SWERVEOBJECTS.at(1)->position());
    SWERVPOINTS[1]->setRotation(SWERVEOBJECTS.at(1)->rotation());
    SWERVPOINTS[2]->setPosition(GhostBall->position());
    rayCastLoop->performPathAction();
    spinclass->ShootBall(cuestr);
    isSwerveTaken = false;
}

void CueBall::setDirection() {
    if (body_->isKinematic()) return;
    // Has to come before the switch, since the plain case reads isTakeSoftShot to trim the force.
    chooseSteering();
    float share = 1;
    switch (currentSpin) {
        case SPIN::leftspin:
        case SPIN::rightspin: kSideSpin.applyTo(*body_); break;
        case SPIN::topspin:
            kTopSpin.applyTo(*body_);
            body_->addTorque(-kForward * cuestr);
            break;
        case SPIN::bottomspin:
            kBottomSpin.applyTo(*body_);
            body_->addTorque(kForward * cuestr);
            break;
        case SPIN::nospin:
            setCurrentCloth();
            cuestr *= softShotTrim(isNoTargetObj->ExtendedPower, isTakeSoftShot);
            share = kPlainShotShare;
            break;
    }
    const Vec3 aim = cuehelp->forward();
    // At a force of 100 a side spin pushes with 100, and a plain shot left untrimmed with 100 *
    // 0.85 = 85. As an acceleration, the push does not depend on the mass that a preset has just
    // set.
    body_->addForce(aim * (cuestr * share), ForceMode::Acceleration);
    // Homing aims 0.07 past the ghost ball along the line of aim, movePos a whole unit past it.
    softTarget = GhostBall->position() + aim * kHomingOvershoot;
    movePos = GhostBall->position() + aim;
}

void CueBall::chooseSteering() {
    const Steering steering =
        steeringFor(isNoTargetObj->IsRaycastNotReachable, isOn(keys::IsTimeOut),
                    isNoTargetObj->ExtendedPower, CueControl->IsMyTurn);
    isSoftshotTaken = steering.homes;
    isTakeSoftShot = steering.staysOnLine;
    // The two kinds of steering exclude each other, as one needs an unreachable target and the
    // other a reachable one. Homing gives up after three seconds.
    if (isSoftshotTaken) homing_ = after(kHomingSeconds, [this] { isSoftshotTaken = false; });
}

void CueBall::playCueStickHit() {
    const std::optional<CueSound> sound = stickSound(cuestr, isOn(keys::IsTimeOut));
    if (!sound) return;
    switch (*sound) {
        case CueSound::Soft: playEffect(cuesoundSoft); break;
        case CueSound::Medium: playEffect(cuesoundMed); break;
        case CueSound::Hard: playEffect(cuesoundHard); break;
    }
}

void CueBall::disableSpinIcon() {
    SpinIcon->setActive(false);
}

void CueBall::GetSpinDirection(std::string_view spindir) {
    const std::optional<SpinChoice> choice = spinForZone(spinOfZone(spindir), isSwerveTaken);
    if (!choice) return;
    // In swerve mode a zone that is not a side zone takes the bend away again, and lastUsedSpin
    // keeps its value.
    if (isSwerveTaken) isSwerveShotUse = choice->swerves;
    chooseSpin(choice->spin);
    if (choice->lastUsed) lastUsedSpin = *choice->lastUsed;
    // The enum's number itself is passed as the direction, so renumbering SPIN could turn the
    // curve.
    if (isSwerveTaken) rayCastLoop->setCurveDirection(static_cast<int>(currentSpin));
}

// Keeps the ball's spin and the guide's in step; setting currentSpin directly would leave the
// guide showing the old one.
void CueBall::chooseSpin(SPIN spin) {
    currentSpin = spin;
    isNoTargetObj->spinIndex = toGuideSpin(spin);
}

void CueBall::SwerveOn() {
    setSwerveMode(true);
    rayCastLoop->resetSwerve();
}

void CueBall::SwerveOff() {
    setSwerveMode(false);
    isSwerveShotUse = false;
    CueStraightLine->SetActive(true);
}

void CueBall::setSwerveMode(bool on) {
    isNoSpin = on;
    isSwerveTaken = on;
    // Any earlier spin is dropped in both directions. A swerve therefore needs a side zone chosen
    // after switching on, or dropsSwerve() cancels it at the strike.
    chooseSpin(SPIN::nospin);
    for (const Ref<Object>& marker : SWERVEOBJECTS) marker->setActive(on);
    rayCastLoop->setDontUseCurv(!on);
    showSwerveLine(on);
}

void CueBall::showSwerveLine(bool show) {
    // The preview makes its line when swerve mode is first switched on.
    if (!CueCurvLine && show)
        CueCurvLine = Ref<Object>(findObject(names::kSwerveCurve))->get<Line>();
    if (CueCurvLine) CueCurvLine->active = show;
}

void CueBall::ResetDirectionLine() {
    // Hides both lines but leaves swerve mode as it is.
    CueStraightLine->SetActive(false);
    showSwerveLine(false);
}

}  // namespace snooker
