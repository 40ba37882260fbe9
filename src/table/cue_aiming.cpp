/*
 * Turns the cue's pivot, once a frame, from one of two sources. Drags by the side at the table add
 * to `orbitSpeed`, which `coast` spends as rotation while it decays; a rotation given to
 * `LookAtTarget` is approached by `turnToTarget` when no person is aiming. A commanded turn wipes
 * the leftover momentum, so the two don't mix. The static flags, which the camera components also
 * read, decide whether touches count, and the idle sway of the stick runs beside all this.
 */
#include "table/cue_aiming.hpp"

#include "engine/core/screen.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "rules/game_display.hpp"
#include "shared/keys.hpp"
#include "shared/match_mode.hpp"
#include "table/camera_rigs.hpp"
#include "table/cue_stick.hpp"
#include "table/table_messages.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr float kLongDragPixels = 150;
constexpr float kFlickPixels = 250;
constexpr float kFlickSeconds = 0.5F;

/// The share of its speed that the cue loses in a second, by the kind of drag that turned it.
struct Damping {
    float afterShortDrag;
    float afterLongDrag;
    float afterFlick;

    // Length is tested first, so a quick drag of 100 pixels is still a short one. A drag of 300
    // pixels is a flick if it took 0.4 seconds and a long drag if it took 0.8.
    [[nodiscard]] float after(float pixels, float dragSeconds) const {
        if (std::abs(pixels) < kLongDragPixels) return afterShortDrag;
        const bool isFlick = std::abs(pixels) >= kFlickPixels && dragSeconds <= kFlickSeconds;
        return isFlick ? afterFlick : afterLongDrag;
    }
};
constexpr Damping kSideways{8, 3, 0.5F};
constexpr Damping kUpAndDown{15, 10, 5};
constexpr float kCameraDragDamping = 40;

constexpr float kDragGain = 1.0F / 5;
constexpr float kLeastTurn = 1e-6F;  ///< Degrees a frame.
constexpr float kPointerReach = 500;

constexpr float kTurnEasing = 15;
constexpr float kSameRotation = 1e-6F;

// The idle sway, in shares of a full pull-back.
constexpr float kSwayRate = 2;
constexpr float kSwayFront = 0.01F;
constexpr float kSwayBack = 0.7F;

}  // namespace

Rect aimingArea() {
    return {screen().width() / 9.5F, 0, screen().width() / 1.3F, screen().height()};
}

const MessageTable& Gestures_Cue::messages() const {
    static const MessageTable table{
        {table_messages::lookAtCloseBall, &Gestures_Cue::lookAtCloseBall},
        {table_messages::CueReset, &Gestures_Cue::CueReset}};
    return table;
}

void Gestures_Cue::onCreate() {
    IsControllable = !isChallengeMatch();
    // These flags are static and shared by all instances, so values left by an earlier table could
    // otherwise carry over into this one.
    isSpinOn = false;
    isCueMove = true;
    IsSpine = true;
    moveCamera = true;
}

void Gestures_Cue::onFrame() {
    // The cue turns by so much a frame, and would go on turning behind a pause.
    if (isSpinOn || deltaTime() == 0) return;
    if (IsControllable) {
        if (const Touch* touch = aimingTouch()) {
            // Leaving here also skips the coasting, turning and swaying below, so the cue holds
            // still while a widget has the finger.
            if (ui().isOverWidget(touch->position) || ui().holds(touch->finger)) return;
            lookForBlockingControl();
            if (!isBlocked_) follow(*touch);
        }
        if (isCueMove && IsSpine) coast();
        if (isrStart && !IsMyTurn) turnToTarget();
    }
    if (isCueAnim) sway();
}

const Touch* Gestures_Cue::aimingTouch() const {
    if (input().touches().empty() || !isCueMove || GUIMgr->isEyeOn()) return nullptr;
    const Touch& touch = input().touches().front();
    return aimingArea().contains(touch.position) ? &touch : nullptr;
}

// There are three outcomes: a ray that meets nothing unblocks, one that meets a control blocks,
// and one that meets anything else leaves the state as it was.
void Gestures_Cue::lookForBlockingControl() {
    const auto hit = rayCast(Cam2d->screenPointToRay(input().pointerPosition()), kPointerReach);
    if (hit) {
        const std::string& tag = hit->object().tag;
        if (tag != tags::kSlider && tag != tags::kTouchGuard && tag != tags::kUiGuard) return;
    }
    isBlocked_ = hit.has_value();
    moveCamera = !isBlocked_;
}

