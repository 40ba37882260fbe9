// The end of a frame, a match, a tournament round and a legend scenario.
#include "engine/platform/settings.hpp"
#include "engine/platform/web.hpp"
#include "engine/ui/text.hpp"
#include "rules/match_rules.hpp"
#include "rules/refereed_table.hpp"
#include "shared/leaderboard_protocol.hpp"
#include "shared/legends.hpp"
#include "support/fake_server.hpp"

namespace snooker::test {
namespace {

// The points given to the opponent before a frame. A frame played by playFrame ends 40 – 0, so
// with this lead the player loses by 40 to 100.
constexpr int kLosingLead = 100;

// The order is frames played, won by the player and won by the opponent, so {2, 1, 1} is one frame
// each after two.
std::array<int, 3> frameCounters() {
    return {store().get(keys::PLAYED_FRAME), store().get(keys::PLAYER_FRAME),
            store().get(keys::AI_FRAME)};
}

// The fixture plays against the computer by default; tests for hotseat, a tournament or a legend
// change the stored keys before time runs. Expected coins start from the 200 that an unpaid match
// leaves.
class MatchEnd : public testing::Test {
protected:
    // Achievements pay coins of their own, so they are held beforehand to keep the sums below
    // exact. The table already exists here, as members are initialised before the constructor's
    // body runs.
    MatchEnd() { RefereedTable::holdEveryAchievement(); }

    // Sets the keys as if the tournament menu had led here. The scene must be loaded again if a
    // match has already been played on the table.
    void enterTournament(bool pro, int round) {
        store().set(keys::IsTournament, 1);
        store().set(keys::ProTournament, pro ? 1 : 0);
        store().set(keys::NEWTOURNAMENT, 1);
        store().set(keys::FromTournament, 1);
        store().set(pro ? keys::PCurrentRound : keys::CurrentRound, round);
        // The other tournament gets round 2 as a marker, so that a test can check that it was left
        // alone.
        store().set(pro ? keys::CurrentRound : keys::PCurrentRound, 2);
    }
    // Levels count from 1 and the scenarios from 0, so level 3 reads entry 2. A level below 1
    // would read before the table's start.
    void enterLegend(int level) {
        store().set(keys::IsLegend, 1);
        store().set(keys::CurrentMatchLevel, level);
        kLegendScenarios[level - 1].storeFrames();
    }
    std::string textOf(const char* label) { return table.object(label).get<Text>().text; }

