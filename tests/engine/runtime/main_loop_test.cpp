#include "engine/runtime/main_loop.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/runtime/display.hpp"
#include "engine/ui/rects.hpp"
#include "support/menu_game.hpp"

#include <gtest/gtest.h>

namespace snooker::test {
namespace {

using namespace std::chrono_literals;

/// Time moves only by the loop's sleeps, each of which wakes up to 2 ms late, as a real one does.
class FakeClock : public LoopClock {
public:
    Time now() override { return now_; }
    void sleepUntil(Time time) override {
        lateness_ = (lateness_ + 700us) % 2ms;
        now_ = std::max(now_, time + lateness_);
    }

private:
    Time now_;
    std::chrono::microseconds lateness_{0};
};

/// A display that shows at once, however many pictures it is given, and counts them. It draws with
/// a real display, unless told that every picture is new.
class CountingScreen : public LoopScreen {
public:
    CountingScreen(LoopClock& clock, double seconds, double refreshRate)
        : clock_(clock),
          end_(clock.now() + std::chrono::duration_cast<LoopClock::Time::duration>(
                                 std::chrono::duration<double>(seconds))),
          refreshRate_(refreshRate) {}

    Window::News poll(Input& /*input*/) override {
        return {.closed = clock_.now() >= end_, .playerActed = playerActs};
    }
    bool isVisible() override { return true; }
    double refreshRate() override { return refreshRate_; }
    bool drawIfChanged() override {
        ++asked;
        if (!display) return true;
        const bool drew = display->drawIfChanged();
        if (drew) drawnAreas.push_back(display->lastDrawnArea());
        return drew;
    }
    bool drewScene() override { return display ? display->drewScene() : true; }
    void present() override { ++presented; }

