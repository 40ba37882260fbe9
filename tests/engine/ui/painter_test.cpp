#include "engine/runtime/display.hpp"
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
        screen().setPixels(kPixels);
        Window::Options options;
        options.size = kPixels;
        options.offscreen = true;
        Display display(options);
        display.draw();
        picture = display.picture();
    }

    [[nodiscard]] Pixel pixel(int x, int y) const {
        return picture.at(2 * x, picture.height() - 1 - 2 * y);
    }

    Bitmap picture;
};

TEST_F(Painting, KeepsTheOrderCornersFillsClipsAndOpacityOfItsWidgets) {
    // The two square ones could share a draw, but for the round one between them.
    plate(canvas, colors::Red, at::bottomLeft({0, 0}, {200, 200}));
    plate(canvas, colors::Green, at::bottomLeft({0, 0}, {200, 200})).look.radius = 60;
    plate(canvas, colors::Blue, at::bottomLeft({0, 90}, {200, 20})).fillAmount = 0.5F;

    Widget& window = addWidget(canvas, "Window", at::bottomLeft({300, 0}, {100, 100}));
    window.clipsChildren = true;
    window.opacity = 0.5F;
    plate(window.object(), colors::White, at::fill(-50));

    const TextStyle large{.size = 100, .weight = FontWeight::Bold, .align = Align::Center};
    addWidget(canvas, "Letter", at::size(200, 200)).object().add<Text>("I", large);
    draw();

    EXPECT_EQ(pixel(4, 4), Pixel::from(colors::Red));
    EXPECT_EQ(pixel(90, 100), Pixel::from(colors::Blue));
    EXPECT_EQ(pixel(110, 100), Pixel::from(colors::Green));
    EXPECT_NEAR(pixel(399, 50).r, 128, 1);
    EXPECT_EQ(pixel(400, 50).r, 0);
    for (const int y : {-34, 34}) EXPECT_EQ(pixel(640, 360 + y).r, 255);
    for (const int y : {-39, 39}) EXPECT_EQ(pixel(640, 360 + y).r, 0);
}

}  // namespace
}  // namespace engine::test
