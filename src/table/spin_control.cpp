#include "table/spin_control.hpp"

#include "engine/core/screen.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "rules/game_display.hpp"
#include "table/cue_ball.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr float kZoneReach = 1000;
/// The share of the way to the edge that the icon covers in each physics step of a swipe.
constexpr float kIconEasing = 3 * kFrameSeconds;
/// A swipe, of length 1, counts along one axis while it has less than this along the other.
constexpr float kStraightness = 0.5F;
/// The screen's width over this is where the power control's strip begins.
constexpr float kIgnoredStrip = 1.15F;
// The icon's x on the screen, between which there is no swerve.
constexpr float kDeadZoneLeft = 190;
constexpr float kDeadZoneRight = 230;

constexpr float kDragMargin = 10;
constexpr float kTouchReach = 100;

bool isSpinZone(std::string_view tag) {
    return tag == tags::kCenterSpin || tag == tags::kLeftSpin || tag == tags::kRightSpin ||
           tag == tags::kTopSpin || tag == tags::kBottomSpin;
}

}  // namespace

void SpinIconScript::onEnable() {
    input().multiTouch = true;
}

void SpinIconScript::onDisable() {
    input().multiTouch = false;
}

void SpinIconScript::onStep() {
    readZone();
    if (!(guiMan->isSpinTaken || guiMan->isSwerveTaken) || input().touches().empty()) return;
    const Touch& touch = input().touches().front();
    if (touch.position.x >= screen().width() / kIgnoredStrip) return;
    if (touch.phase == TouchPhase::Began) firstPressPos = touch.position;
    if (touch.phase == TouchPhase::Moved) push(normalized(Vec3(touch.position - firstPressPos, 0)));
}

void SpinIconScript::readZone() {
    const auto hit =
        rayCast({spinPoint->position(), -spinPoint->forward()}, kZoneReach, LayerMask::all());
    if (hit && isSpinZone(hit->object().tag)) cueball->GetSpinDirection(hit->object().tag);
}

void SpinIconScript::push(Vec2 swipe) {
    Vec3 pos = SpinIcon->position();
    if (swipe.y != 0 && std::abs(swipe.x) < kStraightness && !cueball->isNoSpin) {
        pos.y = lerp(pos.y, (swipe.y > 0 ? Top : Bottom)->position().y, kIconEasing);
        SpinIcon->setPosition(pos);
        getVerticalSpin();
    } else if (swipe.x != 0 && std::abs(swipe.y) < kStraightness) {
        pos.x = lerp(pos.x, (swipe.x > 0 ? Right : Left)->position().x, kIconEasing);
        SpinIcon->setPosition(pos);
        getHorizontalSpin();
    }
}

void SpinIconScript::getHorizontalSpin() {
    const float x = SpinIcon->position().x;
    if (x > kDeadZoneRight) {
        dragThreshold = Right->position().x - x;
    } else if (x > 0 && x < kDeadZoneLeft) {
        dragThreshold = x - Left->position().x;
    } else {
        dragThreshold = 0;
    }
}

void SpinDirEventReceiver::Reset() {
    object().setLocalPosition({0, 0, object().localPosition().z});
}

void SpinDirEventReceiver::OnMouseDrag() {
    const float fromMiddle = glm::distance(input().pointerPosition(), screen().size() / 2.0F);
    if (fromMiddle <= RectWidth - kDragMargin) OnSpinBallTouch();
}

void SpinDirEventReceiver::OnSpinBallTouch() {
    // The display is flat and measured in pixels, so the pointer looks straight into it.
    const float depth = object().position().z;
    const Ray ray{{input().pointerPosition(), depth + kTouchReach}, -kForward};
    if (const auto hit = rayCast(ray, kTouchReach)) object().setPosition({Vec2(hit->point), depth});
}

void SpinDirEventReceiver::ChangePos(Vec3 pos) {
    object().setLocalPosition(object().toWorld({pos.x, pos.y, lastPos.z}));
}

}  // namespace snooker
