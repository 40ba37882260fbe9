/*
 * Runs the advert objects of the menu room with real frames and checks what the player sees, what
 * is logged and how many coins the wallet holds. Requests are sent as messages to named objects,
 * as the game's scenes would send them, and time is then run on until the advert has appeared or
 * ended. Settings and store flags decide which adverts may show, so a test sets them before its
 * first request.
 */
#include "content/scenes/online/adverts.hpp"

#include "engine/core/world.hpp"
#include "shared/ad_messages.hpp"
#include "support/menu_game.hpp"

#include <gmock/gmock.h>

namespace snooker::test {
namespace {

// Long enough for a video to run to its end, whereas the wait of 2 seconds used below stops in the
// middle of one.
constexpr double kWholeVideo = 5.1;
constexpr const char* kClose = "OnAdCloseClick";

struct Adverts : testing::Test {
    // Without these settings no banner or interstitial shows, as the first test checks.
    static void setUnits() {
        for (const char* setting : {"ads.bannerUnit", "ads.interstitialUnit", "ads.videoAccount"})
            settings().set(setting, "unit");
    }

    /// Whether the object of that name shows anything when it is asked for an interstitial.
    bool showsInterstitial(std::string_view name) {
        game.wait(0.1);
        game.object(name).send(ad_messages::ShowInter);
        game.wait(0.5);
        if (!game.canPress(kClose)) return false;
        // An open interstitial has to keep the menu underneath from being pressed.
        EXPECT_FALSE(game.canPress("OnQuickPlayClick"));
        // Closing it here lets a test ask several times in a row without an earlier advert being
        // counted again.
        game.press(kClose);
        return true;
    }

    void watchVideo() {
        game.wait(0.1);
        game.object("RewardedVideo").send(ad_messages::ShowVideo);
        game.wait(kWholeVideo);
    }

    bool logged(std::string_view text) {
        return std::ranges::count(game.takeLog(), text, &Driver::LogLine::text) == 1;
    }

    MenuGame game{scenes::MenuRoom};
};

TEST_F(Adverts, AsShippedThereIsNoBannerAndNoInterstitial) {
    EXPECT_FALSE(showsInterstitial("Interstitial"));
    EXPECT_FALSE(showsInterstitial("VideoInterstitial"));
    EXPECT_FALSE(game.shows("TIP"));
}

TEST_F(Adverts, TheMobileInterstitialShowsOnceAndTheVideoOneEveryTime) {
    setUnits();
    EXPECT_TRUE(showsInterstitial("Interstitial"));
    EXPECT_FALSE(showsInterstitial("Interstitial"));
    EXPECT_TRUE(showsInterstitial("VideoInterstitial"));
    EXPECT_TRUE(showsInterstitial("VideoInterstitial"));
    // The banner does not answer a request for an interstitial.
    EXPECT_FALSE(showsInterstitial("Banner"));
    EXPECT_TRUE(logged("Interstitial is not ready yet."));
}

TEST_F(Adverts, NoAdsLeavesOnlyTheMobileInterstitial) {
    setUnits();
    store().set(keys::NOADS, 1);
    EXPECT_TRUE(showsInterstitial("Interstitial"));
    EXPECT_FALSE(showsInterstitial("VideoInterstitial"));
    EXPECT_FALSE(game.shows("TIP"));
}

TEST_F(Adverts, ABannerCoversNoControl) {
    const auto expectClear = [&](std::string_view scene) {
        game.wait(1);
        const Rect banner = game.object("BannerStrip").get<Widget>().screenRect();
        for (const ShownWidget& widget : game.widgets()) {
            const bool isControl = widget.kind == "button" || widget.kind == "slider";
            if (!widget.usable || !isControl || !reach(*widget.widget)) continue;
            const Rect rect = widget.widget->screenRect();
            // The overlap is positive on both axes only if the rectangles really cross. Spans of 0
            // to 100 and 80 to 200 give 100 - 80 = 20, while a gap between them gives a negative
            // number. A control as large as the screen is exempt below, since it cannot help lying
            // under the banner.
            const Vec2 overlap =
                glm::min(rect.max(), banner.max()) - glm::max(rect.min(), banner.min());
            EXPECT_FALSE(overlap.x > 0 && overlap.y > 0 && rect.size() != screen().size())
                << widget.name << " in " << scene;
        }
    };
    setUnits();
    store().set(keys::REDCOUNT, 6);
    expectClear(scenes::MainMenu);
    // The main menu goes first, so that its controls are not counted along with those of the
    // scenes loaded next.
    game.object(scenes::MainMenu).destroy();
    for (const std::string_view overlay :
         {scenes::ProfileMenu, scenes::QuickPlayMenu, scenes::SelectionMenu, scenes::LeaderBoard}) {
        loadSceneAdditive(overlay);
        expectClear(overlay);
        game.object(overlay).destroy();
    }
    game.load(scenes::GamePlay);
    expectClear(scenes::GamePlay);
}

TEST_F(Adverts, OnlyAVideoThatIsWatchedToItsEndPays) {
    game.walk({"OnFreeCoinsClick", kClose});
    EXPECT_TRUE(logged("Video was skipped."));
    // The rest of the video's time passes after it was closed, so a late payment would show up in
    // the balance of 200 checked below.
    game.wait(kWholeVideo);

    game.press("OnFreeCoinsClick");
    game.wait(2);
    // The connection goes 2 seconds into the video, which must then fail without paying.
    network().fixReachability(Reachability::None);
    game.wait(0.5);
    EXPECT_TRUE(game.shows("Video not available."));
    EXPECT_TRUE(logged("Video failed to show."));
    EXPECT_EQ(Wallet().coins(), 200);

    network().fixReachability(Reachability::Mobile);
    game.pressWhenShown("OnFreeCoinsClick");
    game.object("RewardedVideo").send(ad_messages::ShowVideo);  // While one is playing.
    game.wait(kWholeVideo);
    // One video pays 300, so 200 becomes 500. Had the second request counted as well, this would
    // be 800.
    EXPECT_EQ(Wallet().coins(), 500);
    EXPECT_TRUE(game.shows("500") && game.shows("Congratulations! You have earned 300 coins"));
    game.wait(2);
    EXPECT_FALSE(game.shows("Congratulations"));
}

// Stands in for the panel that a legend video reports to, and counts the messages that reach it.
struct LegendPanel : Component {
    int days = 0;

