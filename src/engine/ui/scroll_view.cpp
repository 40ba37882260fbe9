/*
 * Scrolls by moving the content's object, always through `moveTo`, which keeps `offset_` within
 * range and in step with that object. Drags move the content at once and build up a speed, which
 * `onFrame` spends as a glide after release. Calls that set a position lay out the UI first,
 * because the range depends on current sizes, and they end any glide.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/ui/ui.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kWheelPixels = 96;
constexpr float kGlideKept = 0.93F;  ///< The share of its speed that a glide keeps each frame.
constexpr float kHeldKept = 0.6F;    ///< The same while a finger holds it, moving or not.
constexpr float kLeastSpeed = 0.3F;

}  // namespace

void ScrollView::setOffset(float offset) {
    ui().layOut();
    speed_ = 0;
    moveTo(offset);
}

float ScrollView::range() const {
    if (!content) return 0;
    const Vec2 excess = content->size() - widget().size();
    return std::max(axis == Axis::Horizontal ? excess.x : excess.y, 0.0F);
}

void ScrollView::scrollToShare(float share) {
    // Kept until `onFrame` runs, which then tries again.
    if (!object().isActiveInHierarchy()) {
        awaitedShare_ = share;
        return;
    }
    ui().layOut();
    setOffset(range() * share);
}

void ScrollView::scrollIntoView(const Widget& target) {
    ui().layOut();
    const Rect view = widget().screenRect();
    const Rect item = target.screenRect();
    const float toOneEdge = along(view.min() - item.min());
    const float toOtherEdge = along(view.max() - item.max());
    // The two distances bring either edge of the item to the same edge of the view. If 0 lies
    // between them nothing moves; otherwise the smaller move wins. A view of 0..100 and an item of
    // -30..10 give 30 and 90, so it scrolls by 30.
    setOffset(offset_ +
              std::clamp(0.0F, std::min(toOneEdge, toOtherEdge), std::max(toOneEdge, toOtherEdge)));
}

void ScrollView::turnWheel(float notches) {
    setOffset(offset_ - notches * kWheelPixels);
}

void ScrollView::turnPage(int direction) {
    ui().layOut();
    const float view = axis == Axis::Horizontal ? widget().size().x : widget().size().y;
    // With steps of 100, a view of 350 turns by 300, and one of 80 still turns by 100.
    const float page = pageStep > 0 ? std::max(std::floor(view / pageStep), 1.0F) * pageStep : view;
    setOffset(offset_ + static_cast<float>(direction) * page);
}

void ScrollView::onCreate() {
    widget().clipsChildren = true;
}

void ScrollView::onTouchDown(const Gesture& /*gesture*/) {
    isHeld_ = true;
    speed_ = 0;
}

void ScrollView::onTouchMove(const Gesture& gesture) {
    const float step = along(gesture.delta);
    // Balances the decay in `onFrame`, so that with one move a frame the speed approaches the
    // finger's: at a steady 10 a frame, 10 + 6.67 is cut to 0.6 of itself, which is 10 again.
    speed_ += step * (1 - kHeldKept) / kHeldKept;
    moveTo(offset_ + step);
}

void ScrollView::onTouchUp(const Gesture& /*gesture*/, bool /*isTap*/) {
    isHeld_ = false;
}

float ScrollView::along(Vec2 move) const {
    const Vec2 local = move / Vec2(object().scale());
    // Content follows the finger, so a drag to the left or upward raises the offset.
    return axis == Axis::Horizontal ? -local.x : local.y;
}

void ScrollView::onFrame() {
    // Emptied before the call, since `scrollToShare` may store the share again.
    if (const auto share = std::exchange(awaitedShare_, std::nullopt)) scrollToShare(*share);
    if (speed_ == 0 && offset_ == 0) return;
    // Also at rest, since the content may have shrunk.
    moveTo(isHeld_ ? offset_ : offset_ + speed_);
    // A glide that starts at 10 pixels a frame covers about 139 before it falls below the least
    // speed.
    speed_ *= isHeld_ ? kHeldKept : kGlideKept;
    if (std::abs(speed_) < kLeastSpeed) speed_ = 0;
}

void ScrollView::moveTo(float offset) {
    // A NaN would pass through the clamp and stay in the position for good.
    if (!content || !std::isfinite(offset)) return;
    offset = std::clamp(offset, 0.0F, range());
    if (offset == offset_) return;
    Object& moved = content->object();
    const Vec3 forward = axis == Axis::Horizontal ? -kRight : kUp;
    // Moves by the difference, so the content keeps whatever position it started from.
    moved.setLocalPosition(moved.localPosition() + forward * (offset - offset_));
    offset_ = offset;
}

}  // namespace engine
