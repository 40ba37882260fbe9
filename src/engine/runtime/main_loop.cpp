#include "engine/runtime/main_loop.hpp"

#include "engine/runtime/display.hpp"
#include "engine/runtime/engine.hpp"

#include <thread>

namespace engine {
namespace {

using Duration = std::chrono::steady_clock::duration;

constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / kFramesPerSecond};
/// After a longer stall the game goes on from where it was, and does not rush to catch up: its next
/// frame takes in all that the player did meanwhile, each press and release still in a frame of its
/// own.
constexpr auto kLongestCatchUp = 15 * kFrameTime;
/// So long after the player last did something, widgets that move by themselves are drawn on every
/// second refresh; before, all that follows a touch is drawn at once.
constexpr auto kCalmAfterInput = std::chrono::milliseconds(500);
constexpr double kRefreshesPerCalmPicture = 2;

class SteadyClock : public LoopClock {
public:
    Time now() override { return std::chrono::steady_clock::now(); }
    void sleepUntil(Time time) override { std::this_thread::sleep_until(time); }
};

class WindowScreen : public LoopScreen {
public:
    explicit WindowScreen(Display& display) : display_(display) {}

    Window::News poll(Input& input) override {
        Window& window = display_.window();
        Window::setTextInput(ui().wantsText());
        const Window::News news = window.poll(input);
        if (news.exposed) display_.forget();
        screen().setPixels(window.pixels());
        return news;
    }
    bool isVisible() override { return !display_.window().isMinimized(); }
    double refreshRate() override { return display_.window().refreshRate(); }
    bool drawIfChanged() override { return display_.drawIfChanged(); }
    bool drewScene() override { return display_.drewScene(); }
    void present() override { display_.window().present(); }

private:
    Display& display_;
};

/// Lets no more pictures through than the display shows.
class PictureGate {
public:
    explicit PictureGate(LoopClock::Time start) : next_(start) {}

    [[nodiscard]] bool isOpen(LoopClock::Time now) const { return now >= next_; }
    /// The k-th picture after the first comes no sooner than k refreshes after it, and a late one
    /// is followed by the next no sooner than half a refresh later.
    void pass(LoopClock::Time now, double refreshRate) {
        const auto refresh = std::chrono::duration_cast<Duration>(
            std::chrono::duration<double>(1 / std::max(refreshRate, 1.0)));
        next_ = std::max(next_ + refresh, now + refresh / 2);
    }

private:
    LoopClock::Time next_;
};

}  // namespace

void runLoop(Engine& engine, LoopScreen& shown, LoopClock& clock) {
    LoopClock::Time due = clock.now();
    PictureGate gate(due);
    LoopClock::Time lastInput = due - kCalmAfterInput;

    while (!world().isQuitRequested()) {
        clock.sleepUntil(due);

        const Window::News news = shown.poll(input());
        if (news.closed) break;
        if (news.focused) engine.setPaused(!*news.focused);

        const LoopClock::Time now = clock.now();
        if (news.playerActed) lastInput = now;
        if (now - due > kLongestCatchUp) due = now;
        // Half a frame of slack: on a 60 Hz display, jitter must not give now none and now two.
        // Each frame that runs to catch up takes the input of its own 1/60 s.
        do {
            engine.frame(due);
            due += kFrameTime;
        } while (due + kFrameTime / 2 < now && !world().isQuitRequested());

        if (shown.isVisible() && gate.isOpen(now) && shown.drawIfChanged()) {
            shown.present();
            const bool isCalm = !shown.drewScene() && now - lastInput > kCalmAfterInput;
            gate.pass(now, shown.refreshRate() / (isCalm ? kRefreshesPerCalmPicture : 1));
        }
    }
    engine.quit();
}

void runInWindow(Engine& engine, Display& display) {
    WindowScreen shown(display);
    SteadyClock clock;
    runLoop(engine, shown, clock);
}

}  // namespace engine
