// Touches, the mouse and the keyboard, as they stand in the running frame.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// Positions are logical pixels. The left mouse button is finger 0.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  ///< Since the frame before.
};

/// The state of a key or button.
struct Press {
    bool held = false;
    bool began = false;  ///< Went down in this frame.
    bool ended = false;  ///< Came up in this frame.
};

// What a window, or a driver, feeds in.
struct TouchEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    Vec2 position;
    int finger = 0;  ///< Finger 0 also moves while it is up: the mouse hovers.
};
struct KeyEvent {
    std::string key;
    bool down;
};
struct WheelEvent {
    float notches;
};
struct TextEvent {
    std::string text;
};
using InputEvent = std::variant<TouchEvent, KeyEvent, WheelEvent, TextEvent>;
/// When an event happened, on the loop's clock.
using InputTime = std::chrono::steady_clock::time_point;

class Input : public Service<Input> {
public:
    /// While false, a finger that comes down beside another is ignored.
    bool multiTouch = true;

    /// The fingers that are down, or came up in this frame, oldest first.
    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }

    /// The primary pointer: the mouse with its left button, or the first finger.
    [[nodiscard]] Press pointer() const { return pointer_; }
    [[nodiscard]] Vec2 pointerPosition() const { return pointerPosition_; }
    [[nodiscard]] Vec2 pointerDelta() const { return pointerDelta_; }
    /// Notches turned in this frame; positive away from the player.
    [[nodiscard]] float wheel() const { return wheel_; }

    /// Keys have lower-case names: "a", "1", "space", "return", "escape", "backspace", "left",
    /// "left shift", "f1". The other mouse buttons are "mouse right" and "mouse middle".
    [[nodiscard]] Press key(std::string_view name) const;
    /// -1, 0 or 1 on each axis, from the arrow keys and W, A, S and D.
    [[nodiscard]] Vec2 arrows() const;
    /// The UTF-8 text typed in this frame.
    [[nodiscard]] const std::string& typed() const { return typed_; }

    /// An event posted without its time is taken by the next frame.
    void post(InputEvent event, InputTime at = InputTime::min()) {
        queue_.push_back({std::move(event), at});
    }
    /// Takes in, in order, the posted events that happened by `until`: a frame sees what happened
    /// in its own time, even when it runs later. A press and its release always get a frame each.
    void beginFrame(InputTime until = InputTime::max());

private:
    // Each is false for an event that has to wait for the next frame.
    bool apply(const TouchEvent& event);
    bool apply(const KeyEvent& event);
    bool apply(const WheelEvent& event);
    bool apply(const TextEvent& event);
    bool beginTouch(const TouchEvent& event);
    void movePointer(Vec2 position);

    struct Posted {
        InputEvent event;
        InputTime at;
    };

    std::deque<Posted> queue_;
    std::vector<Touch> touches_;
    std::map<std::string, Press, std::less<>> keys_;
    Press pointer_;
    int pointerFinger_ = 0;
    Vec2 pointerPosition_{-1, -1};
    Vec2 pointerDelta_{0, 0};
    float wheel_ = 0;
    std::string typed_;
};

inline Input& input() {
    return Input::current();
}

}  // namespace engine
