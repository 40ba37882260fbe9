#include "engine/platform/window.hpp"

#include "engine/platform/input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine::test
