// The ways out of a frame: pause, restart and quit.
#include "rules/game_display.hpp"

#include "engine/ui/text.hpp"
#include "rules/display_rules.hpp"
#include "rules/match_flow.hpp"
#include "rules/match_rules.hpp"
#include "rules/match_state.hpp"
#include "shared/ad_messages.hpp"
#include "shared/scenes.hpp"
#include "shared/sound.hpp"
#include "shared/tournament.hpp"
#include "shared/wallet.hpp"
#include "table/rules_messages.hpp"

namespace snooker {

// Halts, restarts or leaves a frame. Pause and resume share one path that switches the menu, the
// time scale and the display together. A restart plays a video, loads a scene or asks for a fee
// first, and quitting may ask for confirmation before the game is ended and the menu room loaded.
// Flags in the store carry the player's route to later steps, so they are written before a scene
// is loaded.
void GUIManager::OnPausePress() {
    store().set(keys::FromPause, 1);
    hideTurnBanners();
    setPaused(true);
}

void GUIManager::OnResumePress() {
    setPaused(false);
}

void GUIManager::setPaused(bool paused) {
    playEffect(BtnClick);
    const PauseChoice menu = pauseChoice(isTournament(), isTrialMatch(), isChallengeMatch());
    // Without a menu the click still sounds, but time and the display's controls are left
    // untouched.
    if (menu == PauseChoice::None) return;
    (menu == PauseChoice::Plain ? PauseMenu : InGameMenu)->setActive(paused);
    setTimeScale(paused ? 0.0F : 1.0F);
    setAllowGUI(!paused);
}

void GUIManager::OnRestartPress() {
    playEffect(BtnClick);
    const RestartWay way =
        restartWay(isOn(keys::IsLegend), store().get(keys::CurrentMatchLevel), isPractice());
    // Written for each way, so a 1 left by an earlier video restart does not outlive the next
    // restart.
    store().set(keys::RestartLegend, way == RestartWay::Video ? 1 : 0);
    switch (way) {
        case RestartWay::Video:
            // This way does not pass through `restartInto`, which does the same for the others.
            rearmColourAchievement();
            VideoAd.send(ad_messages::ShowVideo);
            break;
        case RestartWay::Practice: restartInto(scenes::PracticeMode); break;
        case RestartWay::Legend: restartInto(scenes::GamePlay); break;
        case RestartWay::Paid: offerPaidRestart(); break;
    }
}

// Nothing is spent here; the fee is taken only when the player agrees.
void GUIManager::offerPaidRestart() {
    const bool canPay = Wallet().canAfford(kRestartFee);
    coinsPopupText->text =
        canPay ? fmt::format("Are you sure to restart?\n\n Cost : {} coins \n Reward : {} coins",
                             kRestartFee, coinsForWin(isOn(keys::Hotseat)))
               : "You don't have enough coins to play this mode";
    CoinsPopupBtns[0]->setActive(!canPay);
    CoinsPopupBtns[1]->setActive(canPay);
    CoinsPopupBtns[2]->setActive(canPay);
    CoinsDeductMessage->setActive(true);
}

void GUIManager::coinsMsgYes() {
    // The balance is tested again at the moment of paying. If it falls short, the popup stays open
    // and nothing restarts.
    if (!Wallet().trySpend(kRestartFee)) return;
    CoinsDeductMessage->setActive(false);
    restartInto(scenes::GamePlay);
}

void GUIManager::CoinsMsgNo() {
    CoinsDeductMessage->setActive(false);
}

/// In a challenge match the scene's own controls load the table again.
void GUIManager::restartInto(std::string_view scene) {
    // A legend scenario keeps its frame counters through a restart.
    if (!isOn(keys::IsLegend)) clearFrameCounters();
    rearmColourAchievement();
    if (!isChallengeMatch()) resumeInto(scene);
}

void GUIManager::OnQuitPress() {
    const bool online = isOn(keys::OnlineMP);
    // Has to come before the test below, which reads this flag back.
    if (online) store().set(keys::FromPause, 1);
    if (!quitAsksFirst(online, isOn(keys::FromPause))) {
        leaveTable();
        return;
    }
    // Remembered so that answering No brings the end popup back only if it was showing.
    quitHidGameOver_ = GameOver->isActive();
    GameOver->setActive(false);
    quitPopupMsg->setActive(true);
}

void GUIManager::quitPopupYes() {
    playEffect(BtnClick);
    // Counted before the challenge match returns, so quitting one is a loss as well.
    store().add(keys::MatchesLost, 1);
    store().set(keys::isFromPause, 1);
    if (isChallengeMatch()) return;
    store().set(keys::FromTournament, 0);
    if (givesUpTournament(isTournament(), store().get(roundKey()))) {
        store().set(keys::NEWTOURNAMENT, 0);
    }
    leaveTable();
}

void GUIManager::quitPopupNo() {
    quitPopupMsg->setActive(false);
    if (quitHidGameOver_) GameOver->setActive(true);
}

void GUIManager::leaveTable() {
    // The game is ended while its scene still exists, before the load.
    _gameDef.send(rules_messages::EndGame);
    store().set(keys::FromChallenge, 0);
    loadScene(scenes::index::MenuRoom);
}

void GUIManager::OnPressEndGameButton() {
    playEffect(BtnClick);
    _gameDef.send(rules_messages::EndGame);
}

}  // namespace snooker
