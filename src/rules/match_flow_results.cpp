// The end of a frame and of a match: who won, the popup's texts, and the rewards.
#include "rules/match_flow.hpp"

#include "engine/core/random.hpp"
#include "engine/platform/network.hpp"
#include "engine/ui/text.hpp"
#include "modes/tournament_draw.hpp"
#include "online/client/uploads.hpp"
#include "rules/game_display.hpp"
#include "rules/match_rules.hpp"
#include "rules/match_state.hpp"
#include "rules/scorer.hpp"
#include "shared/achievements.hpp"
#include "shared/ad_messages.hpp"
#include "shared/legends.hpp"
#include "shared/sound.hpp"
#include "shared/tournament.hpp"
#include "shared/wallet.hpp"

namespace snooker {
namespace {

constexpr float kEndGameDelay = 0.5F;
/// A won match of more frames than this earns "Frame All".
constexpr int kLongMatchFrames = 8;

const keys::Int& framesWonKey(bool player1) {
    return player1 ? keys::PLAYER_FRAME : keys::AI_FRAME;
}

int currentLevel() {
    return store().get(keys::CurrentLevel[activeProfile()]);
}

void pay(int points, int coins) {
    store().add(keys::TotalPoints[activeProfile()], points);
    Wallet().earn(coins);
}

}  // namespace

// The frame popup and the match result both pass through here; resumeInto later sets the time
// scale back to 1.
void GameDefination::stopForPopup() {
    rng().pick(Ads).send(ad_messages::ShowInter);
    setTimeScale(0);
    guiManager->setAllowGUI(false);
    rearmColourAchievement();
    store().set(keys::FromPause, 0);
}

// PLAYED_FRAME is raised before the frame is closed, since settleFrame weighs it to decide the
// match. Of the ways to close a frame, settling alone adds to a side's tally.
void GameDefination::GameOver() {
    stopForPopup();
    store().add(keys::PLAYED_FRAME, 1);
    recordBreak(CurrentPlayer());  // No turn switch follows the break that ends the frame.
    switch (frameClose(isMaximumBreakLegend(), store().get(keys::BreakScore), isPractice())) {
        case FrameClose::MaximumWon: ShowWinGameOverStats(); break;
        case FrameClose::MaximumLost: ShowLostGameOverStats(); break;
        case FrameClose::Practice: offerButtons(frameButtons(true, false)); break;
        case FrameClose::Settled: settleFrame(); break;
    }
    GameOverPopup->setActive(true);
}

void GameDefination::settleFrame() {
    // Only a strictly higher score wins for player 1, so level scores give the frame to the other
    // side.
    isPlayerWon = GameMgr->GetScore(0) > GameMgr->GetScore(1);
    const int framesWon = store().add(framesWonKey(isPlayerWon), 1);
    // The scoreboard under the popup counts the frame too, as the next frame's would.
    guiManager->showFrames();
    // Uses the winner's tally with this frame included. In a match of 5 frames, 5 / 2 is 2, so a
    // third frame won decides it; in a single frame the half is 0 and one win is enough.
    const bool matchOver =
        isMatchDecided(store().get(keys::PLAYED_FRAME), framesWon, framesInMatch());
    store().set(keys::isGameOver, matchOver ? 1 : 0);
    store().set(keys::PlayerWon, matchOver && isPlayerWon ? 1 : 0);
    offerButtons(frameButtons(false, matchOver));

    // framesWon is the tally of whichever side took the frame, so the isPlayerWon test keeps the
    // opponent's fifth or seventh frame from earning the award.
    if (const auto stars = achievementForFramesWon(framesWon); stars && isPlayerWon) {
        guiManager->awardOnce(*stars);
    }
    switch (afterFrame(matchOver, isOn(keys::IsLegend), isPlayerWon)) {
        case AfterFrame::MatchOver: declareMatchOver(); break;
        case AfterFrame::LegendLost: ShowLostGameOverStats(); break;
        case AfterFrame::NextFrame: ContinueCheck(); break;
    }
}

// ShowFrameCompleteStats runs ahead of recordResult because it reads the stored round to recognise
// a final, while recordResult moves the tournament on or ends it.
void GameDefination::declareMatchOver() {
    PlayerStatus->text = winnersLine(true);
    if (!isPlayerWon) guiManager->awardOnce(achievements::Loser);
    playEffect(isPlayerWon ? WonSound : LostSound);
    startRoutine(waitForEndGame());
    if (!isChallengeMatch()) ShowFrameCompleteStats();
    // Kept now, for a player may close the game at this popup, which says who won.
    recordResult(isPlayerWon);
}

Routine GameDefination::waitForEndGame() {
    co_await seconds(kEndGameDelay);
    EndGame();
}

void GameDefination::ContinueCheck() {
    PlayerStatus->text = winnersLine(false);
    if (!isChallengeMatch()) ShowFrameCompleteStats();
}

std::string GameDefination::winnersLine(bool matchOver) const {
    const std::string playerName = store().get(keys::ProfileName);
    const std::string opponentName = legendOpponent();
    // The qualifier is needed: inside the class the bare name finds this member, not the function
    // that words the line.
    return snooker::winnersLine({.playerWon = isPlayerWon,
                                 .matchOver = matchOver,
                                 .hotseat = isHotseat,
                                 .tournament = isTournament(),
                                 .legend = isOn(keys::IsLegend),
                                 .playerName = playerName,
                                 .opponentName = opponentName});
}

void GameDefination::ShowFrameCompleteStats() {
    // A tournament shows player 1's frames even after a loss; other matches show the winner's.
    showFrames(framesWon(isTournament() || isPlayerWon));
    const bool inFinal = isTournament() && store().get(roundKey()) >= kFinalRound;
    const auto prize = finalPrize(inFinal, isOn(keys::ProTournament), isPrizePaid_);
    if (!prize) {
        hideRewards();
        return;
    }
    showRewards(prize->points, prize->coins);
    // Pays at the first showing only, as isPrizePaid_ is set right after. The level is checked
    // after the payment so that the prize points count, and ShowLevelUp then replaces the level
    // text if a new one was reached.
    if (prize->pays) pay(prize->points, prize->coins);
    isPrizePaid_ = true;
    recordLevel();
    ShowLevelUp();
}

/// What a decided match leaves in the store, once a scene: the store keeps it at the end of the
/// frame in which its popup first shows, and the popups that follow pay nothing.
void GameDefination::recordResult(bool won) {
    // settlesMatch is tested first, so a scene that settles nothing leaves the flag alone.
    // Otherwise the first call records and later ones return at once, which lets declareMatchOver
    // and openMatchResult both call this.
    if (!settlesMatch || std::exchange(isResultRecorded_, true)) return;
    // Copied before the counters are zeroed, for framesWon still has to answer afterwards: a match
    // of 5 won by 3 to 2 goes on reading 3/5 in the later popups.
    resultFrames_ = {store().get(framesWonKey(true)), store().get(framesWonKey(false))};
    clearFrameCounters();
    if (isTournament()) return recordRound(won);

    store().add(won ? keys::MatchesWon : keys::MatchesLost, 1);
    if (!won) return;
    // reward_ is kept for ShowWinGameOverStats, which shows it without paying again. At difficulty
    // 1 a win brings 20 points and 65 coins, or 20 points and no coins in a hotseat match.
    reward_ = rewardForWin(isOn(keys::IsLegend), store().get(keys::CURRENT_DIFFICULTY), isHotseat);
    pay(reward_.points, reward_.coins);
    recordLevel();
    if (framesInMatch() > kLongMatchFrames) {
        guiManager->awardOnce(achievements::FrameAll);
    }
}

/// A won round sends the player on; a lost one, or the final, ends the tournament.
void GameDefination::recordRound(bool won) {
    // Read before winRound or endTournament changes the tournament, since CheckTournament later
    // chooses its text by the round just played.
    finishedRound_ = store().get(roundKey());
    if (won && finishedRound_ < kFinalRound) {
        winRound();
    } else {
        endTournament();
    }
}

void GameDefination::ShowWinGameOverStats() {
    if (!openMatchResult(true)) return;
    showRewards(reward_.points, reward_.coins);
    ShowLevelUp();
}

void GameDefination::ShowLostGameOverStats() {
    if (!openMatchResult(false)) return;
    showRewards(0, 0);
}

// Opens the result once a scene; on a repeated call it returns false, and the callers then leave
// the popup as it stands.
bool GameDefination::openMatchResult(bool won) {
    if (std::exchange(isResultShown_, true)) return false;
    recordResult(won);
    const bool isLegend = isOn(keys::IsLegend);
    GameOverPopup->setActive(!isLegend);
    LegendGameOver->setActive(isLegend);
    (won ? WinBg : LoseBg)->setActive(isLegend);
    stopForPopup();

    // A hotseat match keeps the line naming the winner, which declareMatchOver wrote.
    if (!isHotseat) PlayerStatus->text = won ? "YOU WON" : "YOU LOST";
    offerButtons(resultButtons(won, isTournament(), isTrialMatch()));
    showFrames(framesWon(true));
    return true;
}

void GameDefination::offerButtons(const PopupButtons& buttons) {
    ContinueBtn->setActive(buttons.goOn);
    RestartBtn->setActive(buttons.restart);
    QuitBtn->setActive(buttons.quit);
}

int GameDefination::framesWon(bool player1) const {
    return isResultRecorded_ ? resultFrames_[player1 ? 0 : 1] : store().get(framesWonKey(player1));
}

void GameDefination::showFrames(int framesWon) {
    FrameText->text = fmt::format("{}/{}", framesWon, framesInMatch());
}

void GameDefination::showRewards(int points, int coins) {
    for (const auto& caption : {PointsNameText, CoinsNameText, LevelNameText}) {
        caption->setActive(true);
    }
    PointsText->text = std::to_string(points);
    CoinsText->text = std::to_string(coins);
    LevelText->text = std::to_string(currentLevel());
}

void GameDefination::hideRewards() {
    for (const auto& caption : {PointsNameText, CoinsNameText, LevelNameText}) {
        caption->setActive(false);
    }
    for (const auto& value : {PointsText, CoinsText, LevelText}) value->text.clear();
}

/// Raises the level that the points reached, once a scene, and tells the leaderboard.
void GameDefination::recordLevel() {
    if (std::exchange(isLevelChecked_, true)) return;
    const int points = store().get(keys::TotalPoints[activeProfile()]);
    // With 250 points at level 2, 250 / 100 is 2, which raises the level to 3. The same points at
    // level 1 raise it only to 2, as the check runs once a scene.
    if (reachesNextLevel(points, currentLevel())) {
        store().add(keys::CurrentLevel[activeProfile()], 1);
        isLevelReached_ = true;
    }
    // Offline, the uploads are skipped, and the flag set above keeps this scene from trying them
    // again.
    if (!isOnline()) return;
    leaderboard::startUpload(leaderboard::uploadMatchScore());
    leaderboard::startUpload(LeaderboardManager::updateLevel());
}

void GameDefination::ShowLevelUp() {
    if (!isLevelReached_) return;
    const int level = currentLevel();
    LevelUpText->text = fmt::format("YOU REACHED LEVEL {}", level);
    LevelText->text = std::to_string(level);
    LevelUp->setActive(true);
    // The result popups give way to this one; OnCloseClick brings the fitting popup back.
    GameOverPopup->setActive(false);
    LegendGameOver->setActive(false);
}

}  // namespace snooker
