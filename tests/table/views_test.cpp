// What the table's cameras show.
#include "engine/render/camera.hpp"
#include "support/played_table.hpp"

namespace snooker::test {
namespace {

/// The table's views do not clear their background, so each must be covered whole by the room.
/// Here they clear it to magenta, which must show nowhere.
void expectCovered(PlayedGame& game, std::string_view view) {
    // The cameras are walked anew on each call, so one listed since the last view is painted too.
    // This has to come before the picture is taken.
    for (Camera* camera : Camera::all()) {
        camera->clearsBackground = true;
        camera->background = colors::Magenta;
    }
    // Magenta is full red and blue without green, so a white pixel, with green at 255, does not
    // count. The margins also catch magenta slightly mixed with another colour.
    const auto isVoid = [](Pixel pixel) { return pixel.r > 200 && pixel.b > 200 && pixel.g < 60; };
    const Bitmap picture = game.picture();
    EXPECT_EQ(std::ranges::count_if(picture.pixels(), isVoid), 0)
        << view << " at " << picture.width() << "x" << picture.height();
}

class TableViews : public testing::TestWithParam<PixelSize> {};

TEST_P(TableViews, ShowTheRoomBehindTheTableAndNoVoid) {
    constexpr Vec2 kMiddle{500, 300};
    PlayedGame game(
        Options{.scene = std::string(scenes::PracticeMode), .engine = {.size = GetParam()}});
    store().set(keys::CurrentProfile, 1);
    store().set(keys::CURRENT_FRAME, 1);
    store().set(keys::Practice, 1);
    TablePlayer table(game);
    table.breakOff();
    expectCovered(game, "overhead");

    game.pressWhenShown("OnPressTopViewButton");
    game.wait(1);
    expectCovered(game, "behind the cue");
    game.drag(kMiddle, kMiddle + Vec2(0, 140), 30);
    game.wait(2);
    expectCovered(game, "behind the cue, raised");

    game.pressWhenShown("OnPressEyeButton");
    game.wait(1);
    // Each check comes before its drag, so the first picture shows the view as the button leaves
    // it and the later three each follow one more drag.
    for (int station = 0; station < 4; ++station) {
        expectCovered(game, "round the table");
        game.drag(kMiddle, kMiddle + Vec2(300, 0), 10);
        game.wait(2);
    }
    game.pressWhenShown("OnEyeResetClick");

    // The white, ball 1 and the pocket lie on one line, 5 units apart, so aiming at the pocket
    // sends the white at the ball.
    table.put(1, pocketPoint(4) - kForward * 5.0F);
    table.putWhite(pocketPoint(4) - kForward * 10.0F);
    table.aimAt(pocketPoint(4));
    table.setPower(0.5F);
    table.strike();
    game.frames(10);
    expectCovered(game, "following the shot");
}

// Width to height is about 1.78, 1.33 and 2.22.
INSTANTIATE_TEST_SUITE_P(Shapes, TableViews,
                         testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768},
                                         PixelSize{2400, 1080}));

}  // namespace
}  // namespace snooker::test
