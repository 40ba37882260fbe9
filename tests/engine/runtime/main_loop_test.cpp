#include "engine/runtime/main_loop.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/runtime/display.hpp"
#include "engine/ui/rects.hpp"
#include "support/menu_game.hpp"
#include "support/played_table.hpp"
#include "table/tags.hpp"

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
    /// As work that takes so long.
    void spend(std::chrono::nanoseconds time) { now_ += time; }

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

/// A finger that moves as a mouse reports it, 125 times a second, each report posted with its time
/// once the clock has come to it. A picture takes no time to draw unless a test says otherwise.
class FingerScreen : public LoopScreen {
public:
    static constexpr auto kReport = 8ms;

    explicit FingerScreen(FakeClock& clock) : clock_(clock), start_(clock.now()) {}

    /// A drag from `from` that begins `begins` after the start, with a report every kReport.
    void drag(Vec2 from, Vec2 way, std::chrono::nanoseconds begins,
              std::chrono::nanoseconds takes) {
        using enum TouchEvent::Kind;
        const auto reports = (takes + kReport - 1ns) / kReport;
        script_.push_back({start_ + begins, TouchEvent{Down, from}});
        for (std::int64_t report = 1; report <= reports; ++report) {
            const float share = static_cast<float>(report) / static_cast<float>(reports);
            script_.push_back(
                {start_ + begins + takes * report / reports, TouchEvent{Move, from + way * share}});
        }
        script_.push_back({start_ + begins + takes + 1ms, TouchEvent{Up, from + way}});
    }

    Window::News poll(Input& input) override {
        for (; next_ < script_.size() && script_[next_].first <= clock_.now(); ++next_) {
            input.post(script_[next_].second, script_[next_].first);
        }
        return {};
    }
    bool isVisible() override { return true; }
    double refreshRate() override { return 60; }
    bool drawIfChanged() override { return true; }
    bool drewScene() override { return true; }
    void present() override {}

protected:
    [[nodiscard]] std::chrono::nanoseconds sinceStart() const { return clock_.now() - start_; }

    FakeClock& clock_;

private:
    LoopClock::Time start_;
    std::vector<std::pair<LoopClock::Time, TouchEvent>> script_;
    std::size_t next_ = 0;
};

struct Drag {
    Vec2 way;
    std::chrono::milliseconds takes;
};

/// Plays drags across the table and shows that many pictures a second, each taking its time to
/// draw. Each drag has its slot of time, in which the cue comes to rest again, and `turns` holds by
/// how many degrees the cue turned in each slot.
class DraggedScreen : public FingerScreen {
public:
    static constexpr auto kSlot = 12s;

    DraggedScreen(FakeClock& clock, const Object& cue, const std::vector<Drag>& drags,
                  double picturesPerSecond)
        : FingerScreen(clock),
          cue_(cue),
          drawTime_(std::chrono::duration_cast<std::chrono::nanoseconds>(
              std::chrono::duration<double>(1 / picturesPerSecond))),
          turns(drags.size(), 0.0F) {
        for (std::size_t slot = 0; slot < drags.size(); ++slot) {
            drag({640, 300}, drags[slot].way, kSlot * slot + kSlot / 10, drags[slot].takes);
        }
    }

    Window::News poll(Input& input) override {
        FingerScreen::poll(input);
        const auto slot = static_cast<std::size_t>(sinceStart() / kSlot);
        if (slot >= turns.size()) return {.closed = true};
        const float yaw = cue_.euler().y;
        if (lastYaw_) turns[slot] += deltaAngle(*lastYaw_, yaw);
        lastYaw_ = yaw;
        return {};
    }
    void present() override { clock_.spend(drawTime_); }

private:
    const Object& cue_;
    std::chrono::nanoseconds drawTime_;
    std::optional<float> lastYaw_;

public:
    std::vector<float> turns;
};

// Each frame sees the finger where it was in its own 1/60 s, also when several run to catch up
// after a slow picture: so a drag counts as long as it took, and turns the cue as far. The flick
// comes last, as it is still coasting, very slowly, when its slot ends.
TEST(MainLoop, TheSameDragTurnsTheCueTheSameAtAnyPictureRate) {
    const std::vector<Drag> drags{
        {{40, 0}, 300ms},   {{-200, 0}, 600ms}, {{300, 0}, 800ms}, {{-300, 0}, 2000ms},
        {{0, -200}, 500ms}, {{0, 300}, 200ms},  {{300, 0}, 150ms},
    };
    std::vector<float> atFullRate;
    for (const double picturesPerSecond : {60.0, 30.0, 20.0}) {
        PlayedTable table;
        table.breakOff();
        FakeClock clock;
        DraggedScreen shown(clock, table.object(names::kCuePivot), drags, picturesPerSecond);
        runLoop(table.engine(), shown, clock);
        if (atFullRate.empty()) atFullRate = shown.turns;
        for (std::size_t drag = 0; drag < drags.size(); ++drag) {
            EXPECT_NEAR(shown.turns[drag], atFullRate[drag], std::abs(atFullRate[drag]) / 100)
                << "drag " << drag << " at " << picturesPerSecond << " pictures a second";
        }
    }
}

/// A finger drags for a second, from 0.1 s on, while the picture drawn at 0.5 s takes a minute.
class StalledScreen : public FingerScreen {
public:
    static constexpr auto kStall = 60s;

    explicit StalledScreen(FakeClock& clock) : FingerScreen(clock) {
        drag({600, 300}, {125, 0}, 100ms, 1000ms);
    }

    Window::News poll(Input& input) override {
        FingerScreen::poll(input);
        if (hasStalled_ && !framesToRelease && !input.pointer().held) {
            framesToRelease = gameClock().frame() - framesBeforeStall_;
        }
        return {.closed = sinceStart() > kStall + 2s};
    }
    void present() override {
        if (hasStalled_ || sinceStart() < 500ms) return;
        hasStalled_ = true;
        framesBeforeStall_ = gameClock().frame();
        clock_.spend(kStall);
    }

    std::optional<std::int64_t> framesToRelease;

private:
    bool hasStalled_ = false;
    std::int64_t framesBeforeStall_ = 0;
};

// The minute is not played, and its input is not played back at the pace at which it came: the
// frame after the stall sees the finger where it is, and the next its release.
TEST(MainLoop, AfterAStallTheGameGoesOnFromWhereItWasWithAllThatCameMeanwhile) {
    PlayedGame game(scenes::MenuRoom);
    FakeClock clock;
    StalledScreen shown(clock);
    const double start = gameClock().time();
    runLoop(game.engine(), shown, clock);
    EXPECT_NEAR(gameClock().time() - start, 2, 0.1) << "0.5 s before the stall, 1.5 s after";
    EXPECT_EQ(shown.framesToRelease, 2);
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