    RefereedTable table{TableMode::Computer};
};

// The frames go 1–0, 1–1 and 2–1. The match pays at the moment it is decided, and pressing
// continue must not pay again.
TEST_F(MatchEnd, BestOfThreeGoesOnUntilASideHasTwoAndATieGoesToTheOpponent) {
    store().set(keys::CURRENT_FRAME, 3);
    store().set(keys::CURRENT_DIFFICULTY, 2);
    table.playFrame();
    EXPECT_TRUE(table.shows("YOU WON") && table.shows("1/3"));
    EXPECT_EQ(textOf("PlayerFrames"), "1");
    table.pressWhenShown("OnContinueClick");
    // A lead of 40 equals the player's own 40 points, so the frame is a tie and counts for the
    // opponent.
    table.playFrame(40);
    EXPECT_TRUE(table.shows("AI PLAYER WON"));
    EXPECT_EQ(frameCounters(), (std::array{2, 1, 1}));
    EXPECT_EQ(textOf("OpponentFrames"), "1");
    table.pressWhenShown("OnContinueClick");
    table.playFrame();
    // Once the match is decided the frame popup offers just the way on, so its result cannot be
    // skipped by quitting.
    EXPECT_FALSE(table.canPress("OnQuitPress"));
    EXPECT_EQ(Wallet().coins(), 265);  // Kept as the popup says who won, and paid once.

    table.pressWhenShown("OnContinueClick");
    EXPECT_EQ(textOf("FrameText"), "2/3");
    EXPECT_EQ(Wallet().coins(), 265);
    // Difficulty 2 pays 30 points, as the reward rows for a won match also expect.
    EXPECT_EQ(store().get(keys::TotalPoints[1]), 30);
    EXPECT_EQ(store().get(keys::MatchesWon), 1);
    EXPECT_EQ(frameCounters(), (std::array{0, 0, 0}));
    table.pressWhenShown("OnQuitPress");
    EXPECT_TRUE(table.reaches(scenes::MenuRoom));
    // Leaving after the result must not count as giving the match up.
    EXPECT_EQ(store().get(keys::MatchesLost), 0);
}

// With 1000 points stored and 10 won, the total would support a level far above 4, yet one win
// moves level 3 up by a single step.
TEST_F(MatchEnd, AWinRaisesOneLevelAtMostAndTellsTheLeaderboard) {
    engine::test::FakeServer server;
    settings().set(leaderboard::setting::Address, server.address());
    store().set(keys::ID, "Zo1");
    // The stored best of 7 lies below the break of 13 made here, so the new break is worth
    // sending.
    store().set(keys::HIGHSCORE, 7);
    store().set(keys::TotalPoints[1], 1000);
    store().set(keys::CurrentLevel[1], 3);
    network().fixReachability(Reachability::LocalNetwork);
    store().set(keys::Hotseat, 1);
    table.breakOff();
    table.clearReds();
    // Two shots at the yellow without a pot hand the turn over and back. That closes the visit at
    // 13, so the 27 points of the colours belong to a new break.
    table.play({kYellow});
    table.play({kYellow});
    table.clearColours();
    table.pressWhenShown("OnContinueClick");
    EXPECT_TRUE(table.shows("YOU REACHED LEVEL 4"));
    // Requests run beside the game, so all of them must be finished before they are counted.
    EXPECT_TRUE(table.waitUntil([] { return web().openRequests() == 0; }));
    for (const char* query : {"uid=Zo1&ubreak=13", "uid=Zo1&uscore=1010", "uid=Zo1&ulevel=4"}) {
        // Exactly one request each: a repeated one would fail as well as a lost one.
        EXPECT_EQ(server.requests(query).size(), 1U) << query;
    }
    // The level popup covers the result, whose quit button can be pressed after it is closed.
    table.pressWhenShown("OnCloseClick");
    EXPECT_EQ(textOf("LevelText"), "4");
    EXPECT_TRUE(table.canPress("OnQuitPress"));
}

TEST_F(MatchEnd, AHotseatWinIsNamedAndPaysNoCoins) {
    store().set(keys::Hotseat, 1);
    table.playFrame();
    table.pressWhenShown("OnContinueClick");
    EXPECT_TRUE(table.shows("ZOË WON"));
    EXPECT_EQ(Wallet().coins(), 200);
    EXPECT_EQ(store().get(keys::TotalPoints[1]), 10);
}

// A stored but empty name falls back to a default that depends on the mode: CPU for the computer,
// Player 1 and Player 2 in hotseat.
TEST(FinalScore, NamesEachSideAsTheScoreboardDoesAlsoWhereNoNameIsStored) {
    const struct {
        TableMode mode;
        std::string_view player;
        std::string_view computer;
        std::string_view line;
    } rows[] = {
        {TableMode::Computer, "Zoë", "Clara", "Zoë   40 – 0   Clara"},
        {TableMode::Computer, "Zoë", "", "Zoë   40 – 0   CPU"},
        {TableMode::Hotseat, "", "", "Player 1   40 – 0   Player 2"},
    };
    for (const auto& [mode, player, computer, line] : rows) {
        SCOPED_TRACE(line);
        RefereedTable table(mode);
        store().set(keys::ProfileName, std::string(player));
        store().set(keys::AIName, std::string(computer));
        table.playFrame();
        EXPECT_TRUE(table.shows(line));
    }
}

// Tournament keys are stored but IsTournament is not set, so neither a loss nor quitting may touch
// them.
TEST_F(MatchEnd, LosingOrQuittingASingleMatchLeavesATournamentAlone) {
    store().set(keys::NEWTOURNAMENT, 1);
    store().set(keys::CurrentRound, 3);
    table.playFrame(kLosingLead);
    table.pressWhenShown("OnContinueClick");
    EXPECT_TRUE(table.shows("YOU LOST"));
    EXPECT_EQ(store().get(keys::CurrentRound), 3);

    // Round 0 is the round in which quitting a tournament match gives the tournament up, which
    // makes it the case where a mix-up would show.
    store().set(keys::CurrentRound, 0);
    // The result popup has stopped time, and the reloaded scene needs it to run.
    setTimeScale(1);
    table.load(scenes::GamePlay);
    table.breakOff();
    for (const char* button : {"OnPausePress", "OnQuitPress", "quitPopupYes"}) {
        table.pressWhenShown(button);
    }
    EXPECT_TRUE(table.reaches(scenes::MenuRoom));
    EXPECT_EQ(store().get(keys::NEWTOURNAMENT), 1);
    // One loss from the lost frame and one from quitting.
    EXPECT_EQ(store().get(keys::MatchesLost), 2);
}

// Round 2 becomes 3 as soon as the frame is won. Both buttons must leave it at 3, and they differ
// in the scene they open and in whether FromTournament stays set.
TEST_F(MatchEnd, AWonRoundAdvancesTheTournamentAsItsPopupShows) {
    const struct {
        const char* button;
        std::string_view scene;
        int fromTournament;
    } ways[] = {{"OnNextClick", scenes::TournamentMenu, 1},
                {"OnPlayLaterClick", scenes::MenuRoom, 0}};
    for (const auto& [button, scene, fromTournament] : ways) {
        SCOPED_TRACE(button);
        enterTournament(false, 2);
        setTimeScale(1);
        table.load(scenes::GamePlay);
        table.playFrame();
        // Checked before continue is pressed, so the progress is kept even if the game is closed
        // at the popup.
        EXPECT_EQ(store().get(keys::CurrentRound), 3);
        table.pressWhenShown("OnContinueClick");
        EXPECT_TRUE(table.shows("You have completed Quarter Finals"));
        table.pressWhenShown(button);
        EXPECT_TRUE(table.reaches(scene));
        EXPECT_EQ(store().get(keys::CurrentRound), 3);
        EXPECT_EQ(store().get(keys::FromTournament), fromTournament);
    }
}

// The lost pro tournament falls back to round 0 and its flags are cleared, while the ordinary one
// keeps the marker round 2.
TEST_F(MatchEnd, ALostRoundEndsThatTournamentOnly) {
    enterTournament(true, 3);
    table.playFrame(kLosingLead);
    EXPECT_EQ(store().get(keys::PCurrentRound), 0);  // Over as its popup says so.
    table.pressWhenShown("OnContinueClick");
    EXPECT_TRUE(table.shows("Better luck next time."));
    EXPECT_FALSE(table.canPress("OnNextClick"));
    table.pressWhenShown("OnQuitPress");
    EXPECT_TRUE(table.reaches(scenes::MenuRoom));
    for (const auto& key : {keys::PCurrentRound, keys::NEWTOURNAMENT, keys::FromTournament}) {
        EXPECT_EQ(store().get(key), 0) << key.name();
    }
    EXPECT_EQ(store().get(keys::CurrentRound), 2);
}

// At level 1 the 1000 points raise a level and its popup comes first; at level 50 they do not.
// Both ways must lead through the trophy to the menu.
TEST_F(MatchEnd, AWonFinalPaysOnceAndReachesTheTrophyWithOrWithoutALevel) {
    for (const int level : {1, 50}) {
        SCOPED_TRACE(level);
        enterTournament(true, 4);
        store().set(keys::CurrentLevel[1], level);
        // Starting from zero makes the checked sums exactly what the final paid.
        store().zero(keys::TotalPoints[1], keys::TotalCoins[1]);
        table.load(scenes::GamePlay);
        table.playFrame();
        if (level == 1) table.pressWhenShown("OnCloseClick");
        table.pressWhenShown("OnContinueClick");
        table.pressWhenShown("OnCompleteClick");
        EXPECT_EQ(store().get(keys::CurrentLevel[1]), level == 1 ? 2 : 50);

        EXPECT_TRUE(table.reaches(scenes::MenuRoom));
        // Exactly 1000 coins, so the usual coins for a won match are not added to the final's
        // prize.
        EXPECT_EQ(Wallet().coins(), 1000);
        EXPECT_EQ(store().get(keys::TotalPoints[1]), 1000);
        EXPECT_EQ(store().get(keys::PCurrentRound), 0);
        EXPECT_EQ(store().get(keys::CurrentRound), 2);
    }
}

// The points depend on the tournament and not on the result: 500 for the ordinary final whether
// won or lost, 1000 for the pro one even when lost.
TEST_F(MatchEnd, AFinalWonOrLostPaysThePointsOfItsTournament) {
    const struct {
        bool pro;
        int opponentsLead;
        int points;
    } cases[] = {{false, 0, 500}, {false, kLosingLead, 500}, {true, kLosingLead, 1000}};
    for (const auto& [pro, opponentsLead, points] : cases) {
        SCOPED_TRACE(testing::Message()
                     << (pro ? "pro" : "ordinary") << ", lead " << opponentsLead);
        enterTournament(pro, 4);
        store().set(keys::CurrentLevel[1], 50);  // Far from a level-up.
        store().zero(keys::TotalPoints[1], keys::TotalCoins[1]);
        setTimeScale(1);  // The last case's popup stopped the clock.
        table.load(scenes::GamePlay);
        table.playFrame(opponentsLead);
        table.pressWhenShown("OnContinueClick");
        EXPECT_EQ(textOf("PointsText"), std::to_string(points));
        EXPECT_EQ(store().get(keys::TotalPoints[1]), points);
        EXPECT_EQ(Wallet().coins(), 1000);
    }
}

// The scenario starts at 2 frames to 7. A win makes it 3 to 7 and the next frame starts from 0–0,
// but a lost frame ends the scenario although frames remain, and the counters return to 9, 2 and
// 7.
TEST_F(MatchEnd, ALegendStartsFromItsScoresAndIsLostWithItsFirstLostFrame) {
    enterLegend(3);
    table.wait(1);
    EXPECT_EQ(tableState().scores, (std::array{20, 12}));
    table.playFrame();
    table.pressWhenShown("OnContinueClick");
    table.wait(1);
    EXPECT_EQ(tableState().scores, (std::array{0, 0}));
    EXPECT_EQ(frameCounters(), (std::array{10, 3, 7}));

    table.playFrame(kLosingLead);
    table.pressWhenShown("OnContinueClick");
    table.pressWhenShown("OnLegYesClick");
    EXPECT_EQ(store().get(keys::MatchesLost), 1);
    EXPECT_EQ(frameCounters(), (std::array{9, 2, 7}));
}

// No coins question comes between the two presses. The restart discards the potted red, restores
// the opponent's 59 points with their break, and leaves the 200 coins alone.
TEST_F(MatchEnd, TheFirstLegendRestartsAtOnceAndKeepsItsFrames) {
    enterLegend(1);
    table.wait(1);
    table.play(potting(1));
    table.pressWhenShown("OnPausePress");
    table.pressWhenShown("OnRestartPress");
    table.wait(1);
    EXPECT_EQ(tableState().scores, (std::array{0, 59}));
    EXPECT_EQ(textOf("P2BreakScore"), "59");
    EXPECT_EQ(frameCounters(), (std::array{28, 13, 15}));
    EXPECT_EQ(Wallet().coins(), 200);
}

// Fifteen reds, each followed by the black, make 120, and the colours add 27 for 147.
TEST_F(MatchEnd, TheMaximumBreakIsWonAt147AndPaysTheShownPrizeOnce) {
    enterLegend(kMaximumBreakLevel);
    store().set(keys::HIGHSCORE, 100);
    table.wait(1);
    for (int red = kFirstRed; red <= kLastRed; ++red) {
        table.play(potting(red));
        table.play(potting(kBlack));
    }
    table.clearColours();
    EXPECT_EQ(store().get(keys::MatchesWon), 1);
    EXPECT_EQ(store().get(keys::HIGHSCORE), 147);
    // Called at three points, since the win, the popup that returns after the level-up and the
    // restart could each pay the prize again.
    const auto paidOnce = [] {
        EXPECT_EQ(Wallet().coins(), 200 + kLegendPrize);
        EXPECT_EQ(store().get(keys::TotalPoints[1]), kLegendPrize);
    };
    paidOnce();
    // The points are worth a level, whose popup gives way to the prize again.
    EXPECT_TRUE(table.shows("YOU REACHED LEVEL 2"));
    table.pressWhenShown("OnCloseClick");
    EXPECT_TRUE(table.object("WinBg").isActiveInHierarchy());
    EXPECT_TRUE(table.shows(std::to_string(kLegendPrize)));
    paidOnce();
    table.pressWhenShown("OnLegYesClick");
    table.wait(1);
    EXPECT_FALSE(table.object("WinBg").isActiveInHierarchy());
    // The restart follows a scenario already won, and must neither pay again nor take coins.
    table.restart();
    table.wait(1);
    paidOnce();
}

TEST_F(MatchEnd, QuittingInMidMaximumCountsOneLoss) {
    enterLegend(kMaximumBreakLevel);
    table.wait(1);
    table.play({1, {1, 2}});
    for (const char* button : {"OnPausePress", "OnQuitPress", "quitPopupYes"}) {
        table.pressWhenShown(button);
    }
    EXPECT_EQ(store().get(keys::MatchesLost), 1);
}

// Each way ends the scenario by a different rule, and each must count one loss and not one per
// frame of waiting.
TEST_F(MatchEnd, TheMaximumBreakIsLostOnceByAWrongColourABrokenVisitOrTheClock) {
    const std::function<void()> ways[] = {
        [&] { table.play(potting(1)), table.play(potting(kPink)); },
        [&] { table.play(potting(1)), table.play(potting(kBlack)), table.play({2}); },
        [&] { RefereedTable::flow().legendTimer = 2, table.wait(3); },
    };
    int losses = 0;
    for (const auto& lose : ways) {
        enterLegend(kMaximumBreakLevel);
        // The last round's popup stopped time, so it is started again before the scene is loaded.
        setTimeScale(1);
        table.load(scenes::GamePlay);
        table.wait(1);
        // Minutes and seconds joined read 6:07, which shows that each round starts with a fresh
        // clock, also after the one that ran out.
        EXPECT_EQ(textOf("Minutes") + textOf("Seconds"), "0607");
        lose();
        table.wait(1);
        EXPECT_TRUE(table.object("LoseBg").isActiveInHierarchy());
        // The count rises before it is compared, so the rounds expect 1, 2 and 3.
        EXPECT_EQ(store().get(keys::MatchesLost), ++losses);
    }
}

// Practice has no next frame, so continue is missing. The restart stays in the practice scene,
// racks 13 balls again and costs nothing.
TEST(PracticeEnd, OffersRestartAndQuit) {
    RefereedTable table(TableMode::Practice);
    table.playFrame();
    EXPECT_FALSE(table.canPress("OnContinueClick"));
    EXPECT_TRUE(table.canPress("OnQuitPress"));
    table.pressWhenShown("OnRestartPress");
    table.breakOff();
    EXPECT_TRUE(table.isLoaded(scenes::PracticeMode));
    EXPECT_EQ(tableState().balls.size(), 13U);
    EXPECT_EQ(Wallet().coins(), 200);
}

}  // namespace
}  // namespace snooker::test
