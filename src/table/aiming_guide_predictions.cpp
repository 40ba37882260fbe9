// The guide's predictions: the target ball's run, and the cue ball's after a ball or a cushion.
#include "table/aiming_guide.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "shared/balls.hpp"
#include "table/camera_controller.hpp"
#include "table/cue_ball.hpp"
#include "table/guide_geometry.hpp"
#include "table/guide_lines.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr float kFar = 1000;

// The target ball's casts, which climb a little.
constexpr Vec3 kClimb{0, 0.05F, 0};
constexpr float kPathRadius = 0.225F;
constexpr float kDestinationRadius = 0.2F;
// Ten units of spare reach draw one unit of line, so kLongestTargetLine caps the line from 50
// units on.
constexpr float kReachPerLineLength = 10;
constexpr float kLongestTargetLine = 5;
constexpr float kPocketRayReaches = 10;

// The deflection line and its arrow, as shares of the way to the next obstacle at half power.
constexpr float kDeflectionShare = 0.75F / 5;
constexpr float kDeflectionArrowShare = 1.0F / 6;
constexpr float kSpinLookAhead = 20;

constexpr float kReboundFar = 90;
constexpr float kReboundArrowAngle = 2;

/// Where a sphere first touches something; far along its way if it never does.
Vec3 nextObstacle(Ray ray, float radius, LayerMask mask) {
    const auto hit = sphereCast(ray, radius, kFar, mask);
    return hit ? hit->point : ray.at(kFar);
}

// Only the first thing that the ray meets counts: a ball in front of the pocket gives no number,
// even if the pocket lies right behind it.
std::optional<int> pocketAlong(Ray ray, float reach, LayerMask mask) {
    const auto hit = rayCast(ray, reach, mask);
    if (!hit || hit->object().tag != tags::kPocketNumber) return std::nullopt;
    return numberIn(hit->object().name);
}

}  // namespace

// Moves the real ball to the table's ball height before casting from it. The ghost ball must
// already stand at the contact, because the target's line is drawn from the ghost ball's centre
// through this one.
void RayCastReflection::RenderBranch(Object& target, Vec3 dir) {
    const Vec3 center = atHeight(target.position(), kBallHeight);
    if (center != target.position()) target.setPosition(center);
    const Ray run{center, normalized(dir + kClimb)};
    const Vec3 obstacle = atHeight(nextObstacle(run, kPathRadius, tmpLm), kBallHeight);
    // This stands between the two casts: the path above is cast before ChangeLayer has touched the
    // target, the destination below after it.
    ballObj->ChangeLayer(target);
    targetDestination = nextObstacle(run, kDestinationRadius, targetBallLayerMask);

    const int number = ballNumber(target.name);
    // Yellow takes entry 0 and the other colours follow by number; a ball that is not a colour
    // takes the last entry, 6.
    targetGhostBall->material = targetGhostBallMaterial[isColour(number) ? number - kYellow : 6];
    Object& marker = targetGhostBall->object();
    placeFacing(marker, obstacle, normalized(targetDestination - center), -ballRadius);
    // Points back from the destination to the marker, so the marker has to be placed first.
    Dir = normalized(marker.position() - targetDestination);

    // With a reach of 80 and the target 50 away, 30 are left and the line is 3 units long; with 70
    // left it would stop at 5.
    ExtendedPower = CastingDistance - distanceOfTarget;
    tengentPrediction = std::min(ExtendedPower / kReachPerLineLength, kLongestTargetLine);
    softTargetPoint = atHeight(center, kLineHeight) +
                      normalized(center - ghostBall->position()) * tengentPrediction;
    targetPrediction->targetVector = softTargetPoint;
    targetPrediction->isEnable = true;
    targetPrediction->SetMaterial(target.name);
    GetPocketID(center, dir);
}

