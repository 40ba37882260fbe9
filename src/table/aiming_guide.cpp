// The guide's frame: the cast along the aim, the ghost ball, and what is shown.
#include "table/aiming_guide.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "rules/match_flow.hpp"
#include "rules/scorer.hpp"
#include "shared/keys.hpp"
#include "shared/match_mode.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/guide_geometry.hpp"
#include "table/guide_lines.hpp"
#include "table/shot_power.hpp"
#include "table/swerve.hpp"
#include "table/table_messages.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

// A slider at or below this counts as no power.
constexpr float kLeastPower = 0.01F;
constexpr float kReachEasing = 10;  ///< The share of the way to a new reach that a second covers.

// At the end of a swerve the cast only looks at what the preview has found. A cushion that ended
// the path lies up to 1.5 of the path's last step beyond its end, and the cast looks on from
// behind that end; the cast must reach it, for the cue ball's turn there follows the rebound.
constexpr float kSwerveReach = 1;
constexpr float kSwerveCushionReach = 2;
constexpr float kSwerveLookAhead = 4;

// The cast is narrowed among near balls, which it would otherwise start inside.
constexpr float kCastRadius = 0.5F;
constexpr float kNarrowCastRadius = 0.37F;
// How far the look ahead for a ball reaches when the cast's radius is chosen.
constexpr float kLookAhead = 100;
constexpr float kNearTarget = 1.7F;
// A squared distance: balls within about 1.22 of the cast's origin count as neighbours.
constexpr float kNeighbourSquared = 1.5F;

// From the point that the cast found to the ghost ball.
constexpr float kOffBall = 0.25F;
constexpr float kOffCushion = 0.3F;
constexpr float kOffCushionAfterSwerve = 0.2F;

}  // namespace

const MessageTable& RayCastReflection::messages() const {
    static const MessageTable table{
        {table_messages::StrengthSlider, &RayCastReflection::StrengthSlider}};
    return table;
}

void RayCastReflection::onCreate() {
    Instance = this;
    // The reach at half power, which StrengthSlider scales; it is worked out once, from the stored
    // cue power and cloth.
    MaxDist = halfPowerReach(store().get(keys::CuePowerUp), isOn(keys::CURRENT_CLOTH_TYPE));
}

void RayCastReflection::onStart() {
    cuePredictionLine = Ref<Object>(findObject(names::kSpinCurve))->get<Visual>();
    nearestBall = findAllWithTag(tags::kBall);
    // Must follow the lookup of cuePredictionLine, which it switches off.
    ResetVectors();
}

void RayCastReflection::setIsCueEnable(bool shown) {
    _isCueEnable = shown;
    ghostBall->setActive(shown);
    // The assist needs both the stored setting and the player's own turn.
    showAimAssist(isOn(keys::CURRENT_AIM_ASSIST_TYPE) && CueControl->IsMyTurn);
    if (!shown) ResetVectors();
}

void RayCastReflection::StrengthSlider(float svalue) {
    // Half power gives MaxDist and full power twice that: with a MaxDist of 10, a slider at 0.25
    // reaches 5.
    CastingDistance = svalue > kLeastPower ? 2 * MaxDist * svalue : 0;
}

void RayCastReflection::SwitchSwerveSpin(float x) {
    // Above 1 the guide casts from the end of the swerve; at 1 or below it casts from the white
    // ball again.
    isRayCastLoopCalling = x > 1;
    isSwerveTaken = x > 1;
}

void RayCastReflection::ResetVectors() {
    // Back to the reach of half power, whatever the slider last gave.
    CastingDistance = MaxDist;
    hideLines();
    showAimAssist(false);
}

void RayCastReflection::predictionLineRefresh() {
    _cueBallLineSettings->SetActive(true);
    _ghostBallLineSettings->SetActive(true);
    GhostCircle->setEnabled(true);
    // In a pro tournament the spin curve is not switched on.
    if (!isOn(keys::ProTournament)) cuePredictionLine->setEnabled(true);
    targetPrediction->isEnable = true;
}

void RayCastReflection::hideLines() {
    _cueBallLineSettings->SetActive(false);
    _ghostBallLineSettings->SetActive(false);
    GhostCircle->setEnabled(false);
    cuePredictionLine->setEnabled(false);
    targetPrediction->isEnable = false;
}

