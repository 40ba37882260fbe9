#include "content/art/cosmetic_art.hpp"
#include "engine/core/screen.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/renderer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace snooker::art {
namespace {

/// Counts its paintings, and those of them that ran on another thread.
struct CountedPainting {
    std::atomic<int> all = 0;
    std::atomic<int> elsewhere = 0;

    Texture texture(std::string_view name) {
        const std::thread::id caller = std::this_thread::get_id();
        return paintedAhead(name,
                            [this, caller] {
                                ++all;
                                if (std::this_thread::get_id() != caller) ++elsewhere;
                                return Bitmap(3, 2, colors::Magenta);
                            },
                            {});
    }
};

TEST(PaintedAhead, IsBegunOnlyForAContextThatLacksItAndTakenOnce) {
    CountedPainting counted;
    const Texture texture = counted.texture("counted picture");
    beginPainting(texture);  // Nothing draws without a context.
    EXPECT_EQ(texture.bitmap().pixels(), Bitmap(3, 2, colors::Magenta).pixels());
    EXPECT_EQ(counted.elsewhere, 0);

    Screen screen;
    screen.setPixels({64, 64});
    const Window window({.size = screen.pixels(), .offscreen = true});
    const Renderer renderer;
    beginPainting(texture);
    beginPainting(texture);  // Under way already.
    EXPECT_EQ(texture.bitmap().pixels(), Bitmap(3, 2, colors::Magenta).pixels());
    EXPECT_EQ(counted.elsewhere, 1);
    // What was begun is taken once; a later making paints anew.
    EXPECT_FALSE(texture.bitmap().pixels().empty());
    EXPECT_EQ(counted.all, 3);

    gpu().prepare({texture});
    const int madeByTheContext = counted.elsewhere;
    beginPainting(texture);  // The context holds it.
    EXPECT_FALSE(texture.bitmap().pixels().empty());
    EXPECT_EQ(counted.elsewhere, madeByTheContext);
}

}  // namespace
}  // namespace snooker::art
