/*
 * Passes touches on to the handlers that the game has bound, in the order of their list. A button
 * reports only taps; a listener reports each stage of a touch.
 */
#include "engine/ui/control.hpp"

#include "engine/core/guarded.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

void Handlers::operator()() const {
    // A copy, since a handler may bind the control anew.
    for (const Handler& handler : std::vector(list_)) {
        if (handler.target) guarded(*handler.target, handler.call);
    }
}

Widget& Control::widget() const {
    return object().get<Widget>();
}

void Button::onTouchUp(const Gesture& /*gesture*/, bool isTap) {
    if (isTap) onClick();
}

void TouchListener::onTouchDown(const Gesture& gesture) {
    // Stored before the handlers run, as they take no arguments and read gesture() instead.
    gesture_ = gesture;
    onPress();
}

void TouchListener::onTouchMove(const Gesture& gesture) {
    gesture_ = gesture;
    onDrag();
}

void TouchListener::onTouchUp(const Gesture& gesture, bool /*isTap*/) {
    gesture_ = gesture;
    onRelease();
}

}  // namespace engine