void RayCastReflection::showAimAssist(bool show) {
    targetGhostBall->setEnabled(show);
    tutGhostBall->setActive(show);
}

Vec3 RayCastReflection::origin() const {
    // With a swerve the straight cast begins where the curved path ends, not at the white ball.
    return (isRayCastLoopCalling ? SwerveRoot : WhiteBall)->position();
}

const Object& RayCastReflection::aimReference() const {
    return *(isRayCastLoopCalling ? swerveRootPoint : noSwervePoint);
}

void RayCastReflection::onFrame() {
    // Measured even while the guide is hidden, and before the ghost ball moves, so it uses the
    // place the ball had on entering this frame.
    distanceOfTarget = glm::distance(origin(), ghostBall->position());
    if (!_isCueEnable) return;

    // The order matters: prepareCast sets PredictDistance and chooseCastRadius sets ballRadius,
    // and the sphere cast reads both.
    const Ray ray = prepareCast();
    chooseCastRadius(ray);
    const auto hit = sphereCast(ray, ballRadius, PredictDistance, layerMask);
    IsRaycastNotReachable = !hit;
    // Clears the bend of the frame before; only aimAtBall sets a new one, so without this a
    // cushion would keep the last ball's bend.
    spinClass->getAngleDeviation(0);
    // Either call also moves the ghost ball, which the lines below read, so they have to come
    // after it.
    const Vec3 lineEnd = hit ? aimAt(*hit) : aimAtNothing(ray);

    SwerveRayPoint->setPosition(hit ? shortOfGhost() : lineEnd);
    spinClass->object().setPosition(ghostBall->position());
    spinClass->object().lookAt(spinLookAt);
    LineSettings::Ends line{atHeight(ray.origin, RayHight), lineEnd};
    _cueBallLineSettings->SetPoints(line);
    // Comes last because the aiming calls above switch lines on again. An opponent's guide stays
    // hidden unless both players share the device.
    if (!CueControl->IsMyTurn && !isOn(keys::Hotseat)) hideLines();
}

Ray RayCastReflection::prepareCast() {
    if (!isRayCastLoopCalling) {
        // The reach glides to the slider's value: at 60 frames a second it covers a sixth of the
        // remaining gap in a frame.
        PredictDistance = lerp(PredictDistance, CastingDistance, kReachEasing * deltaTime());
        return {origin(), aimReference().forward()};
    }
    const Ray ray{origin(), rayCastLoop->GhostBall->forward()};
    const auto ahead = rayCast(ray, kSwerveLookAhead, layerMask);
    const bool isAtCushion = ahead && ahead->object().tag == tags::kCushion;
    // A cushion 1.2 ahead gives a reach of 2 and one 3.5 ahead gives 3.5; with no cushion first in
    // line the reach is 1.
    PredictDistance = isAtCushion ? std::max(kSwerveCushionReach, ahead->distance) : kSwerveReach;
    return ray;
}

void RayCastReflection::chooseCastRadius(Ray ray) {
    const auto ahead = rayCast(ray, kLookAhead, layerMask);
    // With no ball first in line the radius stays as an earlier frame left it.
    if (!ahead || ahead->object().tag != tags::kBall) return;
    const auto isNeighbour = [&ray](const Ref<Object>& ball) {
        return squaredLength(ball->position() - ray.origin) < kNeighbourSquared;
    };
    // Either the ball ahead is near, or some ball lies close to the origin, even to the side or
    // behind.
    const bool isCrowded =
        ahead->distance < kNearTarget || std::ranges::any_of(nearestBall, isNeighbour);
    ballRadius = isCrowded ? kNarrowCastRadius : kCastRadius;
}

Vec3 RayCastReflection::aimAt(const Hit& hit) {
    if (hit.object().tag == tags::kBall) return aimAtBall(hit);
    return hit.object().tag == tags::kCushion ? aimAtCushion(hit) : aimAtOther(hit);
}

Vec3 RayCastReflection::aimAtNothing(Ray ray) {
    // Drops the marks of an earlier ball first; the circle is then switched on for the empty end
    // of the line.
    forgetTargetBall();
    GhostCircle->setEnabled(true);
    _ghostBallLineSettings->SetActive(!CueControl->IsMyTurn);
    if (isRayCastLoopCalling) {
        placeFacing(*ghostBall, SwerveGhostBall->position(), ray.direction, PredictDistance);
        return atHeight(ghostBall->position(), RayHight);
    }
    placeFacing(*ghostBall, ray.origin, ray.direction, PredictDistance);
    return shortOfGhost();
}

