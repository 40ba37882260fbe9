#include "modes/match_options.hpp"
#include "engine/core/world.hpp"
#include "support/menu_game.hpp"

namespace snooker::test {
namespace {

TEST(QuickPlay, OffersAModeOnlyToWhoCanPayOrHasPaid) {
    const struct {
        const char* button;
        int coins;
        int roundsWon;
        const char* message;
        int breaker;
        bool leadsOn;
    } cases[] = {
        {"OnAgainstAIClick", 50, 0, "AI Mode", 1, true},
        {"OnHotseatClick", 50, 0, "Hotseat Mode", 2, true},
        {"OnHotseatClick", 49, 0, "enough coins", 2, false},
        {"OnTournamentClick", 100, 0, "500 points", 1, true},
        {"OnTournamentClick", 99, 0, "enough coins", 1, false},
        {"OnTournamentClick", 0, 2, "Tournament Mode", 1, true},
        {"OnProTournamentClick", 0, 2, "enough coins", 1, false},
    };
    MenuGame game(scenes::QuickPlayMenu);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        store().set(keys::TotalCoins[1], each.coins);
        store().set(keys::CurrentRound, each.roundsWon);
        store().set(keys::AI_FRAME, 2);
        game.pressWhenShown(each.button);
        EXPECT_TRUE(game.shows(each.message));
        EXPECT_EQ(game.canPress("OnYesClick"), each.leadsOn);
        EXPECT_EQ(store().get(keys::AUTOBREAK), each.breaker);
        EXPECT_EQ(store().get(keys::AI_FRAME), 0);
        game.pressWhenShown("OnOkClick");
    }
}

TEST(QuickPlay, WifiLeavesWhoBreaksAndTheAimAssistToTheWifiMatch) {
    MenuGame game(scenes::QuickPlayMenu);
    store().set(keys::CURRENT_AIM_ASSIST_TYPE, 1);
    game.walk({"OnAgainstAIClick", "OnOkClick", "OnWifiClick", "onCreateClick", "OnBall15Click"});
    EXPECT_TRUE(game.isLoaded(scenes::WifiMP));
    EXPECT_EQ(store().get(keys::AUTOBREAK), 1);
    EXPECT_EQ(store().get(keys::CURRENT_AIM_ASSIST_TYPE), 1);
    EXPECT_EQ(store().get(keys::REDCOUNT), 15);
}

TEST(QuickPlay, AndPracticeInheritNothingFromEachOther) {
    MenuGame game(scenes::QuickPlayMenu);
    game.walk({"OnProTournamentClick", "OnOkClick", "OnBackClick", "OnPracticeClick",
               "OnSinglePlayerPress"});
    EXPECT_FALSE(isOn(keys::ProTournament));

    ASSERT_TRUE(game.reaches(scenes::SelectionMenu));
    game.walk({"OnBackClick", "OnBackClick", "OnQuickPlayClick", "OnTournamentClick"});
    EXPECT_FALSE(isOn(keys::Practice));
}

TEST(MatchOptions, EachChoiceIsStoredAndShownUntilTheScreenOpensAgain) {
    MenuGame game(scenes::PracticeOptionsMenu, 0);
    const struct {
        const char* button;
        IntKey key;
        int chosen;
        int first;
    } cases[] = {
        {"OnBall5Click", keys::REDCOUNT, 6, 15},
        {"OnFrame7Click", keys::CURRENT_FRAME, 7, 1},
        {"OnRoughClick", keys::CURRENT_CLOTH_TYPE, 1, 0},
        {"OnCueLevel4Click", keys::CuePowerUp, 3, 0},
        {"OnAimOffClick", keys::CURRENT_AIM_ASSIST_TYPE, 0, 1},
    };
    for (const auto& each : cases) {
        const Text& label = *game.object(each.button).findInChildren<Text>();
        EXPECT_EQ(label.style.color, colors::Black) << each.button;
        game.pressWhenShown(each.button);
        EXPECT_EQ(store().get(each.key), each.chosen) << each.button;
        EXPECT_EQ(label.style.color, colors::White) << each.button;
    }
    game.load(scenes::PracticeOptionsMenu);
    for (const auto& each : cases) EXPECT_EQ(store().get(each.key), each.first) << each.button;
}

TEST(MatchOptions, AStrongerCueIsPaidForOnceAndAtTheConfirmation) {
    MenuGame game(scenes::SinglePlayerMenu, 2000);
    game.pressWhenShown("OnCueLevel3Click");
    EXPECT_TRUE(game.shows("for 2000 Coins?"));
    store().set(keys::TotalCoins[1], 1999);
    game.pressWhenShown("OnBuyClick");
    EXPECT_FALSE(isOn(keys::CuePowerUp) || isOn(keys::IsCueUnlocked[1][2]) ||
                 game.canPress("OnBuyClick"));

    Wallet().earn(1);
    game.walk({"OnCloseClick", "OnCueLevel3Click", "OnBuyClick"});
    EXPECT_EQ(store().get(keys::CuePowerUp), 2);
    EXPECT_EQ(Wallet().coins(), 0);

    game.load(scenes::TournamentOptionsMenu);
    game.pressWhenShown("OnCueLevel3Click");
    EXPECT_EQ(store().get(keys::CuePowerUp), 2);
    EXPECT_FALSE(findComponent<TournamentOptions>()->LockIcon[1]->isActive());
}

TEST(SteppedOptions, StopAtTheirEndsAndStartTheMatch) {
    MenuGame game("MultiplayerOptions");
    game.wait(0.3);
    EXPECT_FALSE(game.canPress("OnFramesSetPrev"));
    for (int i = 0; i < 4; ++i) game.press("OnFramesSetNext");
    EXPECT_FALSE(game.canPress("OnFramesSetNext"));
    game.walk({"OnDifficulitySetNext", "OnSinglePlayerPress"});
    EXPECT_TRUE(game.isLoaded(scenes::MatchLoading));
    EXPECT_EQ(store().get(keys::CURRENT_FRAME), 20);
    EXPECT_EQ(store().get(keys::CURRENT_DIFFICULTY), 1);
}

}  // namespace
}  // namespace snooker::test
