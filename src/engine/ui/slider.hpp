// A control that picks a number by dragging along a track.
#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"

namespace engine {

/// Its own widget is the area that takes touches.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    Direction direction = Direction::Right;  ///< In which the value grows.
    Ref<Widget> track;   ///< What the value runs along; the slider's own widget if empty.
    Ref<Image> fill;     ///< Optional: its fill amount follows the value.
    Ref<Widget> handle;  ///< Optional, a child of the track: its anchors follow the value.
    Handlers onChange;

    [[nodiscard]] float value() const { return value_; }
    /// Clamps it, and calls `onChange` if it is new. Before the slider is created it only sets it.
    void setValue(float value);
    /// The point of the screen at which a finger picks that value.
    [[nodiscard]] Vec2 pointOf(float value) const;

    void onCreate() override;
    void onTouchDown(const Gesture& gesture) override { onTouchMove(gesture); }
    void onTouchMove(const Gesture& gesture) override;
    [[nodiscard]] bool keepsDrags() const override { return true; }

private:
    /// A value as a point of the track, 0..1 on both axes.
    [[nodiscard]] Vec2 trackPoint(float value) const;
    [[nodiscard]] float share(float value) const;
    void show();

    float value_ = 0;
    bool isCreated_ = false;
};

}  // namespace engine
