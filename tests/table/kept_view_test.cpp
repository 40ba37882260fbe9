// How the table's picture is drawn again while only a few things in it move.
#include "engine/runtime/display.hpp"
#include "support/played_table.hpp"

#include <memory>

namespace snooker::test {
namespace {

std::size_t pixelsApart(const Bitmap& a, const Bitmap& b) {
    std::size_t apart = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        apart += a.pixels()[i] == b.pixels()[i] ? 0 : 1;
    }
    return apart;
}

float wholeScreen() {
    const PixelSize pixels = screen().pixels();
    return static_cast<float>(pixels.width) * static_cast<float>(pixels.height);
}

/// What a display that has drawn nothing before shows of the table as it stands.
Bitmap drawnWhole() {
    Display fresh(Window::Options{.size = screen().pixels(), .offscreen = true});
    fresh.drawIfChanged();
    return fresh.picture();
}

/// The view that a button leads to, or the overhead one.
class KeptAimingView : public testing::TestWithParam<std::string_view> {};

// While the player aims, the cue slides back and forth by itself, and the clock runs: only round
// them is the picture drawn again, and it shows what a picture drawn whole would. Behind the cue,
// the stick reaches past the eye.
TEST_P(KeptAimingView, OnlyRoundTheCueIsItDrawnAgainAsItWouldBeWhole) {
    constexpr int kPictures = 60;
    PlayedTable table(TableMode::Hotseat);
    table.breakOff();
    if (!GetParam().empty()) table.pressWhenShown(GetParam());
    table.wait(1);

    auto display =
        std::make_unique<Display>(Window::Options{.size = screen().pixels(), .offscreen = true});
    display->drawIfChanged();
    // A digit that the clock shows for the first time has its glyph made, and a new glyph has the
    // picture drawn whole.
    constexpr int kMostWhole = 3;
    int inPart = 0;
    for (int picture = 0; picture < kPictures; ++picture) {
        table.frames(1);
        ASSERT_TRUE(display->drawIfChanged()) << "the cue moves at every frame";
        EXPECT_TRUE(display->drewScene());
        const Rect area = display->lastDrawnArea();
        inPart += area.width * area.height < wholeScreen() ? 1 : 0;
    }
    EXPECT_GE(inPart, kPictures - kMostWhole);
    const Bitmap shown = display->picture();
    display.reset();
    EXPECT_EQ(pixelsApart(shown, drawnWhole()), 0U);
}

INSTANTIATE_TEST_SUITE_P(Views, KeptAimingView,
                         testing::Values("", "OnPressTopViewButton", "OnPressEyeButton"));

// A soft shot rolls two balls a little way. Their shader draws each on a square of its own that
// faces the camera, which their mesh does not bound, so that the picture is drawn whole.
TEST(KeptTableView, RollingBallsHaveThePictureDrawnWhole) {
    constexpr int kPictures = 40;
    PlayedTable table(TableMode::Hotseat);
    table.breakOff();
    table.clear();
    table.put(kFirstRed, onTable(0, 0));
    table.putWhite(onTable(-6, 0));
    table.aimAt(table.ball(kFirstRed).position());
    auto display =
        std::make_unique<Display>(Window::Options{.size = screen().pixels(), .offscreen = true});
    display->drawIfChanged();
    table.setPower(0.15F);
    table.strike();
    int whole = 0;
    for (int picture = 0; picture < kPictures; ++picture) {
        table.frames(1);
        display->drawIfChanged();
        const Rect area = display->lastDrawnArea();
        whole += area.width * area.height == wholeScreen() ? 1 : 0;
    }
    EXPECT_EQ(whole, kPictures);
    const Bitmap shown = display->picture();
    display.reset();
    EXPECT_EQ(pixelsApart(shown, drawnWhole()), 0U);
}

}  // namespace
}  // namespace snooker::test
