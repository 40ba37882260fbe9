// The base of the widgets that answer touches, and the two simplest of them.
#pragma once

#include "engine/core/math.hpp"
#include "engine/ui/handler.hpp"

namespace engine {

class Widget;

/// A finger on a control, in logical screen pixels.
struct Gesture {
    Vec2 start{0, 0};
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  ///< Since the frame before.
};

/// A touch goes to the controls of the topmost widget under it, or of the nearest one above that in
/// the hierarchy, and stays with them until it ends.
class Control : public Component {
public:
    /// While false it is greyed and deaf, and still keeps touches from what lies under it.
    bool interactable = true;

    [[nodiscard]] Widget& widget() const;
    [[nodiscard]] bool isUsable() const { return interactable && isRunning(); }

    virtual void onTouchDown(const Gesture& /*gesture*/) {}
    virtual void onTouchMove(const Gesture& /*gesture*/) {}
    /// `isTap`: the finger came up over the widget, and no scroll view took it away.
    virtual void onTouchUp(const Gesture& /*gesture*/, bool /*isTap*/) {}
    /// Whether a drag that begins here stays here, inside a scroll view too.
    [[nodiscard]] virtual bool keepsDrags() const { return false; }
};

/// Hover, press and disabled show on the button's widget and all below it, without touching their
/// colours.
class Button : public Control {
public:
    explicit Button(Handlers handlers = {}) : onClick(std::move(handlers)) {}

    Handlers onClick;
    /// False for a button that is an area rather than a thing, such as a backdrop.
    bool showsState = true;

    void onTouchUp(const Gesture& gesture, bool isTap) override;
};

/// Tells a game component of a press, each move and the release. It may share a slider's object.
class TouchListener : public Control {
public:
    Handlers onPress;
    Handlers onDrag;
    Handlers onRelease;

    /// The finger as it stood at the latest call.
    [[nodiscard]] const Gesture& gesture() const { return gesture_; }

    void onTouchDown(const Gesture& gesture) override;
    void onTouchMove(const Gesture& gesture) override;
    void onTouchUp(const Gesture& gesture, bool isTap) override;
    [[nodiscard]] bool keepsDrags() const override { return !onDrag.list().empty(); }

private:
    Gesture gesture_;
};

}  // namespace engine
