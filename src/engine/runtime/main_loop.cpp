#include "engine/runtime/main_loop.hpp"

#include "engine/runtime/display.hpp"
#include "engine/runtime/engine.hpp"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / kFramesPerSecond};
/// After a longer stall the game goes on from where it was, and does not rush to catch up.
constexpr auto kLongestCatchUp = 15 * kFrameTime;

}  // namespace

void runInWindow(Engine& engine, Display& display) {
    Window& window = display.window();
    Clock::time_point due = Clock::now();

    while (!world().isQuitRequested()) {
        std::this_thread::sleep_until(due);

        const Window::News news = window.poll(input());
        if (news.closed) break;
        if (news.focused) engine.setPaused(!*news.focused);
        screen().setPixels(window.pixels());

        const Clock::time_point now = Clock::now();
        if (now - due > kLongestCatchUp) due = now;
        // Half a frame of slack: on a 60 Hz display, jitter must not give now none and now two.
        do {
            engine.frame();
            due += kFrameTime;
        } while (due + kFrameTime / 2 < now && !world().isQuitRequested());

        Window::setTextInput(ui().wantsText());
        if (!window.isMinimized()) {
            display.draw();
            window.present();
        }
    }
    engine.quit();
}

}  // namespace engine