    std::optional<Display> display;
    bool playerActs = false;  ///< In every poll, as a finger that moves all the time.
    int asked = 0;
    int presented = 0;
    std::vector<Rect> drawnAreas;  ///< Of each picture that the real display drew.

private:
    LoopClock& clock_;
    LoopClock::Time end_;
    double refreshRate_;
};

TEST(MainLoop, DrawsNoMorePicturesThanTheDisplayShowsAndFramesKeepTheirPace) {
    constexpr double kSeconds = 10;
    struct Case {
        double refreshRate;
        int pictures;
    };
    // At 60 Hz and more, one picture a frame; at less, about one a refresh.
    for (const Case each : {Case{30, 300}, Case{50, 500}, Case{60, 600}, Case{144, 600}}) {
        PlayedGame game(scenes::MenuRoom);
        FakeClock clock;
        CountingScreen shown(clock, kSeconds, each.refreshRate);
        const double start = gameClock().time();
        runLoop(game.engine(), shown, clock);
        EXPECT_NEAR(gameClock().time() - start, kSeconds, 2 * kFrameSeconds) << each.refreshRate;
        EXPECT_LE(shown.presented, each.pictures + 1) << each.refreshRate;
        EXPECT_GE(shown.presented, each.pictures * 9 / 10) << "frames fall between refreshes";
    }
}

TEST(MainLoop, DrawsNothingWhileNothingChanges) {
    MenuGame game(scenes::ProfileMenu);
    game.wait(2);
    FakeClock clock;
    CountingScreen shown(clock, 5, 60);
    shown.display.emplace(Window::Options{.size = screen().pixels(), .offscreen = true});
    runLoop(game.engine(), shown, clock);
    EXPECT_GT(shown.asked, 250);
    EXPECT_EQ(shown.presented, 1) << "the first picture, and none after it";
}

// The landing's pulsing line moves over the room that the display keeps.
TEST(MainLoop, WidgetsThatMoveByThemselvesAreDrawnOnEverySecondRefreshUntilThePlayerActs) {
    constexpr double kSeconds = 5;
    constexpr double kRefreshRate = 60;
    for (const bool playerActs : {false, true}) {
        MenuGame game(scenes::MenuRoom);
        game.wait(3);
        FakeClock clock;
        CountingScreen shown(clock, kSeconds, kRefreshRate);
        shown.playerActs = playerActs;
        shown.display.emplace(Window::Options{.size = screen().pixels(), .offscreen = true});
        runLoop(game.engine(), shown, clock);
        const double refreshes = kSeconds * kRefreshRate;
        if (playerActs) {
            EXPECT_GE(shown.presented, refreshes * 9 / 10) << "all that follows a touch is shown";
        } else {
            EXPECT_LE(shown.presented, refreshes / 2 + 2);
            EXPECT_GE(shown.presented, refreshes / 2 * 9 / 10) << "the pulse goes on";
        }
    }
}

/// The main menu, past the landing panel, where only the bonus button and the mail icon move.
struct RestingMainMenu : MenuGame {
    RestingMainMenu() {
        wait(3);
        passLanding();
        wait(1);
    }
};

Rect rectOf(MenuGame& game, std::string_view handler) {
    for (const ShownWidget& widget : game.widgets()) {
        if (widget.name == handler) return widget.rect;
    }
    ADD_FAILURE() << "no " << handler;
    return {};
}

TEST(MainLoop, AWidgetThatMovesOverAKeptViewIsAllThatIsDrawnAgain) {
    constexpr float kReach = 8;  ///< Pixels beyond their size at rest.
    RestingMainMenu game;
    const Rect mail = rectOf(game, "OnEmailButtonClick");
    const Rect moving = grown(rectBetween(mail.min(), rectOf(game, "OnBonusClick").max()), kReach);
    FakeClock clock;
    CountingScreen shown(clock, 5, 60);
    shown.display.emplace(Window::Options{.size = screen().pixels(), .offscreen = true});
    runLoop(game.engine(), shown, clock);

    ASSERT_GE(shown.drawnAreas.size(), 100U) << "the pulse goes on";
    const PixelSize pixels = screen().pixels();
    EXPECT_EQ(shown.drawnAreas.front(), (Rect{0, 0, 1.0F * pixels.width, 1.0F * pixels.height}));
    // In the first second each size that the pulse shows has its glyphs made, and a new glyph has
    // the picture drawn whole.
    constexpr std::size_t kPicturesInASecond = 30;
    for (std::size_t picture = kPicturesInASecond; picture < shown.drawnAreas.size(); ++picture) {
        const Rect area = shown.drawnAreas[picture];
        ASSERT_EQ(intersection(area, moving), area) << "picture " << picture;
    }
}

// The main menu comes in over the landing, its buttons pulse, and a popup comes and goes, all over
// the room that the display keeps.
TEST(MainLoop, WhatIsDrawnRoundTheWidgetsThatChangedShowsThePictureAsDrawnWhole) {
    MenuGame game(scenes::MenuRoom);
    game.wait(3);
    Display display(Window::Options{.size = screen().pixels(), .offscreen = true});
    const auto drawFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            game.frames(1);
            display.drawIfChanged();
        }
    };
    const auto expectAsDrawnWhole = [&](std::string_view when) {
        EXPECT_FALSE(display.drewScene()) << when;
        const Bitmap shown = display.picture();
        display.forget();
        display.drawIfChanged();
        const Bitmap whole = display.picture();
        std::size_t differing = 0;
        for (std::size_t i = 0; i < whole.pixels().size(); ++i) {
            differing += shown.pixels()[i] == whole.pixels()[i] ? 0 : 1;
        }
        EXPECT_EQ(differing, 0U) << "pixels off " << when;
    };
    display.drawIfChanged();
    game.tap(screen().size() / 2.0F);
    drawFrames(60);
    expectAsDrawnWhole("as the main menu comes in");
    drawFrames(30);
    expectAsDrawnWhole("while the buttons pulse");
    game.press("OnSeasonClick");
    drawFrames(4);
    expectAsDrawnWhole("as the popup comes");
    drawFrames(60);
    expectAsDrawnWhole("with the popup open");
    game.press("OnOkClick");
    drawFrames(60);
    expectAsDrawnWhole("once the popup has gone");
}

}  // namespace
}  // namespace snooker::test
