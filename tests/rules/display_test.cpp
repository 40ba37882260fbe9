// The opening of a frame, and the display's controls.
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "rules/game_display.hpp"
#include "rules/refereed_table.hpp"
#include "support/scripted_player.hpp"

namespace snooker::test {
namespace {

// The frame is played through the scripted player, not by setting the table's state, so a control
// that cannot be reached stops the test. The second half follows the end popup into frame 2 up to
// the confirmed placing.
TEST(WholeFrame, IsPlayedInHotseatByTouchesAndButtonsAloneAndLeadsToTheNext) {
    RefereedTable table;
    store().set(keys::AUTOBREAK, 2);
    store().set(keys::CURRENT_FRAME, 3);
    const FrameRecord record = ScriptedPlayer(table, ScriptedPlayer::Aiming::ByDrags).playFrame();
    ASSERT_TRUE(record.isFinished);
    // The one ball left is the cue ball.
    EXPECT_EQ(tableState().balls.size(), 1U);
    // A shot by side 1 proves that the turn really changed hands in the frame.
    EXPECT_GT(record.sides[1].shots, 0);
    // Six is the least possible count, since the six colours alone have to go down before the cue
    // ball is left by itself.
    EXPECT_GE(record.sides[0].pots + record.sides[1].pots, 6);

    // Equal scores make this false, so a tie is expected to go to player 2.
    const bool firstWon = record.scores[0] > record.scores[1];
    table.wait(0.3);
    EXPECT_TRUE(table.shows(firstWon ? "ZOË WON" : "PLAYER 2 WON"));
    table.pressWhenShown("OnContinueClick");
    table.wait(1);
    EXPECT_TRUE(table.shows("Frame 2") && table.shows("Opponent player has decided to break!"));
    // The winner's counter is read, so a frame credited to the wrong side fails here even if the
    // popup named the right one.
    EXPECT_EQ(table.object(firstWon ? "PlayerFrames" : "OpponentFrames").get<Text>().text, "1");
    // Answering no hands the break to side 1, which then has to confirm its own placing, because
    // in hotseat a person plays that side too.
    table.pressWhenShown("breakNo");
    table.confirmPlacing();
    EXPECT_EQ(tableState().side, 1);
    // Thirteen balls are the cue ball, six colours and six reds, so the new frame has been racked
    // afresh.
    EXPECT_EQ(tableState().balls.size(), 13U);
}

// On the first frame the answer decides who breaks, whatever LASTBREAK holds. On later frames the
// rows expect the side stored in LASTBREAK to break, and each opening then stores the other side.
// For example, a stored 1 after one played frame gives breaker 1 and leaves 0 behind.
TEST(Opening, AsksOnTheFirstFrameAndThenAlternates) {
    struct Case {
        // The order is both the AUTOBREAK value and the choice of mode: 2 opens a hotseat table, 1
        // a table against the computer.
        int order, played, lastBreak;
        const char* message;  ///< Null for none.
        const char* answer;
        int breaker;
    };
    const Case cases[] = {
        {1, 0, 1, "Do you want to break?", "breakYes", 0},
        {1, 0, 0, "Do you want to break?", "breakNo", 1},
        {1, 1, 1, "AI will break!", "breakNo", 1},
        {1, 2, 0, nullptr, nullptr, 0},
        {2, 0, 0, "Do you want to break?", "breakNo", 1},
        {2, 1, 0, nullptr, nullptr, 0},
    };
    for (const Case& each : cases) {
        // The trace is the row's index, so a failure in the loop names its case.
        SCOPED_TRACE(&each - cases);
        RefereedTable table(each.order == 2 ? TableMode::Hotseat : TableMode::Computer);
        // The keys are written before the first wait, so that the opening already finds them when
        // time starts to run.
        store().set(keys::AUTOBREAK, each.order);
        store().set(keys::PLAYED_FRAME, each.played);
        store().set(keys::LASTBREAK, each.lastBreak);
        table.wait(0.5);
        // A row without a message must not offer the buttons at all, which tells a silent opening
        // from one whose text is merely wrong.
        EXPECT_EQ(table.canPress("breakNo"), each.message != nullptr);
        if (each.message != nullptr) {
            EXPECT_TRUE(table.shows(each.message));
            table.press(each.answer);
        }
        table.wait(0.5);
        // The scoreboard marks the breaker's side while the cue ball is placed.
        EXPECT_EQ(table.object("P1Turn").isActive(), each.breaker == 0);
        EXPECT_EQ(table.object("P2Turn").isActive(), each.breaker == 1);
        // A person confirms the placing in hotseat and when side 0 breaks. Against the computer,
        // breaker 1 gets no confirmation and has to open by itself.
        if (each.order == 2 || each.breaker == 0) table.confirmPlacing();
        table.wait(0.5);
        EXPECT_EQ(tableState().side, each.breaker);
        // Breaker 0 leaves 1 and breaker 1 leaves 0, which is what makes the break alternate.
        EXPECT_EQ(store().get(keys::LASTBREAK), 1 - each.breaker);
    }
}

// Forty seconds is longer than the 35 within which other tests here see a time-out pass the turn,
// so a clock running during the placing would show up as a foul or a changed phase.
TEST(Opening, TheSecondPlayerPlacesWithoutAClockAndIsSeatedOnce) {
    RefereedTable table;
    store().set(keys::AUTOBREAK, 2);
    table.pressWhenShown("breakNo");
    table.wait(40);
    table.confirmPlacing();
    table.wait(5);
    EXPECT_EQ(tableState().scores, (std::array{0, 0}));
    EXPECT_EQ(tablePhase(), TablePhase::Aiming);
    // Two children mean one seat for each side; seating the second player again would add a third.
    EXPECT_EQ(RefereedTable::flow().GameMgr->object().children().size(), 2U);
}

// The bad values are stored before time runs, and the frame must still reach aiming. A red count
// of -3 ends in the full set of 22 balls: the cue ball, six colours and fifteen reds.
TEST(Display, SurvivesStoredValuesOutOfRange) {
    RefereedTable table(TableMode::Computer);
    store().set(keys::CurrentTable, 77);
    store().set(keys::REDCOUNT, -3);
    store().set(keys::IsLegend, 1);
    store().set(keys::CurrentMatchLevel, 9);
    table.wait(1);
    EXPECT_EQ(tablePhase(), TablePhase::Aiming);
    EXPECT_EQ(tableState().balls.size(), 22U);
}

// The game is started directly in its scene with nothing stored, so the names and the frame count
// must come from defaults.
TEST(Display, OfAnEmptyStoreNamesBothSidesAndOneFrame) {
    PlayedGame game(scenes::GamePlay);
    game.wait(0.5);
    for (const char* text : {"Player 1", "CPU", "(1)"}) EXPECT_TRUE(game.shows(text)) << text;
}

// A shot of no power ends quickly, and the new power is set while it may still be finishing. The
// three seconds let the shot's end pass, so a late reset of the slider would be caught.
TEST(Display, KeepsThePowerThatIsSetRightAfterAShortShot) {
    RefereedTable table;
    table.breakOff();
    table.shoot(0);
    table.setPower(0.9F);
    table.wait(3);
    EXPECT_NEAR(table.object("PowerSlider").get<Slider>().value(), 0.9F, 0.02F);
}

// The flag is sampled at the press, at 0.6 s and at 1 s. It has to be still set at the second
// sample and cleared by the third.
TEST(Display, RunsTheShotControlsOnceMoreWhenTheCueBallIsStruck) {
    RefereedTable table;
    table.breakOff();
    const GUIManager& gui = RefereedTable::flow().object().get<GUIManager>();
    table.press("OnCueBallShoot");
    EXPECT_TRUE(gui.isStriking());
    table.wait(0.6);  // The strike call comes at 0.4 s, and the strike in the next step.
    // The phase shows that the strike has happened, so the flag checked next is read after the
    // strike and not before it.
    EXPECT_NE(tablePhase(), TablePhase::Aiming);
    EXPECT_TRUE(gui.isStriking()) << "the strike's own event runs the controls again";
    table.wait(0.4);
    EXPECT_FALSE(gui.isStriking());
}

// The eye view hides the shoot button. When time runs out in that view, the next player must get
// the normal controls back without pressing the reset button.
TEST(Display, LeavesTheEyeViewForATimeOut) {
    RefereedTable table;
    table.breakOff();
    table.pressWhenShown("OnPressEyeButton");
    EXPECT_FALSE(table.canPress("OnCueBallShoot"));
    // An assertion, since the checks below mean nothing if the turn never passes to side 1.
    ASSERT_TRUE(table.waitUntil([] { return tableState().side == 1; }, 35));
    table.wait(1);
    EXPECT_FALSE(table.canPress("OnEyeResetClick"));
    EXPECT_TRUE(table.canPress("OnCueBallShoot"));
}

// A restart costs 50 coins here: declining keeps the won frame and the coins, accepting clears the
// frames and leaves 0 coins, and a further restart is refused for lack of coins.
TEST(Pause, StopsTheClockAndARestartClearsTheMatchOnlyWhenItIsPaid) {
    RefereedTable table(TableMode::Computer);
    store().set(keys::TotalCoins[1], 50);
    store().set(keys::PLAYED_FRAME, 1);
    store().set(keys::PLAYER_FRAME, 1);
    table.breakOff();
    table.pressWhenShown("OnPausePress");
    // Longer than a turn lasts, so if the clock ran on under the pause the turn would have been
    // lost by now.
    table.wait(40);
    table.pressWhenShown("OnRestartPress");
    table.pressWhenShown("CoinsMsgNo");
    table.pressWhenShown("OnResumePress");
    table.wait(2);
    EXPECT_EQ(tablePhase(), TablePhase::Aiming);
    EXPECT_EQ(store().get(keys::PLAYER_FRAME), 1);

    for (const char* button : {"OnPausePress", "OnRestartPress", "coinsMsgYes"}) {
        table.pressWhenShown(button);
    }
    table.wait(0.5);
    EXPECT_TRUE(table.shows("Frame 1"));
    EXPECT_EQ(store().get(keys::PLAYER_FRAME), 0);
    EXPECT_EQ(Wallet().coins(), 0);

    // The restarted match begins with its opening again, so the break has to be played before the
    // pause is opened.
    table.breakOff();
    table.pressWhenShown("OnPausePress");
    table.pressWhenShown("OnRestartPress");
    table.wait(0.3);
    EXPECT_TRUE(table.shows("You don't have enough coins to play this mode"));
    EXPECT_FALSE(table.canPress("coinsMsgYes"));
}

// One frame is already won out of three. If opening the restart question cleared the counters, the
// frame won here would read 1/3 and the match would not be over.
TEST(Pause, ARestartAnsweredNoLeavesTheMatchAsItStood) {
    RefereedTable table(TableMode::Computer);
    RefereedTable::holdEveryAchievement();
    store().set(keys::CURRENT_FRAME, 3);
    store().set(keys::PLAYED_FRAME, 1);
    store().set(keys::PLAYER_FRAME, 1);
    table.breakOff();
    for (const char* button : {"OnPausePress", "OnRestartPress", "CoinsMsgNo", "OnResumePress"}) {
        table.pressWhenShown(button);
    }
    table.clearReds();
    table.clearColours();
    // The frame won before the question still counts: this one wins the match.
    EXPECT_TRUE(table.shows("YOU WON") && table.shows("2/3"));
    EXPECT_EQ(store().get(keys::MatchesWon), 1);
}

// Round 0 is given up by quitting and clears NEWTOURNAMENT, while round 2 keeps it so that the
// tournament can go on later. The round number itself stays as it was in both cases.
TEST(Pause, ATournamentCannotBeRestartedAndIsGivenUpOnlyInItsFirstRound) {
    for (const int round : {0, 2}) {
        RefereedTable table(TableMode::Computer);
        store().set(keys::IsTournament, 1);
        store().set(keys::NEWTOURNAMENT, 1);
        store().set(keys::CurrentRound, round);
        table.breakOff();
        table.pressWhenShown("OnPausePress");
        EXPECT_FALSE(table.canPress("OnRestartPress"));
        // The first quit is declined, which must bring the pause panel back so that its quit
        // button can be pressed a second time.
        for (const char* button : {"OnQuitPress", "quitPopupNo", "OnQuitPress", "quitPopupYes"}) {
            table.pressWhenShown(button);
        }
        EXPECT_TRUE(table.reaches(scenes::MenuRoom));
        EXPECT_EQ(isOn(keys::NEWTOURNAMENT), round > 0);
        EXPECT_EQ(store().get(keys::CurrentRound), round);
    }
}

// The quit question takes the place of the end popup. After a no, the popup has to return, or the
// player could not continue.
TEST(Pause, DecliningToQuitAnOnlineMatchBringsItsEndPopupBack) {
    RefereedTable table;
    store().set(keys::OnlineMP, 1);
    store().set(keys::CURRENT_FRAME, 3);
    table.playFrame();
    table.pressWhenShown("OnQuitPress");
    table.pressWhenShown("quitPopupNo");
    table.wait(0.3);
    EXPECT_TRUE(table.canPress("OnContinueClick"));
}

// From two uses the count goes to 1 and then 0, one for each shot, and the shot switches the
// assist off again.
TEST(AimAssist, SpendsOneUseAShotAndAsksWhenNoneIsLeft) {
    RefereedTable table;
    store().set(keys::AimAssistValue[1], 2);
    table.breakOff();
    for (const int left : {1, 0}) {
        table.pressWhenShown("OnAimAssistClick");
        // A second press within the same shot must not spend another use, so the label still reads
        // 1. The press is left out at 0, where it could bring up the question asked below.
        if (left > 0) table.press("OnAimAssistClick");
        EXPECT_TRUE(isOn(keys::CURRENT_AIM_ASSIST_TYPE));
        EXPECT_EQ(table.object("AimAssistText").get<Text>().text, std::to_string(left));
        table.play({1});
        EXPECT_FALSE(isOn(keys::CURRENT_AIM_ASSIST_TYPE));
    }
    table.pressWhenShown("OnAimAssistClick");
    // The question stops game time, and declining it must start time again and leave the count at
    // 0, not below.
    EXPECT_EQ(gameClock().timeScale(), 0);
    table.pressWhenShown("OnNoClick");
    EXPECT_EQ(gameClock().timeScale(), 1);
    EXPECT_EQ(store().get(keys::AimAssistValue[1]), 0);
}

TEST(SpinPanel, KeepsItsChoiceThroughAimingUntilItIsCleared) {
    RefereedTable table;
    table.breakOff();
    table.chooseSpin(SPIN::topspin);
    // The long drag changes the aim, and the chosen spin must outlast it.
    table.drag({700, 500}, {700, 200}, 40);
    EXPECT_EQ(findCueBall().currentSpin, SPIN::topspin);

    table.chooseSpin(SPIN::leftspin, true);
    table.pressWhenShown("OnPressSpinButton");
    EXPECT_TRUE(findCueBall().isSwerveTaken);
    EXPECT_TRUE(table.object("SwerveHighlight").isActive());
    table.pressWhenShown("OnPressCancelButton");
    EXPECT_FALSE(findCueBall().isSwerveTaken);
    EXPECT_EQ(findCueBall().currentSpin, SPIN::nospin);
    // Cancel clears the spin and the swerve but leaves the panel open; the shoot button returns
    // after Done.
    EXPECT_FALSE(table.canPress("OnCueBallShoot"));
    table.press("OnPressDoneButton");
    EXPECT_TRUE(table.canPress("OnCueBallShoot"));
}

TEST(Display, ABannersTimeHidesItsKinAndAHintsTimeEveryHint) {
    RefereedTable table;
    table.breakOff();
    // Two shots that touch nothing pass the turn to side 1 and back, so that side 0's banner is
    // the one on show.
    table.play({});
    table.play({});
    ASSERT_EQ(tableState().side, 0);
    ASSERT_TRUE(table.shows("PLAYER 1's TURN"));
    table.object("PlayerTurn").setActive(true);  // As the cue ball's in-off shows it.
    table.wait(1.1);
    EXPECT_FALSE(table.shows("PLAYER 1's TURN") || table.shows("YOUR TURN"));

    table.pressWhenShown("OnPressSpinButton");
    EXPECT_TRUE(table.shows("Spin: follow, draw or side"));
    table.wait(0.5);
    // The second hint starts 0.5 s after the first. At 1.1 s the first hint's time is over and
    // takes the second with it, though that one has been shown for just 0.6 s.
    table.press("OnPressCancelButton");
    EXPECT_TRUE(table.shows("Spin cleared"));
    table.wait(0.6);
    EXPECT_FALSE(table.shows("Spin cleared"));
}

// Each hint holds back the control that would skip it: the start button until the cue ball is
// moved, the shoot button while aiming is explained. Every step below must therefore be taken in
// this order.
TEST(TrialMatch, LeadsThroughItsHintsAndCanBeBegunAgain) {
    RefereedTable table(TableMode::Computer);
    store().set(keys::IsTrialMatch, 1);
    store().set(keys::AimAssistValue[1], 1000);
    table.wait(2);
    EXPECT_TRUE(table.shows("Place the cue ball"));
    EXPECT_FALSE(table.canPress("OnStartGame"));
    table.drag({300, 310}, {310, 350});
    table.confirmPlacing();
    table.wait(1);
    EXPECT_TRUE(table.shows("Take aim"));
    EXPECT_FALSE(table.canPress("OnCueBallShoot"));

    ASSERT_TRUE(table.waitUntil([&] { return table.shows("Set the power"); }, 5));
    table.slide("PowerSlider", 0.7F);
    ASSERT_TRUE(table.waitUntil([&] { return table.shows("Use the aim assist"); }, 5));
    table.pressWhenShown("OnAimAssistClick");
    for (const char* hint : {"BlackBg", "PowerTutorial", "AimTutorial", "AimBg", "PowerBg"}) {
        EXPECT_FALSE(table.object(hint).isActive()) << hint;
    }

    // The store keeps what the first run wrote, so on the second run the hints must not block the
    // shoot button.
    table.load(scenes::GamePlay);
    table.breakOff();
    table.wait(0.5);
    EXPECT_TRUE(table.canPress("OnCueBallShoot"));
}

// After a time-out the power hint is still there for the next player. The assist is then used
// before the power is set, the reverse of the order above, so no assist hint may follow.
TEST(TrialMatch, ItsHintsOutlastATimeOutAndNoneComesForAStepAlreadyTaken) {
    RefereedTable table;
    store().set(keys::IsTrialMatch, 1);
    store().set(keys::IsPlaceTutFirst, 1);
    table.breakOff();
    ASSERT_TRUE(table.waitUntil([] { return tableState().side == 1; }, 35));
    table.wait(1);
    EXPECT_TRUE(table.shows("Set the power"));

    table.pressWhenShown("OnAimAssistClick");
    table.slide("PowerSlider", 0.7F);
    // Five seconds is as long as the test above allows a hint to appear, so a late one would be
    // seen.
    table.wait(5);
    for (const char* hint : {"BlackBg", "PowerTutorial", "AimTutorial", "AimBg", "PowerBg"}) {
        EXPECT_FALSE(table.object(hint).isActive()) << hint;
    }
    EXPECT_TRUE(table.canPress("OnCueBallShoot"));
}

}  // namespace
}  // namespace snooker::test
