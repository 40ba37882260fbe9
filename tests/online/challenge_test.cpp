// The challenge mode, from its menu to the table and back.
#include "engine/render/line.hpp"
#include "rules/match_flow.hpp"
#include "support/menu_game.hpp"
#include "support/played_table.hpp"
#include "support/scripted_player.hpp"
#include "table/tags.hpp"

namespace snooker::test {
namespace {

TEST(Challenge, IsSoldOnlyOnlineAndToWhoCanPay) {
    // The mode costs 50 coins, so 49 is the largest purse that must be turned away.
    MenuGame game(scenes::ChallengeMenu, 49);
    game.pressWhenShown("OnQuickGameClick");
    EXPECT_TRUE(game.shows("You don't have enough coins to play this mode"));
    EXPECT_FALSE(game.canPress("OnYesClick"));
    // The choice of mode is stored even though the player cannot pay. A quick game is stored as 2
    // with the online flag on, a challenge as 1 with that flag off.
    EXPECT_EQ(store().get(keys::Challenge), 2);
    EXPECT_TRUE(isOn(keys::OnlineMP) && isOn(keys::MPGAMEPLAY) && isOn(keys::Hotseat));

    Wallet().earn(1);
    game.walk({"OnOkClick", "OnChallengeClick"});
    EXPECT_TRUE(game.shows("Challenge Mode\n Cost : 50 coins\n Reward : 80 coins"));
    EXPECT_EQ(store().get(keys::Challenge), 1);
    EXPECT_FALSE(isOn(keys::OnlineMP));

    // The purse now holds exactly 50, but the sale is refused without a connection and must not
    // take the coins.
    network().fixReachability(Reachability::None);
    game.pressWhenShown("OnYesClick");
    game.wait(1);
    EXPECT_TRUE(game.shows("You don't have an internet connection"));
    EXPECT_EQ(Wallet().coins(), 50);

    network().fixReachability(Reachability::Mobile);
    // The same popup is still open, so the purchase can be repeated once the connection is back.
    // It leaves 50 - 50 = 0.
    game.press("OnYesClick");
    game.pressWhenShown("OnPlayClick");
    EXPECT_EQ(Wallet().coins(), 0);
}

TEST(Challenge, AMatchIsPlayedToItsEndAndPaysOnlyPlayer1) {
    MenuGame game(scenes::ChallengeMenu, 200);
    // Achievements pay coins too, and an earlier match has left its frames.
    for (const int number : {13, 14, 16}) store().set(keys::Ach[1][number], 1);
    store().set(keys::AI_FRAME, 1);
    game.walk({"OnChallengeClick", "OnYesClick", "OnCreateMenu", "OnFrame3Click", "OnNextClick",
               "OnStartClick"});
    EXPECT_EQ(Wallet().coins(), 150);

    std::array<int, 2> frames{};
    // The match is over when a player has two of the three frames, so the loop plays two or three.
    while (std::max(frames[0], frames[1]) < 2) {
        const FrameRecord frame = ScriptedPlayer(game).playFrame();
        ASSERT_TRUE(frame.isFinished);
        ++frames[frame.scores[0] > frame.scores[1] ? 0 : 1];
        // The break changes hands after every frame: the stored value is 1 after the first, 0
        // after the second and 1 after a third.
        EXPECT_EQ(store().get(keys::LASTBREAK), (frames[0] + frames[1]) % 2) << "break in turn";
        game.wait(0.1);
        const int winnersFrames = std::max(frames[0], frames[1]);
        // The text gives the higher frame count of the two players, so it still reads 1/3 when
        // they stand at one frame each.
        EXPECT_EQ(GameDefination::Instance->FrameText->text, fmt::format("{}/3", winnersFrames));
        game.pressWhenShown("OnContinueClick");
    }
    // The 150 left after paying grow by the prize of 80 only if Player 1 took two frames.
    EXPECT_EQ(Wallet().coins(), frames[0] == 2 ? 230 : 150);

    game.pressWhenShown("OnQuitPress");
    EXPECT_TRUE(game.reaches(scenes::ChallengeMenu));
}

TEST(Challenge, ThePrizeGoesWithAWinByPlayer1) {
    for (const bool wins : {true, false}) {
        MenuGame game(scenes::ChallengeMenu, 50);
        // This achievement is marked as already earned, so that its coins do not blur the sum of
        // 50 - 50 + 80.
        store().set(keys::Ach[1][16], 1);
        game.walk({"OnQuickGameClick", "OnYesClick", "OnStartClick"});
        TablePlayer table(game);
        table.breakOff();
        // A single red puts Player 1 ahead. Without it he has not scored, and ending the frame
        // must not count as his win.
        if (wins) table.pot(kFirstRed);
        GameDefination::Instance->GameOver();
        game.frames(1);
        EXPECT_EQ(Wallet().coins(), wins ? 80 : 0);  // Kept as the popup says who won.
        game.pressWhenShown("OnContinueClick");
        // The balance is read again after the popup is closed, since the prize must not be paid a
        // second time.
        EXPECT_EQ(Wallet().coins(), wins ? 80 : 0);
        EXPECT_FALSE(game.canPress("OnContinueClick") || game.canPress("OnRestartPress"));
    }
}

TEST(Challenge, TheTableIsAimedAtAnnouncedAndLeftByItsOwnControls) {
    MenuGame game(scenes::ChallengeMenu);
    game.walk({"OnChallengeClick", "OnYesClick", "OnPlayClick"});
    TablePlayer table(game);
    table.breakOff();
    const Vec3 aim = findCueBall().cuehelp->forward();
    game.drag({640, 200}, {740, 200});
    // A sideways drag of 100 on the open table has to turn the cue.
    EXPECT_GT(angleBetween(aim, findCueBall().cuehelp->forward()), 1);
    game.wait(2);

    table.clear();
    // The white is set 4 units in front of a pocket and played straight into it, which is a foul.
    // Pockets count from 1 in pocketPoint() and from 0 in the layout, so both name the same one.
    table.putWhite(pocketPoint(1) - layout::kPockets[0].outward * 4.0F);
    table.aimAt(pocketPoint(1));
    table.shoot(0.5F);
    EXPECT_TRUE(game.shows("FOUL"));
    // The white has to be placed again before the next player's turn is announced and the shoot
    // button works.
    table.confirmPlacing();
    game.wait(0.3);
    EXPECT_TRUE(game.shows("PLAYER 2's TURN") && game.canPress("OnCueBallShoot"));

    game.walk({"OnQuitPress", "quitPopupNo"});
    // Declining to quit must leave the clock running at its normal speed.
    EXPECT_EQ(gameClock().timeScale(), 1);
    game.walk({"OnQuitPress", "quitPopupYes"});
    EXPECT_TRUE(game.reaches(scenes::ChallengeMenu));
    // Walking out of a match in progress counts as a loss.
    EXPECT_EQ(store().get(keys::MatchesLost), 1);
}

TEST(Challenge, ASwervesLineEndsOnTheBallThatItBendsRound) {
    MenuGame game(scenes::ChallengeMenu);
    game.walk({"OnChallengeClick", "OnYesClick", "OnPlayClick"});
    TablePlayer table(game);
    table.breakOff();
    table.clear();
    table.putWhite(onTable(-20, 0));
    // The black stands on the straight line between the white at -20 and the red at -2, so the red
    // can be reached only by a curve.
    table.put(kBlack, onTable(-11, 0));
    table.put(kFirstRed, onTable(-2, 0));
    table.chooseSpin(SPIN::leftspin, true);
    table.setPower(0.5F);
    // Widens the aim one step at a time from 98 until the guide names the red as its target. If no
    // angle below 115 does, the loop ends and the assertion after it fails.
    for (float wide = 8; wide < 25 && TablePlayer::guide().TargetBall != table.ball(kFirstRed);
         ++wide) {
        aimCue(90 + wide);
        // The guide needs frames to follow the new aim before its target is read.
        game.frames(2);
    }
    ASSERT_EQ(TablePlayer::guide().TargetBall, Ref<Object>(table.ball(kFirstRed)));

    // The two players share the device, so the curve is drawn as it is at any table of one.
    const auto& curve = game.object(names::kSwerveCurve).get<Line>();
    ASSERT_TRUE(curve.active && curve.isEnabled());
    // Both points are brought to the same height, so only their distance across the table counts.
    EXPECT_LT(glm::distance(atHeight(curve.points().back(), 0),
                            atHeight(table.ball(kFirstRed).position(), 0)),
              0.5F);
}

}  // namespace
}  // namespace snooker::test
