// Wi-Fi matches between two processes. They run at the wall clock's pace.
#include "engine/render/camera.hpp"
#include "support/menu_game.hpp"
#include "support/played_table.hpp"
#include "support/second_device.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace snooker::test {
namespace {

using Json = nlohmann::json;

/// Ann hosts in this process, and Bob has found and joined her game of six reds in another.
class WifiMatch : public testing::Test {
protected:
    // Brings both devices to the table, with Ann about to break. The order is fixed: the game must
    // be hosted before its port is known, the guest needs that port to start, and Ann can only
    // begin once Bob has joined.
    void SetUp() override {
        // Port 0 lets the system choose a free one, so that runs side by side do not collide.
        settings().set("localNetwork.port", "0");
        // Progress in the single-player rounds, set so that the end of the match can show it
        // untouched.
        store().set(keys::CurrentRound, 2);
        host.walk({"onCreateClick", "OnBall5Click", framesButton, "OnNextClick"});
        guest.emplace(host, scenes::MPWifiMenu, localNetwork().port());
        // Bob's own setting of 15 reds differs from the six being played, and the match must not
        // overwrite it. His sound is on so that the sounds he hears can be checked.
        for (const char* setting : {"ProfileName Bob", "mySound 1", "REDCOUNT 15"}) {
            guest->ask(std::string("set ") + setting);
        }
        guest->pressWhenShown("onJoinClick");
        guest->pressWhenShown("OnGameClick");
        ASSERT_TRUE(guest->waitUntil([&] { return host.shows("Bob") && guest->shows("Ann"); }));
        host.pressWhenShown("OnStartClick");
        ASSERT_TRUE(guest->waitUntil([&] { return host.canPress("OnStartGame"); }));
        // Only the player at the table may confirm the cue ball's place.
        EXPECT_FALSE(guest->canPress("OnStartGame"));
        table.confirmPlacing();
    }

    // Looks at the phase of this process's table, not the guest's.
    bool reach(TablePhase phase) {
        return guest->waitUntil([phase] { return tablePhase() == phase; });
    }

    void expectSameTable() {
        // Gives the latest state time to cross the link before the two tables are compared.
        guest->ask("wait 0.1");
        const Json theirs = guest->ask("table");
        const TableState ours = tableState();
        EXPECT_EQ(theirs["scores"], Json(ours.scores));
        EXPECT_EQ(theirs["side"], ours.side);
        EXPECT_EQ(theirs["ballOn"], ours.ballOn);
        // Equal counts, together with a lookup of each ball by name, mean that both tables hold
        // the same set. A ball missing on Bob's side yields an empty vector, which never matches.
        EXPECT_EQ(theirs["balls"].size(), ours.balls.size());
        for (const auto& [name, place] : ours.balls) {
            // Compared exactly, without a tolerance, so the guest must show the very positions of
            // the host and not a simulation that merely comes close.
            EXPECT_EQ(theirs["balls"].value(name, std::vector<float>()),
                      (std::vector{place.x, place.y, place.z}))
                << name;
        }
    }

    /// Lines that ball and the cue ball up on a baulk pocket, and returns the heading of the pot.
    float lineUp(int number) {
        // Index 0 here and number 1 in pocketPoint are the same pocket. The ball stands 3 units in
        // front of it and the cue ball 7, on one straight line, so a straight shot pots the ball.
        const Vec3 way = layout::kPockets[0].outward;
        table.put(number, pocketPoint(1) - way * 3.0F);
        table.putWhite(pocketPoint(1) - way * 7.0F);
        // The heading is measured from the z axis towards x: a direction of (1, 0, 0) gives 90
        // degrees.
        return toDegrees(std::atan2(way.x, way.z));
    }

    // The balls are placed on the host's table, while the aim and the shot are given on the
    // guest's device.
    void guestPots(int number) {
        guest->ask(fmt::format("aim {}", lineUp(number)));
        guest->pressWhenShown("OnCueBallShoot");
        // The pot alone is not enough: the balls must also have come to rest before the next one
        // is set up.
        ASSERT_TRUE(guest->waitUntil(
            [&] { return table.isPotted(number) && tablePhase() != TablePhase::Running; }));
    }