void Gestures_Cue::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        startPos = touch.position;
        // Not at the release, or the end of every long, slow drag would count as a flick.
        DragTime = 0;
    }
    if (touch.phase != TouchPhase::Moved || !IsMyTurn || !IsSpine) return;
    DragTime += deltaTime();
    DeltaPos = touch.position - startPos;
    // With the default gains, a delta of 10 pixels in a frame of 0.02 seconds adds 10 * 5 / 5 *
    // 0.02 = 0.2 degrees a frame.
    orbitSpeed += touch.delta * (distWeight * orbitScreenToWorldRatio * kDragGain * deltaTime());
    isVerticalDrag_ = std::abs(DeltaPos.y) > std::abs(DeltaPos.x);
}

void Gestures_Cue::coast() {
    if (isVerticalDrag_ && isFoldView) return;
    const int axis = isVerticalDrag_ ? 1 : 0;
    const float damping =
        (isVerticalDrag_ ? kUpAndDown : kSideways).after(DeltaPos[axis], DragTime);
    // After a short sideways drag the damping is 8, so at 0.02 seconds a frame 0.2 degrees becomes
    // 0.168 and then 0.141.
    const float turn = orbitSpeed[axis] * (1 - deltaTime() * damping);
    // Only the drag's main axis is put back below; what the other one gathered would otherwise
    // come out as a jerk when the drag changes direction.
    orbitSpeed = {0, 0};
    if (std::abs(turn) < kLeastTurn) return;
    orbitSpeed[axis] = turn;
    object().rotate(kUp * turn);
}

void Gestures_Cue::LookAtTarget(Quat toLook) {
    isrStart = true;
    TempRotation = glm::normalize(toLook);
    // What is left of a player's flick would spoil the aim.
    orbitSpeed = {0, 0};
}

void Gestures_Cue::turnToTarget() {
    Quat rotation = slerp(object().localRotation(), TempRotation, deltaTime() * kTurnEasing);
    // A quaternion and its negative are the same rotation, hence the absolute value. Both must be
    // of unit length for the comparison with 1, which is why `LookAtTarget` normalizes. Easing
    // alone would only creep up on the target, so the last bit is a jump.
    if (std::abs(glm::dot(rotation, TempRotation)) > 1 - kSameRotation) {
        rotation = TempRotation;
        isFilp = false;
        isrStart = false;
    }
    object().setLocalRotation(rotation);
}

void Gestures_Cue::sway() {
    cueTime += (isFilp ? -kSwayRate : kSwayRate) * deltaTime();
    // The two thresholds keep the direction until the far end is reached: back to 0.7, then
    // forward to 0.01, about 0.35 seconds each way.
    isFilp = isFilp ? cueTime >= kSwayFront : cueTime > kSwayBack;
    CueStick->PullBackCue(cueTime);
}

void Gestures_Cue::lookAtCloseBall(int /*ball*/) {
    if (IsMyTurn) return;
    if (const Object* nearest = FindNearRedBall()) {
        // The pivot faces away from the shot, so the direction runs from the ball to the pivot.
        // Height 0 keeps the cue level.
        object().setRotation(lookRotation(atHeight(object().position() - nearest->position(), 0)));
    }
}

Object* Gestures_Cue::FindNearRedBall() const {
    return nearestBallTo(object().position());
}

void Gestures_Cue::setExplicitRotation(Vec3 rot) {
    object().setLocalEuler(rot);
    orbitSpeed = {0, 0};
}

Routine Gestures_Cue::CueDisable(float dtime) {
    co_await seconds(dtime);
    CueStick->PullBackCue(2);
    // While this is true, `sway` would overwrite the pull-back in the next frame. `CueReset`
    // starts the sway again.
    isCueAnim = false;
}

Routine Gestures_Cue::CueTimeDisable(float ctime) {
    co_await seconds(ctime);
    cueTime = -0.2F;
    CueStick->PullBackCue(cueTime);
}

void Gestures_Cue::toTopSide() {
    if (_CamPointMax::isTopSide) orbitSpeed *= 1 - kCameraDragDamping * deltaTime();
}

void Gestures_Cue::toButtomSide() {
    if (_CamPointMax::isButtomSide) orbitSpeed *= 1 - kCameraDragDamping * deltaTime();
}

Object* nearestBallTo(Vec3 point) {
    const std::vector<Ref<Object>> balls = findAllWithTag(tags::kBall);
    const auto nearest = std::ranges::min_element(balls, {}, [point](const Ref<Object>& ball) {
        return squaredLength(ball->position() - point);
    });
    // With no ball on the table the search returns the end, which must not be dereferenced;
    // callers get null and have to check for it.
    return nearest == balls.end() ? nullptr : nearest->get();
}

}  // namespace snooker
