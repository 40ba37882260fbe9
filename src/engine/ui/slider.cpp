/*
 * Holds a clamped number and mirrors it in an optional fill and handle. Touches become values and
 * values become track points through the same `mirrored`, so the handle's anchors land where the
 * finger picked. Changes to the value go through `setValue`, which updates the visuals before it
 * tells the listeners.
 */
#include "engine/ui/slider.hpp"

#include "engine/ui/widget.hpp"

namespace engine {
namespace {

bool isUpright(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}

/// Turns a share of the value's range into a share of the track from its left or bottom, and back.
float mirrored(float share, Direction direction) {
    // Its own inverse: for `Left`, 0.2 becomes 0.8 and 0.8 becomes 0.2.
    return direction == Direction::Left || direction == Direction::Down ? 1 - share : share;
}

}  // namespace

void Slider::setValue(float value) {
    if (std::isnan(value)) return;
    // `std::clamp` needs ordered bounds. If `maxValue` is below `minValue`, the result is
    // `minValue`.
    value = std::clamp(value, minValue, std::max(minValue, maxValue));
    if (value == value_) return;
    value_ = value;
    show();
    if (isCreated_) onChange();
}

Vec2 Slider::pointOf(float value) const {
    const Widget& line = track ? *track : widget();
    const Rect rect = line.localRect();
    return Vec2(line.object().toWorld(Vec3(rect.min() + rect.size() * trackPoint(value), 0)));
}

void Slider::onCreate() {
    isCreated_ = true;
    show();
}

void Slider::onTouchMove(const Gesture& gesture) {
    const Widget& line = track ? *track : widget();
    const Vec2 point = (line.toLocal(gesture.position) - line.localRect().min()) / line.size();
    // A finger past the end gives a share outside 0..1, which `setValue` clamps.
    setValue(
        lerp(minValue, maxValue, mirrored(isUpright(direction) ? point.y : point.x, direction)));
}

Vec2 Slider::trackPoint(float value) const {
    const float along = mirrored(share(value), direction);
    return isUpright(direction) ? Vec2{0.5F, along} : Vec2{along, 0.5F};
}

float Slider::share(float value) const {
    // An empty range counts as share 0, which avoids a division by 0.
    return maxValue > minValue ? clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::show() {
    if (fill) {
        fill->fillAmount = share(value_);
        fill->fillDirection = direction;
    }
    if (handle) {
        Placement placement = handle->placement();
        // The offsets stay as they are, so the handle moves without changing its margins around
        // the point.
        placement.anchorMin = placement.anchorMax = trackPoint(value_);
        handle->place(placement);
    }
}

}  // namespace engine