    void isAdShown() { ++days; }
    [[nodiscard]] const MessageTable& messages() const override {
        static const MessageTable table{{ad_messages::isAdShown, &LegendPanel::isAdShown}};
        return table;
    }
};

TEST_F(Adverts, ALegendVideoPaysARestartOrADayAndFailingThoseCoins) {
    game.wait(0.1);
    auto& video = game.object("RewardedVideo").get<RewardedVideoButton>();
    auto& panel = video.object().add<LegendPanel>();
    // The flags are set anew for each video, because a finished one can clear IsLegend.
    const auto watchAsLegend = [&](int level) {
        store().set(keys::IsLegend, 1);
        store().set(keys::RestartLegend, 1);
        store().set(keys::CurrentMatchLevel, level);
        watchVideo();
    };

    // With a panel to tell, the reward is a day: the panel hears of it once and the coins stay at
    // 200.
    video.LegendObj = panel.object();
    watchAsLegend(1);
    EXPECT_EQ(std::tuple(panel.days, Wallet().coins(), isOn(keys::IsLegend)),
              std::tuple(1, 200, false));

    // With no panel and nothing to restart, the video falls back on its 300 coins.
    video.LegendObj = nullptr;
    watchAsLegend(1);
    EXPECT_EQ(std::tuple(Wallet().coins(), isOn(keys::IsLegend)), std::tuple(500, false));

    store().set(keys::FromIngame, 1);  // The match under the shop stays a legend.
    watchAsLegend(1);
    EXPECT_EQ(std::tuple(Wallet().coins(), isOn(keys::IsLegend)), std::tuple(800, true));

    // Time stands still as in a paused game. At level 3 the reward is a restart, so the match
    // loads, the coins stay at 800 and the time scale has to return to 1.
    setTimeScale(0);
    watchAsLegend(3);
    EXPECT_TRUE(game.isLoaded(scenes::GamePlay));
    EXPECT_EQ(std::tuple(Wallet().coins(), gameClock().timeScale()), std::tuple(800, 1));
}

TEST(ServiceHooks, ReportTheSceneAndTurnATapIntoTheMenuRoom) {
    MenuGame game("ServiceHooks");
    game.wait(2);
    std::vector<std::string> log;
    for (const Driver::LogLine& line : game.takeLog()) log.push_back(line.text);
    EXPECT_THAT(log, testing::Contains(testing::StartsWith("Analytics")).Times(2));

    game.object("Services").send(ad_messages::ShowMoreApps);
    game.tap({600, 300});
    // The tap leads on after a delay: the room must not be there within 0.3 seconds, but must be
    // within the next 0.3.
    EXPECT_FALSE(game.reaches(scenes::MenuRoom, 0.3));
    EXPECT_TRUE(game.reaches(scenes::MenuRoom, 0.3));
}

}  // namespace
}  // namespace snooker::test
