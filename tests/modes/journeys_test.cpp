// Whole visits to the club, by real presses and real shots.
#include "modes/tournament_draw.hpp"
#include "rules/scorer.hpp"
#include "shared/achievements.hpp"
#include "support/head_start.hpp"
#include "support/menu_game.hpp"
#include "support/scripted_player.hpp"

#include <set>

namespace snooker::test {
namespace {

/// Waits for the table, and plays the frame to its end.
void playFrame(PlayedGame& game, Side winner = You) {
    ASSERT_TRUE(game.reaches(scenes::MatchLoading));
    ASSERT_TRUE(game.waitUntil([&] { return !game.isLoaded(scenes::MatchLoading); }));
    game.object("Manager").add<HeadStart>(winner);
    ASSERT_TRUE(ScriptedPlayer(game).playFrame().isFinished);
}

/// So that no achievement adds its coins to what a test counts.
void earnAllAchievements() {
    for (int number = 1; number <= kAchievementCount; ++number)
        store().set(keys::Ach[1][number], 1);
}

TEST(Journey, FromTheFirstLaunchThroughTheTrialMatchToTheMainMenu) {
    PlayedGame game;
    game.pressWhenShown("onSelectCountryClick");
    game.pressWhenShown("SelectedCountry", 40);
    game.pressWhenShown("OnPlayClick");
    const std::string name = store().get(keys::ProfileName[0]);
    EXPECT_EQ(name.size(), 7U);

    playFrame(game);
    game.pressWhenShown("OnContinueClick");
    game.pressWhenShown("OnQuitPress");
    ASSERT_TRUE(game.reaches(scenes::ProfileMenu));
    EXPECT_TRUE(game.shows(name));
    EXPECT_FALSE(isOn(keys::IsTrialMatch) || isOn(keys::AimAssistValue[1]));

    game.pressWhenShown("OnSelectProfile1Click");
    EXPECT_TRUE(game.reaches(scenes::MainMenu));
    EXPECT_EQ(store().get(keys::CurrentCountry), 40);
}

TEST(Journey, ASingleMatchTakesItsFeeAndPaysItsReward) {
    for (const auto& [mode, coins] :
         {std::pair{"OnAgainstAIClick", 215}, {"OnHotseatClick", 150}}) {
        MenuGame game;
        earnAllAchievements();
        game.walk({"OnQuickPlayClick", mode, "OnYesClick", "OnBall5Click", "OnSinglePlayerPress",
                   "OnPlayClick"});
        playFrame(game);
        game.walk({"OnContinueClick", "OnQuitPress"});
        ASSERT_TRUE(game.reaches(scenes::MainMenu));
        game.passLanding();
        EXPECT_EQ(Wallet().coins(), coins) << mode;
        EXPECT_TRUE(game.shows(std::to_string(coins)));
        EXPECT_EQ(store().get(keys::TotalPoints[1]), 30);
    }
}

TEST(Journey, PracticeIsFree) {
    MenuGame game;
    game.walk({"OnPracticeClick", "OnBall5Click", "OnSinglePlayerPress", "OnPlayClick"});
    playFrame(game);
    EXPECT_TRUE(game.isLoaded(scenes::PracticeMode));
    game.pressWhenShown("OnQuitPress");
    EXPECT_TRUE(game.reaches(scenes::MainMenu));
    EXPECT_EQ(Wallet().coins(), 200);
}

struct TournamentJourney : ::testing::Test {
    TournamentJourney() { earnAllAchievements(); }

    void goToBracket() {
        game.walk({"OnQuickPlayClick", "OnTournamentClick", "OnYesClick", "OnBall5Click",
                   "OnNextPress", "OnNextClick"});
    }

    void playRound(std::string_view title, Side winner = You) {
        ASSERT_TRUE(game.reaches(scenes::TournamentMenu));
        EXPECT_TRUE(game.shows(title)) << title;
        const std::string opponent = store().get(keys::AIName);
        EXPECT_TRUE(opponents.insert(opponent).second);
        game.pressWhenShown("OnPlayPress");
        EXPECT_EQ(store().get(keys::CurrentAI), entryOf(opponent)) << "his level is the computer's";
        playFrame(game, winner);
    }

    static std::string entryOf(const std::string& name) {
        for (int slot = 1; slot < kTournamentSlots; ++slot) {
            const std::string entry = store().get(keys::SlotPlayer[slot]);
            if (entry.starts_with(name + "|")) return entry;
        }
        return {};
    }