    // Read by SetUp, so a derived fixture can change the length of the match in its constructor.
    const char* framesButton = "OnFrame3Click";
    MenuGame host{scenes::MPWifiMenu};
    TablePlayer table{host};
    // Created late because it needs the host's port, and declared last so that it is destroyed
    // before the host it works with.
    std::optional<SecondDevice> guest;
};

TEST_F(WifiMatch, BothDevicesPlayAFrameToTheSameBallsAndScores) {
    EXPECT_EQ(host.object("NetworkPlayer").tag, "ME");
    EXPECT_EQ(findAllWithTag("OPPONENT").size(), 1U);
    expectSameTable();
    EXPECT_FALSE(guest->canPress("OnCueBallShoot"));

    // Ann's pot of one red takes the other five down with it.
    aimCue(lineUp(kFirstRed));
    // The aim is sent while the cue is being turned, so Bob sees it before the shot.
    guest->ask("wait 0.3");
    EXPECT_NEAR(guest->ask("object Cue")["yaw"], host.object("Cue").euler().y, 0.01);
    table.strike();
    // Red 2 drops into the pocket at index 1 and so on up to red 6 at index 5. All of them fall
    // during the same shot and score with the first.
    for (int red = 2; red <= 6; ++red)
        table.put(red, atHeight(layout::kPockets[red - 1].center, 2));
    ASSERT_TRUE(reach(TablePhase::Aiming));
    EXPECT_EQ(tableState().scores, (std::array{6, 0}));
    expectSameTable();
    EXPECT_THAT(guest->ask("sounds").dump(), testing::HasSubstr("Pocket"));

    // She goes in off, and Bob has the cue ball in hand.
    table.putWhite(pocketPoint(1) - layout::kPockets[0].outward * 4.0F);
    table.aimAt(pocketPoint(1));
    table.setPower(0.5F);
    table.strike();
    ASSERT_TRUE(guest->waitUntil([&] { return guest->shows("FOUL"); }));
    ASSERT_TRUE(reach(TablePhase::InHand));
    // The cue ball in hand belongs to Bob alone.
    EXPECT_FALSE(host.canPress("OnStartGame"));
    guest->ask("wait 0.7");
    const Vec3 wanted = atHeight(layout::kDeeCenter + Vec3{-2, 0, 2}, kBallHeight);
    // The touch is worked out with the host's camera but made on the guest's screen, so it is
    // right only while both show the same view.
    const Vec2 touch = findCueBall().camtop->worldToScreen(wanted);
    for (const char* kind : {"down", "move", "move", "up"}) {
        guest->ask(fmt::format("touch {} {} {}", kind, touch.x, touch.y));
    }
    guest->pressWhenShown("OnStartGame");
    ASSERT_TRUE(reach(TablePhase::Aiming));
    // The drag goes through screen coordinates, so the place is only required to be close.
    EXPECT_LT(glm::distance(table.white().position(), wanted), 0.5F);
    EXPECT_TRUE(guest->waitUntil([&] { return guest->shows("YOUR TURN"); }, 1));
    EXPECT_FALSE(host.canPress("OnCueBallShoot"));

    for (int colour = kYellow; colour <= kBlack; ++colour) {
        guestPots(colour);
        expectSameTable();
    }
    // Bob has 4 for the foul and 2 + 3 + 4 + 5 + 6 + 7 = 27 for the colours.
    EXPECT_EQ(tableState().scores, (std::array{6, 31}));
    EXPECT_TRUE(host.shows("BOB WON THE FRAME"));
    EXPECT_TRUE(guest->shows("YOU WON THE FRAME"));

    // The next frame waits for both, and is Bob's to break.
    host.pressWhenShown("OnContinueClick");
    EXPECT_TRUE(host.shows("Waiting for Bob"));
    guest->pressWhenShown("OnContinueClick");
    guest->pressWhenShown("OnStartGame");
    ASSERT_TRUE(reach(TablePhase::Aiming));
    // Side 0 broke in the first frame, so the break passes to side 1.
    EXPECT_EQ(tableState().side, 1);
    expectSameTable();

    guest->pressWhenShown("OnQuitPress");
    guest->pressWhenShown("OnLeaveClick");
    EXPECT_TRUE(host.waitUntil([&] { return host.shows("The other player has left."); }, 2));
    EXPECT_EQ(guest->ask("get REDCOUNT")["value"], 15);
    EXPECT_THAT(guest->ask("log").dump(), testing::Not(testing::HasSubstr("error")));
    host.pressWhenShown("OnLeaveClick");
    EXPECT_TRUE(host.reaches(scenes::MainMenu));
    EXPECT_EQ(Wallet().coins(), 200);
    EXPECT_EQ(store().get(keys::CurrentRound), 2);
}

TEST_F(WifiMatch, APeerThatIsKilledInMidShotLeavesAMessageAndTheWayBack) {
    table.setPower(0.8F);
    table.strike();
    // Waits until the guest too sees the balls running, so that the kill really falls within the
    // shot.
    ASSERT_TRUE(guest->waitUntil([&] { return guest->ask("table")["phase"] == "running"; }));
    guest->kill();

    // The limit is 8, against 2 in the test where Bob leaves by the button.
    EXPECT_TRUE(host.waitUntil([&] { return host.shows("was lost"); }, 8));
    host.pressWhenShown("OnLeaveClick");
    EXPECT_TRUE(host.reaches(scenes::MainMenu));
    EXPECT_FALSE(host.isLoaded(scenes::WifiMP));
    // The landing panel's look at the leaderboard ends by itself; the link is closed.
    EXPECT_TRUE(host.waitUntil([&] { return !host.engine().isAwaitingNetwork(); }, 11));
}

/// A match of one frame.
class ShortWifiMatch : public WifiMatch {
protected:
    // The constructor runs before SetUp, so the choice is made in time.
    ShortWifiMatch() { framesButton = "OnFrame1Click"; }
};

TEST_F(ShortWifiMatch, AWonMatchIsNeitherCountedNorPaid) {
    // Starts above zero, so that both an increase and a reset would be noticed.
    store().set(keys::MatchesWon, 4);
    aimCue(lineUp(kFirstRed));
    table.strike();
    for (int red = 2; red <= 6; ++red)
        table.put(red, atHeight(layout::kPockets[red - 1].center, 2));
    // The last red earns a free colour, here the black, which returns to the table. Then the six
    // colours follow in order, ending with the black again.
    for (const int colour : {kBlack, kYellow, kGreen, kBrown, kBlue, kPink, kBlack}) {
        ASSERT_TRUE(reach(TablePhase::Aiming));
        aimCue(lineUp(colour));
        table.setPower(0.5F);
        table.strike();
    }
    EXPECT_TRUE(host.waitUntil([&] { return host.shows("YOU WON THE MATCH"); }, 10));
    EXPECT_EQ(store().get(keys::MatchesWon), 4);
    EXPECT_EQ(store().get(keys::TotalPoints[1]), 0);
    EXPECT_EQ(Wallet().coins(), 200);
}

}  // namespace
}  // namespace snooker::test
