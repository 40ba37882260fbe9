// The buttons of the popups that follow a frame, and the tournament's progress through them.
#include "rules/match_flow.hpp"

#include "engine/ui/text.hpp"
#include "frontend/rate_reminder.hpp"
#include "rules/game_display.hpp"
#include "rules/match_state.hpp"
#include "shared/pages.hpp"
#include "shared/scenes.hpp"
#include "shared/sound.hpp"
#include "shared/tournament.hpp"

#include <array>

namespace snooker {
namespace {

constexpr float kNoticeSeconds = 2;
constexpr std::array<const char*, kFinalRound> kRoundNames{"Round 1", "Round 2", "Quarter Finals",
                                                           "Semi Finals"};

}  // namespace

void GameDefination::OnContinueClick() {
    playEffect(BtnClick);
    if (isTournament()) {
        store().set(keys::PLAYER_FRAME, 0);
        GameOverPopup->setActive(false);
        CheckTournament(store().get(keys::PlayerWon));
    } else if (!isOn(keys::isGameOver)) {
        resumeInto(scenes::GamePlay);
    } else if (isOn(keys::PlayerWon)) {
        ShowWinGameOverStats();
    } else {
        ShowLostGameOverStats();
    }
}

void GameDefination::CheckTournament(int win) {
    if (win <= 0) {
        TGameOverPopup->setActive(true);
        TQuitBtn->setActive(true);
        for (const auto& gone : {NextBtn, PlayLaterBtn, LevelUp}) gone->setActive(false);
        TitleText->text = "Sorry!";
        RoundText->text = "Better luck next time.";
    } else if (finishedRound_ >= kFinalRound) {
        // The prize, the level and the tournament's end were kept as the match ended.
        showTrophy = true;
        if (!LevelUp->isActive()) TrophyScreen->setActive(true);
    } else {
        TGameOverPopup->setActive(true);
        if (finishedRound_ >= 0) {
            RoundText->text = fmt::format("You have completed {}", kRoundNames[finishedRound_]);
        }
    }
}

// The round that was won was counted as the match ended; these only lead on.
void GameDefination::OnNextClick() {
    store().set(keys::FromTournament, 1);
    resumeInto(scenes::MenuRoom);
}

void GameDefination::OnPlayLaterClick() {
    store().set(keys::FromTournament, 0);
    resumeInto(scenes::MenuRoom);
}

void GameDefination::OnCompleteClick() {
    endTournament();
    loadScene(scenes::MenuRoom);
}

void GameDefination::OnCloseClick() {
    LevelUp->setActive(false);
    // A legend's result lies under the level-up popup as the other results do.
    const bool isLegend = isOn(keys::IsLegend) && isResultShown_;
    (showTrophy ? TrophyScreen : isLegend ? LegendGameOver : GameOverPopup)->setActive(true);
}

void GameDefination::OnRateClick() {
    follow(pages::Store);
}

void GameDefination::OnRateNowClick() {
    OnRateClick();
    RateUsMessage->setActive(false);
}

void GameDefination::OnLaterClick() {
    DTC->OnLaterClickTime();
    store().set(keys::NumberOfTimesGO, 0);
    RateUsMessage->setActive(false);
}

void GameDefination::OnAdClick() {
    follow(pages::PromotedGame);
}

void GameDefination::follow(std::string_view page) {
    if (!openPage(page)) startRoutine(flashNoPageNotice());
}

Routine GameDefination::flashNoPageNotice() {
    NoPageNotice->setActive(true);
    co_await realSeconds(kNoticeSeconds);
    NoPageNotice->setActive(false);
}

}  // namespace snooker