// Unlike the overload for a ray, this one writes 0 when no pocket lies ahead, so a pocket from an
// earlier aim does not linger. With PredictDistance at 10 the ray is 100 units long.
void RayCastReflection::GetPocketID(Vec3 from, Vec3 forwardDir) {
    CameraController::Instance->LastPocketTargetIndex =
        pocketAlong({from, forwardDir}, PredictDistance * kPocketRayReaches, layerMask).value_or(0);
}

void RayCastReflection::GetPocketID(Ray rayForward) {
    const auto pocket = pocketAlong(rayForward, PredictDistance * kPocketRayReaches, layerMask);
    if (!pocket) return;
    logInfo("The guide points at pocket {}", *pocket);
    CameraController::Instance->LastPocketTargetIndex = *pocket;
}

void RayCastReflection::RenderCueBranch(Vec3 dir, float angle) {
    const Ray run{atHeight(ghostBall->position(), kLineHeight), normalized(dir)};
    const Vec3 obstacle = nextObstacle(run, ballRadius, cueGhostLayerMask);
    placeFacing(*CueGhostBall, atHeight(obstacle, kLineHeight), normalized(obstacle - run.origin),
                -ballRadius);
    spinLookAt = run.at(kSpinLookAhead);

    // This is 1 at half power. MaxDist starts at 0 and divides here, so the reach must be set
    // before the first call.
    const float power = CastingDistance / MaxDist;
    // With the marker 20 units away the length is 3 at half power and 1.5 at a quarter. It counts
    // from the ghost ball's centre, while the drawn line starts CurrentBallRadious further out.
    const float length = glm::distance(run.origin, CueGhostBall->position()) * kDeflectionShare;
    LineSettings::Ends line{atHeight(run.at(CurrentBallRadious), RayHight),
                            atHeight(run.at(length * power), RayHight)};
    _ghostBallLineSettings->SetPoints(line);
    _ghostBallLineSettings->PowerVal = power * kDeflectionArrowShare;
    _ghostBallLineSettings->CastAngle = angle;
}

void RayCastReflection::RenderCushionBranch(const Hit& firstHit) {
    const Vec3 point = firstHit.point;
    const Vec3 incoming = point - origin();
    // A shot that has taken its swerve rebounds as if it had no spin.
    const Vec3 leaving = rebound(isSwerveTaken ? GuideSpin::None : spinIndex, incoming,
                                 firstHit.normal, cueStick->right());

    const auto next = sphereCast({point, leaving}, ballRadius, CastingDistance, layerMask);
    const Vec3 end = next ? next->point : point + leaving * kReboundFar;
    LineSettings::Ends line{atHeight(point, kLineHeight), atHeight(end, kLineHeight)};
    // The shortest of three limits: the reach left after the cushion, the way to the next obstacle
    // (1 if there is none) and MaxCushionDistance. With a reach of 40, the cushion 25 away and the
    // next obstacle 30 beyond it, that is the least of 15, 30 and 10.
    const float length = std::min({CastingDistance - glm::length(incoming),
                                   next ? glm::distance(point, end) : 1, MaxCushionDistance});
    // The length is negative when the reach ends before the cushion, as with a reach of 20 and a
    // cushion 25 away. The line and CueGhostBall then keep their last state, while the two markers
    // below still move.
    if (length >= 0) {
        _ghostBallLineSettings->SetPoints(line);
        _ghostBallLineSettings->PowerVal = length;
        _ghostBallLineSettings->CastAngle = kReboundArrowAngle;
        CueGhostBall->setPosition(line[1]);
    }
    point2Ball->setPosition(line[1]);
    targetGhostBall->object().setPosition(line[1] + leaving * kPathRadius);
}

// lineVec must have length 1. It enters both the dot product and the offset, so a vector of length
// 2 would give four times the offset.
Vec3 RayCastReflection::ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    return linePoint + lineVec * glm::dot(point - linePoint, lineVec);
}

// Force over mass, times one step, is the speed that the force adds within that step. The mass
// must not be 0.
float RayCastReflection::GetPredictDistance(float mass, float force) {
    return force / mass * kStepSeconds;
}

}  // namespace snooker
