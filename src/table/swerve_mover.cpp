/*
 * Carries the cue ball along a row of path markers and then hands it back to the physics. setArray
 * lays the markers, and must come before ShootBall, which sets the pace and starts the move. Each
 * frame places the ball by percentage until 0.95 of the path is done; release then either pushes
 * it on or lets it glide to the ghost ball. Half a second later the markers go and IsSwerveDone is
 * set again.
 */
#include "table/swerve.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/path.hpp"
#include "table/cue_ball.hpp"

namespace snooker {
namespace {

constexpr float kPathHeight = 2.07F;
constexpr float kReleaseAt = 0.95F;
constexpr float kSettleSeconds = 0.5F;

// A frame advances by the physics step times a rate.
constexpr float kRatePerForceOverDistance = 5.0F / 400;
constexpr float kFreeRatePerDistance = 1.0F / 3;
/// The free rate falls with the way that is left; without this a short path would take minutes.
constexpr float kLeastFreeRate = 1;
constexpr float kLeastDistance = 0.01F;

constexpr float kSoftPower = 0.26F;
constexpr float kSoftPushShare = 0.5F;
constexpr BodyPreset kReleased{.drag = 0.6F, .mass = 0.36F, .angularDrag = 1};
constexpr BodyPreset kReleasedSoftly{.drag = 1, .mass = 1, .angularDrag = 1};
constexpr float kGlideEndSquared = 2;

}  // namespace

// Markers are added to those already there, so the last path must have been cleared first.
void _SpinClass::setArray(std::span<const Vec3> providedPath, Vec3 dir) {
    shootDirection = dir;
    for (const Vec3 point : providedPath) addMarker(point);
    if (!providedPath.empty()) return;

    // The ghost ball may lie inside the obstacle, so the path ends where the ball would touch it.
    const Ray straight{object().position(), toward(cueBallClass->body(), ghostBall->position())};
    const float distance = glm::distance(straight.origin, ghostBall->position());
    const auto hit = sphereCast(straight, rcloop->currentBallRadius, distance, rcloop->lm);
    addMarker(straight.origin);
    addMarker(straight.at(hit ? hit->distance : distance));
}

void _SpinClass::addMarker(Vec3 point) {
    path.emplace_back(
        object().scene().add(fmt::format("path{}", path.size()), atHeight(point, kPathHeight)));
}

void _SpinClass::ShootBall(float tempForce) {
    const float dist = glm::distance(object().position(), ghostBall->position());
    force = tempForce;
    // The distance is the straight one to the ghost ball, not the path's length. A force of 800
    // over 10 units gives 800 / 10 * 5 / 400 = 1; the floor on the distance avoids a division by
    // zero.
    speed = force / std::max(dist, kLeastDistance) * kRatePerForceOverDistance;
    setMoving();
}

void _SpinClass::setMoving() {
    isMove = true;
    cueBallClass->IsSwerveDone = false;
}

void _SpinClass::onFrame() {
    if (isMove) {
        putOnPath(object(), path, percentage);
        drawPath(path);
        if (percentage < kReleaseAt) {
            advance();
        } else {
            release();
        }
    }
    if (isSwerveSoftShot) glide();
}

void _SpinClass::advance() {
    const float wayLeft = glm::distance(object().position(), ghostBall->position());
    // A path that ended at an obstacle is run at the constant speed of the shot. A free one slows
    // down: 9 units left give a rate of 3, and 3 units or fewer give 1.
    const float rate =
        rcloop->isDetectNothing ? speed : std::max(wayLeft * kFreeRatePerDistance, kLeastFreeRate);
    percentage = clamp01(percentage + kStepSeconds * gameClock().timeScale() * rate);
}

void _SpinClass::release() {
    Body& body = cueBallClass->body();
    const bool isSoft = cueBallClass->lastShootForce < kSoftPower;
    (isSoft ? kReleasedSoftly : kReleased).applyTo(body);
    // True means that the march met an obstacle, so the ball is pushed along the path's last
    // direction to strike it. A soft shot gets half of the force.
    if (rcloop->isDetectNothing) {
        body.addForce(shootDirection * (force * (isSoft ? kSoftPushShare : 1)),
                      ForceMode::Acceleration);
    } else {
        isSwerveSoftShot = true;
    }
    isMove = false;
    startRoutine(WaitForTakeShoot(kSettleSeconds));
}

void _SpinClass::glide() {
    const Vec3 way = ghostBall->position() - object().position();
    // The glide ends within about 1.4 units, the root of 2. Until then the velocity equals the way
    // left, so the ball slows as it nears; the last velocity is not cancelled.
    isSwerveSoftShot = squaredLength(way) > kGlideEndSquared;
    if (isSwerveSoftShot) cueBallClass->body().setVelocity(way);
}

Routine _SpinClass::WaitForTakeShoot(float wtime) {
    co_await seconds(wtime);
    ClearAllObjects();
    // Until this reset percentage stays at 0.95 or more, and another move would release at once.
    // IsSwerveDone is therefore set last.
    percentage = 0;
    cueBallClass->IsSwerveDone = true;
}

void _SpinClass::ClearAllObjects() {
    for (const Ref<Object>& marker : path) marker->destroy();
    path.clear();
}

Routine _SpinClass::WaitForSoftShotDisable(float tm) {
    co_await seconds(tm);
    stopGliding();
}

// Starts the move with the markers and the speed that are already set.
Routine _SpinClass::WaitForPickup() {
    co_await seconds(kSettleSeconds);
    setMoving();
}

}  // namespace snooker