Vec3 RayCastReflection::aimAtBall(const Hit& hit) {
    Object& target = hit.object();
    TargetBall = target;
    // Runs from the point found to the target's centre. The ghost ball is set back along it, and
    // the target's branch is drawn along it.
    const Vec3 lineOfCentres = target.position() - hit.point;
    placeFacing(*ghostBall, hit.point, -normalized(lineOfCentres),
                isRayCastLoopCalling ? 0 : kOffBall);
    // The cut between the aim and the line of centres; the thin-cut flag, the full-ball test, the
    // deflection and the cue ball's branch all use it.
    checkAngle = cutAngle(aimReference().forward(), lineOfCentres);
    ballObj->isAcuteAngle = isThinCut(checkAngle);
    // Holds only for a full ball struck without spin, and only when mayStun allows it.
    isTowards = spinIndex == GuideSpin::None && isFullBall(checkAngle) && mayStun();

    const Deflection leaving = deflection(spinIndex, checkAngle, lineOfCentres, cueStick->right());
    cueDir = leaving.direction;
    spinClass->object().setActive(true);
    // Replaces the zero that onFrame set, scaling the deflection's bend by angleDeviation.
    spinClass->getAngleDeviation(leaving.bend * angleDeviation);
    RenderBranch(target, lineOfCentres);
    RenderCueBranch(cueDir, checkAngle);

    GhostCircle->setEnabled(true);
    if (CueControl->IsMyTurn) showAimAssist(isOn(keys::CURRENT_AIM_ASSIST_TYPE));
    // A player is shown the spin curve in its place.
    _ghostBallLineSettings->SetActive(!CueControl->IsMyTurn);
    cuePredictionLine->setEnabled(!isOn(keys::ProTournament));
    return shortOfGhost();
}

Vec3 RayCastReflection::aimAtCushion(const Hit& hit) {
    forgetTargetBall();
    // Despite its name, this holds the cushion's object here.
    TargetBall = hit.object();
    // Points from the cushion back to where the cast began, so the ghost ball is set on the near
    // side.
    Dir = normalized(origin() - hit.point);
    placeFacing(*ghostBall, hit.point, Dir,
                isRayCastLoopCalling ? kOffCushionAfterSwerve : kOffCushion);
    // Measured from the cushion's normal: a head-on shot gives 0, and a shallow one comes near 90.
    checkAngle = angleBetween(Dir, hit.normal);
    RenderCushionBranch(hit);
    _ghostBallLineSettings->SetActive(true);
    GhostCircle->setEnabled(false);
    // The line runs up to the cushion itself, while the other straight casts end it short of the
    // ghost ball.
    return atHeight(hit.point, RayHight);
}

Vec3 RayCastReflection::aimAtOther(const Hit& hit) {
    forgetTargetBall();
    TargetBall = nullptr;
    // Set back by the cast's own radius, so here the distance varies with how crowded the cue ball
    // is.
    placeFacing(*ghostBall, hit.point, normalized(aimReference().position() - hit.point),
                ballRadius);
    _ghostBallLineSettings->SetActive(false);
    GhostCircle->setEnabled(true);
    return shortOfGhost();
}

// Clears the flags and pictures that belong to a target ball. TargetBall itself is left alone, and
// the cushion and other cases set it after this call.
void RayCastReflection::forgetTargetBall() {
    isTowards = false;
    ballObj->isAcuteAngle = false;
    targetPrediction->isEnable = false;
    cuePredictionLine->setEnabled(false);
    showAimAssist(false);
}

Vec3 RayCastReflection::shortOfGhost() const {
    // Steps back by one cast radius against the aim, so the line ends at the ghost ball's near
    // side and not in its middle.
    return atHeight(ghostBall->position(), RayHight) - aimReference().forward() * ballRadius;
}

bool RayCastReflection::mayStun() const {
    const GameManager* scorer = GameDefination::Instance->GameMgr.get();
    if (scorer == nullptr || scorer->IsTimeOut()) return false;
    // Player 1 needs a challenge, practice or shared-device match; for another active player the
    // first test is enough.
    return scorer->ActivePlayer != 1 || isChallengeMatch() || isPractice() || isOn(keys::Hotseat);
}

}  // namespace snooker
