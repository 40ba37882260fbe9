/*
 * Turns a queue of posted events into the state of one frame. beginFrame() first clears what
 * belonged to the last frame, then applies events from the front of the queue until one is too
 * late or its apply() returns false. That event and those behind it stay queued, so the order
 * holds even across touches and keys. The pointer follows the touch that began when no other was
 * there.
 */
#include "engine/platform/input.hpp"

namespace engine {

Press Input::key(std::string_view name) const {
    const auto found = keys_.find(name);
    return found == keys_.end() ? Press{} : found->second;
}

Vec2 Input::arrows() const {
    const auto either = [this](std::string_view a, std::string_view b) {
        return key(a).held || key(b).held ? 1.0F : 0.0F;
    };
    return {either("right", "d") - either("left", "a"), either("up", "w") - either("down", "s")};
}

void Input::beginFrame(InputTime until) {
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
    // A key that is up needs no entry, as key() gives an empty Press for a missing one.
    std::erase_if(keys_, [](const auto& entry) { return !entry.second.held; });
    for (auto& [name, press] : keys_) press = {.held = true};
    pointer_ = {.held = pointer_.held};
    pointerDelta_ = {0, 0};
    wheel_ = 0;
    typed_.clear();

    const auto tryApply = [this](const auto& event) { return apply(event); };
    // Down, move and up of one finger, all posted at once, take three frames: Began, then Moved,
    // then Ended.
    while (!queue_.empty() && queue_.front().at <= until &&
           std::visit(tryApply, queue_.front().event)) {
        queue_.pop_front();
    }
}

bool Input::apply(const TouchEvent& event) {
    const auto found = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (found == touches_.end()) {
        if (event.kind == TouchEvent::Kind::Down) return beginTouch(event);
        // A finger without a touch either hovers or was ignored on its way down; the rest of its
        // events are used up here.
        if (event.finger == 0 && touches_.empty()) movePointer(event.position);
        return true;
    }

    Touch& touch = *found;
    // A touch is seen to begin and to end where it did.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) return false;
    const bool ends = event.kind == TouchEvent::Kind::Up;
    // So is its last move, or a quick drag would end without having moved.
    if (ends && touch.phase == TouchPhase::Moved) return false;

    if (event.position != touch.position) touch.phase = TouchPhase::Moved;
    if (ends) touch.phase = TouchPhase::Ended;
    touch.delta += event.position - touch.position;
    touch.position = event.position;

    if (pointer_.held && event.finger == pointerFinger_) {
        movePointer(event.position);
        if (ends) pointer_ = {.ended = true};
    }
    return true;
}

bool Input::beginTouch(const TouchEvent& event) {
    const auto hasEnded = [](const Touch& touch) { return touch.phase == TouchPhase::Ended; };
    // Waits until beginFrame() has removed the ended touch, or a new press could overwrite the
    // pointer's ended flag in the same frame.
    if (std::ranges::any_of(touches_, hasEnded)) return false;
    if (touches_.empty()) {
        pointerFinger_ = event.finger;
        pointer_ = {.held = true, .began = true};
        pointerPosition_ = event.position;
        pointerDelta_ = {0, 0};
    } else if (!multiTouch) {
        return true;
    }
    touches_.push_back({.finger = event.finger, .position = event.position});
    return true;
}

void Input::movePointer(Vec2 position) {
    pointerDelta_ += position - pointerPosition_;
    pointerPosition_ = position;
}

bool Input::apply(const KeyEvent& event) {
    Press& press = keys_[event.key];
    // One change per key and frame: a press and release posted together show as began now and as
    // ended in the next frame.
    if (press.began || press.ended) return false;
    press = {.held = event.down, .began = event.down, .ended = press.held && !event.down};
    return true;
}

bool Input::apply(const WheelEvent& event) {
    wheel_ += event.notches;
    return true;
}

bool Input::apply(const TextEvent& event) {
    typed_ += event.text;
    return true;
}

}  // namespace engine
