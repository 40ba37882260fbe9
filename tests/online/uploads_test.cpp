// Uploads whose outcome comes late, after the player has left the screen that sent them.
#include "online/client/uploads.hpp"
#include "frontend/match_setup.hpp"
#include "online/leaderboard_game.hpp"
#include "support/head_start.hpp"
#include "support/scripted_player.hpp"

namespace snooker::test {
namespace {

using namespace testing;

constexpr std::string_view kFailure = "uscore=105";

struct LateReply : Test {
    LateReply() {
        LeaderboardGame::use(server);
        store().set(keys::ID, "Ann1");
        store().set(keys::Registered, 1);
        store().set(keys::TotalPoints[1], 95);
        store().set(keys::SCORE[1], 95);
        store().set(keys::CurrentLevel[1], 5);  // So that no level-up popup comes between.
    }

    /// Wins a match worth 10 points, and leaves the table while its score upload is held back.
    void winAndLeave() {
        server.hold(std::string(kFailure));
        storeDefaultMatchOptions(kShortRack, false);
        game.load(scenes::GamePlay);
        game.object("Manager").add<HeadStart>(You);
        ASSERT_TRUE(ScriptedPlayer(game).playFrame().isFinished);
        game.pressWhenShown("OnContinueClick");
        ASSERT_TRUE(game.waitUntil([&] { return !server.requests(kFailure).empty(); }));
        game.pressWhenShown("OnQuitPress");
        ASSERT_TRUE(game.waitUntil([&] { return game.isLoaded(scenes::MainMenu); }));
        game.hurry(5);
    }

    LeaderboardGame game{scenes::ProfileMenu};
    FakeServer server;
};

TEST_F(LateReply, AFailureAfterTheTableIsLeftLeavesThePointsForTheNextChance) {
    server.answer("scoreupdate", {.status = 503});
    winAndLeave();
    server.release();
    game.settle();
    EXPECT_EQ(store().get(keys::SCORE[1]), 95) << "the service has not taken the 105 points";
    EXPECT_FALSE(isOn(keys::Registered)) << "the failure is noted, though the table is gone";
    const std::size_t sent = server.requests(kFailure).size();

    server.answer("scoreupdate", {});
    game.load(scenes::MainMenu);  // The next chance: the main menu sends what is unsent.
    game.settle();
    EXPECT_EQ(server.requests(kFailure).size(), sent + 1);
    EXPECT_EQ(store().get(keys::SCORE[1]), 105);
}

TEST_F(LateReply, ASuccessAfterTheTableIsLeftCountsThePointsAsSent) {
    winAndLeave();
    server.release();
    game.settle();
    EXPECT_EQ(store().get(keys::SCORE[1]), 105);
    EXPECT_TRUE(isOn(keys::Registered));
    EXPECT_TRUE(isOn(keys::LevelUpdated));
    EXPECT_FALSE(leaderboard::hasUnsentScore());
}

TEST_F(LateReply, ADeletionStaysPendingUntilTheServiceConfirmsIt) {
    store().set(keys::ProfileName[1], "Bob");
    store().set(keys::ID[2], "Bob2");
    server.answer("deleteplayer", {.status = 503});
    server.hold("deleteplayer");
    game.walk({"OnDeleteProfile2Click", "OnYesClick", "OnSelectProfile1Click"});
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    server.release();
    game.settle();
    EXPECT_TRUE(isOn(keys::IsDeleted));
    EXPECT_EQ(store().get(keys::PD_NotInConection), "Bob2");

    server.answer("deleteplayer", {});
    game.openLeaderboard();  // Which sends the pending deletion again.
    EXPECT_THAT(server.requests("deleteplayer.php?uid=Bob2"), SizeIs(2));
}

}  // namespace
}  // namespace snooker::test
