/*
 * Checks the painter from both ends: the pixels of a picture drawn off screen, and the area that
 * has to be drawn again when one draw list follows another. The first test builds widgets, draws
 * them once into a bitmap and samples points where order, clipping or opacity decides the colour.
 * The second needs no display, as it compares lists of quads directly.
 */
#include "engine/runtime/display.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_box.hpp"

namespace engine::test {
namespace {

struct Painting : UiBox {
    Image& plate(Object& parent, Color color, const Placement& where) {
        return addWidget(parent, "Plate", where).object().add<Image>(Look{.fill = color});
    }

    /// At twice the logical size.
    void draw() {
        constexpr PixelSize kPixels{2560, 1440};
        // The screen and the window must have the same pixel size, since `pixel` counts on two
        // pixels to a logical unit.
        screen().setPixels(kPixels);
        Window::Options options;
        options.size = kPixels;
        options.offscreen = true;
        Display display(options);
        display.draw();
        picture = display.picture();
    }

    [[nodiscard]] Pixel pixel(int x, int y) const {
        // Logical y goes up while the bitmap's rows go down, so y = 0 is the last row: (4, 4) is
        // read at column 8, row 1431.
        return picture.at(2 * x, picture.height() - 1 - 2 * y);
    }

    Bitmap picture;
};

TEST_F(Painting, KeepsTheOrderCornersFillsClipsAndOpacityOfItsWidgets) {
    // The two square ones could share a draw, but for the round one between them.
    plate(canvas, colors::Red, at::bottomLeft({0, 0}, {200, 200}));
    // The corner's circle has its centre at (60, 60), about 79 from (4, 4), so the red plate shows
    // there.
    plate(canvas, colors::Green, at::bottomLeft({0, 0}, {200, 200})).look.radius = 60;
    // Half of the fill ends at x = 100, hence the samples at 90 and 110.
    plate(canvas, colors::Blue, at::bottomLeft({0, 90}, {200, 20})).fillAmount = 0.5F;

    Widget& window = addWidget(canvas, "Window", at::bottomLeft({300, 0}, {100, 100}));
    window.clipsChildren = true;
    window.opacity = 0.5F;
    // The plate reaches 50 beyond the window on each side, so only the clip ends it at x = 400. It
    // also takes on its parent's opacity: half of 255 gives about 128.
    plate(window.object(), colors::White, at::fill(-50));

    const TextStyle large{.size = 100, .weight = FontWeight::Bold, .align = Align::Center};
    addWidget(canvas, "Letter", at::size(200, 200)).object().add<Text>("I", large);
    draw();

    EXPECT_EQ(pixel(4, 4), Pixel::from(colors::Red));
    EXPECT_EQ(pixel(90, 100), Pixel::from(colors::Blue));
    EXPECT_EQ(pixel(110, 100), Pixel::from(colors::Green));
    EXPECT_NEAR(pixel(399, 50).r, 128, 1);
    EXPECT_EQ(pixel(400, 50).r, 0);
    // The letter must be centred in height and reach between 34 and 39 units from the middle, both
    // up and down.
    for (const int y : {-34, 34}) EXPECT_EQ(pixel(640, 360 + y).r, 255);
    for (const int y : {-39, 39}) EXPECT_EQ(pixel(640, 360 + y).r, 0);
}

/// Flat quads in one draw, but for those of a `Glyph` brush.
DrawList quads(std::initializer_list<std::pair<Rect, Brush>> rects) {
    DrawList list;
    for (const auto& [rect, brush] : rects) {
        // The clip is the whole logical screen, so it cuts none of the quads, and two lists differ
        // only in positions and brushes.
        const DrawList::State state{.brush = brush, .clip = {0, 0, 1280, 720}};
        addQuad(list.batchFor(state, rect), rect, [](Vec2 at) { return UiVertex{.position = at}; });
    }
    return list;
}

TEST(ChangedArea, LiesRoundWhatWasAndWhatIsOfTheQuadsThatChangedAlone) {
    constexpr Rect kStill{10, 10, 100, 100};
    constexpr Rect kOther{500, 500, 50, 50};
    constexpr Rect kMoved{501, 501, 50, 50};
    // The fractions show that the area is widened to whole units: 200.5 to 240.5 becomes 200 to
    // 241, which is 41 wide.
    constexpr Rect kWas{200.5F, 300, 40, 20};
    constexpr Rect kIs{210, 310.25F, 40, 20};
    constexpr Brush kFlat = Brush::Flat;
    struct Case {
        const char* what;
        DrawList before;
        DrawList after;
        Rect area;
    };
    // Quads that stay must not count even when their place in the list shifts, as kOther's does
    // when a quad before it goes or comes. Several changes give one area round them all: from 200
    // to 551 across in the case of two that move.
    const Case cases[] = {
        {"the same",
         quads({{kStill, kFlat}, {kWas, kFlat}}),
         quads({{kStill, kFlat}, {kWas, kFlat}}),
         {}},
        {"a quad that moves",
         quads({{kStill, kFlat}, {kWas, kFlat}, {kOther, kFlat}}),
         quads({{kStill, kFlat}, {kIs, kFlat}, {kOther, kFlat}}),
         {200, 300, 50, 31}},
        {"a quad that goes",
         quads({{kStill, kFlat}, {kWas, kFlat}, {kOther, kFlat}}),
         quads({{kStill, kFlat}, {kOther, kFlat}}),
         {200, 300, 41, 20}},
        {"a quad that comes",
         quads({{kStill, kFlat}, {kOther, kFlat}}),
         quads({{kStill, kFlat}, {kIs, kFlat}, {kOther, kFlat}}),
         {210, 310, 40, 21}},
        {"two that move, with one between them that stays",
         quads({{kWas, kFlat}, {kStill, kFlat}, {kOther, kFlat}}),
         quads({{kIs, kFlat}, {kStill, kFlat}, {kMoved, kFlat}}),
         {200, 300, 351, 251}},
        {"a quad drawn otherwise",
         quads({{kStill, kFlat}, {kWas, kFlat}}),
         quads({{kStill, kFlat}, {kWas, Brush::Glyph}}),
         {200, 300, 41, 20}},
    };
    for (const Case& each : cases) {
        const Rect area = changedArea(each.before, each.after);
        EXPECT_EQ(glm::vec4(area.x, area.y, area.width, area.height),
                  glm::vec4(each.area.x, each.area.y, each.area.width, each.area.height))
            << each.what;
    }
}

}  // namespace
}  // namespace engine::test
