/*
 * Runs the challenge scene in both of its roles. Without a frame due, onStart shows the option
 * panels. OnPlayClick and OnContinueClick go through loadFrame, which marks a frame as due and
 * loads the scene again, and onStart then opens that frame. From there onLateFrame follows the
 * match state, shows the banners and pays the prize once the match is over.
 */
#include "online/versus/challenge_match.hpp"

#include "engine/ui/widget.hpp"
#include "modes/challenge_menu.hpp"
#include "online/versus/match_panels.hpp"
#include "online/versus/turn_marks.hpp"
#include "rules/frame_opener.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "rules/match_state.hpp"
#include "rules/scorer.hpp"
#include "shared/wallet.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/event_bus.hpp"
#include "table/swerve.hpp"

namespace snooker {
namespace {

constexpr float kOpeningDelay = 0.3F;  ///< By then the cue ball is in hand.
constexpr float kBannerSeconds = 1;

}  // namespace

const MessageTable& ChallengeMatch::messages() const {
    static const MessageTable table{{events::OnCueBallAim, &ChallengeMatch::OnCueBallAim}};
    return table;
}

void ChallengeMatch::onStart() {
    // Reading the flag also clears it, so a later load that did not come through loadFrame shows
    // the panels again.
    if (std::exchange(*isFrameDue_, false)) {
        flow->cueBall->CueControl->IsControllable = true;
        flow->cueBall->rayCastLoop->alwaysPlacesGhost = true;
        flow->ListenerMgr->RegisterListener(object(), events::OnCueBallAim);
        startRoutine(openFrame());
    } else {
        storeDefaultMatchOptions(kChallengeReds, false);
        display->get<Widget>().opacity = 0;
        panels->setActive(true);
    }
}

void ChallengeMatch::OnPlayClick() {
    storeChallengeMode(isOn(keys::OnlineMP) ? ChallengeKind::QuickGame : ChallengeKind::Challenge);
    // Cleared here and not in loadFrame, which also runs between the frames of a match and must
    // keep their counts.
    clearFrameCounters();
    loadFrame();
}

void ChallengeMatch::loadFrame() {
    isFrameDue_ = true;
    resumeInto(scenes::index::ChallengeTable);
}

/// The players choose who breaks first, and then break in turn.
Routine ChallengeMatch::openFrame() {
    co_await seconds(kOpeningDelay);
    // Before any frame has been played the players are asked. After that LASTBREAK alone picks the
    // side, without a question.
    if (!isOn(keys::PLAYED_FRAME)) {
        opener->askWhoBreaks();
    } else if (isOn(keys::LASTBREAK)) {
        opener->breakNo();
    } else {
        opener->breakYes();
    }
}

void ChallengeMatch::OnCueBallAim() {
    const GUIManager& gui = *flow->guiManager;
    for (const auto& panel : {gui.LeftPan, gui.RightPan, gui.ShootPan}) panel->setActive(true);
}

void ChallengeMatch::onLateFrame() {
    opener->BottomPanel->setActive(true);
    if (!flow->GameMgr) return;
    markTurn(*flow->cueBall->foulMan, flow->CurrentPlayer());
    if (!flow->IsGameStarted()) return;

    announceTurnAndFouls();
    if (flow->cueBall->isInHand()) {
        opener->BallPlaceButton->setActive(true);
        flow->cueBall->StartMessage->setActive(true);
    }
    if (!flow->GameOverPopup->isActive()) return;
    // The empty text serves as the mark that the statistics are still to be filled in, so they are
    // not filled again in every late frame.
    if (flow->FrameText->text.empty()) flow->ShowFrameCompleteStats();
    keepPrize();
}

/// Paid in the frame in which the popup first says who won the match, whose end the store keeps,
/// so that a game closed at the popup has it.
void ChallengeMatch::keepPrize() {
    // The order matters: the exchange runs only once the match is over. Tested first, it would use
    // up the one payment in an earlier frame.
    if (!isOn(keys::isGameOver) || std::exchange(isPrizeKept_, true)) return;
    if (isOn(keys::PlayerWon)) Wallet().earn(kChallengePrize);
}

// Compares with what the last call saw. With side 0 at the table and scores of 10 and 4, a change
// to 10 and 8 raises the other side's score and flashes the foul label. On the first call side_ is
// -1, which skips that test, as 1 - side_ would be index 2 in an array of two, but still announces
// the turn.
void ChallengeMatch::announceTurnAndFouls() {
    const GUIManager& gui = *flow->guiManager;
    const std::array scores{flow->GameMgr->GetScore(0), flow->GameMgr->GetScore(1)};
    // Only a foul gives points to the side that is not at the table.
    if (side_ >= 0 && scores[1 - side_] > scores_[1 - side_]) flash(gui.FoulLabel);
    scores_ = scores;
    if (std::exchange(side_, flow->CurrentPlayer()) != flow->CurrentPlayer()) {
        flash(side_ == 0 ? gui.Player1TurnSprite : gui.Player2TurnSprite);
    }
}

void ChallengeMatch::flash(const Ref<Object>& banner) {
    banner->setActive(true);
    // The banner is captured by value because the callback runs after this call has returned.
    after(kBannerSeconds, [banner] { banner->setActive(false); });
}

void ChallengeMatch::OnContinueClick() {
    // Between frames the button only leads to the next one. The result below is shown once,
    // however often it is pressed.
    if (!isOn(keys::isGameOver)) return loadFrame();
    if (std::exchange(isSettled_, true)) return;
    flow->OnContinueClick();
    flow->RestartBtn->setActive(false);  // Another match is bought in the challenge menu.
    if (isOn(keys::PlayerWon)) flow->CoinsText->text = std::to_string(kChallengePrize);
}

void ChallengeMatch::OnQuitPress() {
    if (isSettled_) return wayBack->OnMultiBack();
    flow->guiManager->OnPausePress();
    flow->guiManager->OnQuitPress();
    // Read before the clock is stopped, so that OnStayClick can bring back the speed the table
    // had.
    timeScaleBeforeAsking_ = gameClock().timeScale();
    setTimeScale(0);
}

void ChallengeMatch::OnStayClick() {
    setTimeScale(timeScaleBeforeAsking_);
}

}  // namespace snooker
