#include "engine/platform/window.hpp"

#include "engine/platform/input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

namespace engine::test {
namespace {

TEST(Window, AKeyThatTheSystemRepeatsGoesDownOnce) {
    Window window({.size = {64, 64}, .offscreen = true});
    Input input;
    for (const bool isRepeat : {false, true}) {
        SDL_Event event{
            .key = {.type = SDL_KEYDOWN, .repeat = isRepeat, .keysym = {.sym = SDLK_u}}};
        SDL_PushEvent(&event);
        window.poll(input);
        input.beginFrame();
        EXPECT_TRUE(input.key("u").held);
        EXPECT_EQ(input.key("u").began, !isRepeat);
    }
}

// All that came while a picture was drawn is read at once; a frame that runs to catch up must see
// only what came in its own time.
TEST(Window, EventsReadTogetherShareTheTimeSinceTheLastRead) {
    using namespace std::chrono_literals;
    Window window({.size = {64, 64}, .offscreen = true});
    Input input;
    const InputTime before = std::chrono::steady_clock::now();
    window.poll(input);
    std::this_thread::sleep_for(90ms);
    for (const SDL_Keycode key : {SDLK_a, SDLK_b, SDLK_c}) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}};
        SDL_PushEvent(&event);
    }
    const InputTime after = std::chrono::steady_clock::now();
    window.poll(input);
    input.beginFrame(before + (after - before) / 2);
    EXPECT_TRUE(input.key("a").held);
    EXPECT_FALSE(input.key("b").held);
    input.beginFrame(std::chrono::steady_clock::now());
    EXPECT_TRUE(input.key("c").held);
}

}  // namespace
}  // namespace engine::test
