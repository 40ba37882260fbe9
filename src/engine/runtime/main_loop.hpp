// Runs a game in a window at the pace of the wall clock.
#pragma once

#include "engine/platform/window.hpp"

#include <chrono>

namespace engine {

class Display;
class Engine;
class Input;

/// The wall clock, and the waits on it.
class LoopClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    virtual ~LoopClock() = default;
    [[nodiscard]] virtual Time now() = 0;
    virtual void sleepUntil(Time time) = 0;
};

/// Where the loop shows the game.
class LoopScreen {
public:
    virtual ~LoopScreen() = default;
    /// Posts what the player did, each event at its time on the loop's clock, and tells what
    /// happened to the window.
    virtual Window::News poll(Input& input) = 0;
    /// Whether anything of it can be seen.
    [[nodiscard]] virtual bool isVisible() = 0;
    /// Pictures a second that the display shows: never more are drawn, whether or not presenting
    /// waits for them.
    [[nodiscard]] virtual double refreshRate() = 0;
    /// Draws the game, unless its picture would be the one already shown. False if it drew nothing.
    virtual bool drawIfChanged() = 0;
    /// Whether the last picture drew the cameras' view anew, rather than the one that it kept.
    [[nodiscard]] virtual bool drewScene() = 0;
    virtual void present() = 0;
};

/// Returns when the window is closed or the game quits. It runs 60 frames a second on any display:
/// a slow one drops pictures, not frames. A picture is drawn only when it has changed. While the
/// player does nothing and only widgets move over a kept view, as a pulsing button does, every
/// second refresh is drawn: so slow a change looks the same, at half the cost.
void runLoop(Engine& engine, LoopScreen& shown, LoopClock& clock);
/// runLoop on the display's window and the steady clock.
void runInWindow(Engine& engine, Display& display);

}  // namespace engine