    MenuGame game;
    std::set<std::string> opponents{"Ann", ""};
};

TEST_F(TournamentJourney, FiveRoundsWonEndAtTheTrophy) {
    goToBracket();
    for (const auto* title : {"ROUND 1", "ROUND 2", "QUARTER FINALS", "SEMI FINALS"}) {
        ASSERT_NO_FATAL_FAILURE(playRound(title));
        game.walk({"OnContinueClick", "OnNextClick"});
    }
    playRound("FINALS");
    game.walk({"OnCloseClick", "OnContinueClick", "OnCompleteClick"});
    EXPECT_TRUE(game.reaches(scenes::MainMenu));
    EXPECT_EQ(Wallet().coins(), 200 - 100 + 1000);
    EXPECT_FALSE(isOn(keys::CurrentRound) || isOn(keys::NEWTOURNAMENT));
}

TEST_F(TournamentJourney, ALostRoundEndsItAndTheNextOneCostsAgain) {
    goToBracket();
    playRound("ROUND 1");
    game.walk({"OnContinueClick", "OnNextClick"});
    playRound("ROUND 2", Opponent);
    game.walk({"OnContinueClick", "OnQuitPress"});
    goToBracket();
    playRound("ROUND 1");
    EXPECT_EQ(Wallet().coins(), 0);
}

TEST_F(TournamentJourney, ItsFeeIsTakenOnceAsItsFirstMatchStarts) {
    goToBracket();
    game.walk({"OnBackClick", "OnNextPress", "OnNextClick"});
    ASSERT_TRUE(game.reaches(scenes::TournamentMenu));
    EXPECT_EQ(Wallet().coins(), 200);
    playRound("ROUND 1");
    EXPECT_EQ(Wallet().coins(), 100);
}

TEST_F(TournamentJourney, ARoundIsOneFrameWhateverASingleMatchHadChosen) {
    game.walk({"OnQuickPlayClick", "OnAgainstAIClick", "OnYesClick", "OnFrame5Click",
               "OnSinglePlayerBack", "OnTournamentClick", "OnYesClick", "OnNextPress",
               "OnBackClick", "OnBall5Click", "OnNextPress", "OnNextClick"});
    playRound("ROUND 1");
    game.pressWhenShown("OnContinueClick");
    EXPECT_TRUE(game.shows("You have completed Round 1"));
    EXPECT_EQ(Wallet().coins(), 100);
}

TEST_F(TournamentJourney, EachRoundStartsAtTheFirstFrameOfANewMatch) {
    goToBracket();
    playRound("ROUND 1");
    game.walk({"OnContinueClick", "OnNextClick"});
    ASSERT_TRUE(game.reaches(scenes::TournamentMenu));
    game.pressWhenShown("OnPlayPress");
    ASSERT_TRUE(game.reaches(scenes::GamePlay));
    EXPECT_TRUE(game.waitUntil([&] { return game.canPress("breakYes"); }, 10))
        << "a new match asks who breaks";
    EXPECT_TRUE(game.shows("Frame 1"));
    EXPECT_FALSE(game.shows("Frame 2"));
}

TEST_F(TournamentJourney, ARoundLeftFromThePauseMenuIsPlayedAgainstTheSameOpponent) {
    goToBracket();
    playRound("ROUND 1");
    game.walk({"OnContinueClick", "OnPlayLaterClick"});
    goToBracket();
    ASSERT_TRUE(game.reaches(scenes::TournamentMenu));
    const std::string opponent = store().get(keys::AIName);
    game.pressWhenShown("OnPlayPress");
    ASSERT_TRUE(game.reaches(scenes::MatchLoading));
    game.walk({"breakYes", "OnStartGame", "OnPausePress", "OnQuitPress", "quitPopupYes"});
    goToBracket();
    opponents.erase(opponent);
    playRound("ROUND 2");
    EXPECT_EQ(store().get(keys::AIName), opponent);
}

TEST_F(TournamentJourney, ItIsTakenUpAgainAfterARestartWithoutASecondFee) {
    goToBracket();
    playRound("ROUND 1");
    game.walk({"OnContinueClick", "OnPlayLaterClick"});
    game.restart();
    game.load(scenes::Startup);
    game.pressWhenShown("OnSelectProfile1Click");
    goToBracket();
    playRound("ROUND 2");
    EXPECT_EQ(Wallet().coins(), 100);
}

}  // namespace
}  // namespace snooker::test
