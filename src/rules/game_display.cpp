// The display's set-up, its scoreboard and its banners.
#include "rules/game_display.hpp"

#include "engine/core/random.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/text.hpp"
#include "rules/display_rules.hpp"
#include "rules/match_flow.hpp"
#include "rules/match_rules.hpp"
#include "rules/match_state.hpp"
#include "shared/achievements.hpp"
#include "shared/legends.hpp"
#include "shared/upper_case.hpp"
#include "shared/wallet.hpp"
#include "table/cue_aiming.hpp"
#include "table/event_bus.hpp"
#include "table/spin_control.hpp"

namespace snooker {
namespace {

constexpr float kBannerSeconds = 1;
constexpr float kAchievementSeconds = 2;
constexpr float kBlunderDelay = 2.5F;
constexpr float kPanelSeconds = 0.5F;  ///< For the side panels to leave, and before they return.

/// Shows a side panel, and slides it in unless it has just come by itself.
void bringIn(Object& panel, std::string_view clip) {
    panel.setActive(true);
    auto& animator = panel.get<Animator>();
    if (animator.state() != clip) animator.play(clip);
}

}  // namespace

const MessageTable& GUIManager::messages() const {
    static const MessageTable table{{events::OnStartGame, &GUIManager::OnStartGame},
                                    {events::OnCueBallAim, &GUIManager::OnCueBallAim},
                                    {events::OnCueBallShoot, &GUIManager::OnCueBallShoot},
                                    {events::OnCueBallShootAgain, &GUIManager::lateSecondRun},
                                    {events::OnCueReset, &GUIManager::OnCueReset},
                                    {events::OnEndGame, &GUIManager::OnEndGame}};
    return table;
}

void GUIManager::onStart() {
    FoulLabel->setActive(false);
    hideTurnBanners();
    ResetPower(true);
    showTopView(true);
    // Recorded to match the top view that the line above has just set.
    store().set(keys::OnTopStart, 1);

    showCloth();
    showNames();
    showFrames();

    // The count is kept per profile, and the aim assist is lit only while some are left.
    const int assists = store().get(keys::AimAssistValue[activeProfile()]);
    AimAssistText->text = std::to_string(assists);
    lightAimAssist(assists > 0);
    if (isOn(keys::ProTournament)) ChalkButton->setActive(false);
    if (isOn(keys::ShowLeaveBtn)) LeaveGameButton->setActive(true);
}

void GUIManager::showCloth() {
    const int table = store().get(keys::CurrentTable);
    // The index is fitted to the number of textures first; at() throws if it still falls outside
    // them.
    TableMat.setMainTexture(
        TableTex.at(clothIndex(table, std::ssize(TableTex), isChallengeMatch())));
}

// Besides filling the labels, a legend match writes to the store: the red count for this frame and
// the opponent's name under the current match level. Other matches return early and leave both
// keys alone.
void GUIManager::showNames() {
    if (!isOn(keys::IsLegend)) {
        P1NameLabel->text = store().get(keys::ProfileName);
        P2NameLabel->text = isOn(keys::Hotseat) ? "Player 2" : store().get(keys::AIName);
        if (!isOn(keys::Hotseat)) AITurnText->text = "CPU's TURN";
        return;
    }
    if (const LegendScenario* legend = runningLegend()) {
        // A staged frame has its own number of reds; the scenario's other frames share laterReds.
        store().set(keys::REDCOUNT,
                    legend->isStagedFrame() ? legend->stagedReds : legend->laterReds);
        store().set(keys::LegendPlayer[store().get(keys::CurrentMatchLevel)], legend->opponent);
        P1NameLabel->text = legend->player;
        P2NameLabel->text = legend->opponent;
    }
    AITurnText->text = upperCase(legendOpponent()) + "'s TURN";
}

void GUIManager::showFrames() {
    const std::string frames = std::to_string(framesInMatch());
    // A match of five frames reads "(5)" between the two tallies, while practice shows a bare "5".
    txtTotalFrame->text = isPractice() ? frames : "(" + frames + ")";
    txtPlayerWonFrame->text = std::to_string(store().get(keys::PLAYER_FRAME));
    txtAIWonFrame->text = std::to_string(store().get(keys::AI_FRAME));
}

// Drives the same panel as setIsEyeOn, and neither looks at the other's flag, so the later call
// decides whether the panel shows.
void GUIManager::setAllowGUI(bool allow) {
    _allowGUI = allow;
    UIPanel->setActive(allow);
}

void GUIManager::setIsEyeOn(bool on) {
    _isEye = on;
    UIPanel->setActive(!on);
}

void GUIManager::setPlayerScore(int score) {
    P1ScoreLabel->text = std::to_string(score);
}

void GUIManager::setOpponentScore(int score) {
    P2ScoreLabel->text = std::to_string(score);
}

void GUIManager::setTurnTimer(float share) {
    // Judged on the share as passed in, because the next line turns zero or less into 1, a full
    // clock.
    if (isTurnTimeUp(share, isPractice())) ShootButton->setActive(false);
    _turnTimer = share > 0 ? share : 1;
    // Seconds are padded to two digits, so seven reads "00:07".
    TimerLabel->text = fmt::format("00:{:02}", clockSeconds(_turnTimer, GameDefination::TURN_TIME));
}

TrialLessons GUIManager::trialLessons() {
    return {.trial = isTrialMatch(),
            .moveCue = isOn(keys::isCueTutFirst),
            .power = isOn(keys::isPowerTutFirst),
            .aimAssist = isOn(keys::isAimTutFirst)};
}

void GUIManager::OnStartGame() {
    // The panel is only ever switched on here; when a trial lesson holds the controls back, it
    // stays as it was.
    if (controlsAtStart(trialLessons())) setAllowGUI(true);
    _isGameStarted = true;
}

void GUIManager::OnCueBallAim() {
    if (isChallengeMatch()) return;
    // Before the game has started, an aim hides the panel instead of showing it.
    setAllowGUI(_isGameStarted);
    if (!_gameDef->IsHotseat()) return;
    // The wait equals the delay after which MovePan hides the side panels, so a hide begun before
    // this aim isn't left to fall due after they have come back. The started flag is read when the
    // timer fires, not when it is set.
    after(kPanelSeconds, [this] {
        setAllowGUI(_isGameStarted);
        bringIn(*LeftPan, "LeftPanelAnim");
        bringIn(*RightPan, "RightPanelAnim");
    });
}

void GUIManager::MovePan() {
    // The panels stay active until their leaving clips have had half a second to play.
    LeftPan->get<Animator>().play("LeftPanelAnimRev");
    RightPan->get<Animator>().play("RightPanelAnimRev");
    hideAfter(LeftPan, kPanelSeconds);
    hideAfter(RightPan, kPanelSeconds);
}

void GUIManager::ChangeTurn(int turn) {
    // Written as a negation so that anything but a positive time scale counts as paused.
    const bool paused = !(gameClock().timeScale() > 0);
    // With no turn to show, the stored turn, the cue and the banners stay as they are, but the
    // spin and swerve below are reset all the same.
    if (const auto shown = turnShown(turn, _gameDef->IsHotseat(), isOn(keys::OnlineMP), paused)) {
        // Any side but 0 is stored as 1; ShowFoulMessage reads this key to tell whose foul it is.
        store().set(keys::turn, turn != 0 ? 1 : 0);
        if (shown->person) {
            giveTurnToPerson(turn, shown->banner);
        } else {
            giveTurnToComputer(shown->banner);
        }
    }
    isSpinTaken = false;
    isSwerveTaken = false;
    SpinSprite->Reset();
}

void GUIManager::giveTurnToPerson(int turn, TurnBanner banner) {
    if (isOn(keys::CamView)) {
        // Side 0 leaves the top view for its turn, and the other side gets it.
        showTopView(turn != 0);
        CueControl->isFoldView = true;
    }
    Gestures_Cue::isCueMove = true;
    CueControl->IsMyTurn = true;
    flashTurn(banner);
}

void GUIManager::giveTurnToComputer(TurnBanner banner) {
    // Brings the panel back in case the eye view had hidden it.
    setIsEyeOn(false);
    CueControl->IsMyTurn = false;
    showTopView(true);
    flashTurn(banner);
    OnPressDoneButton();
}

const Ref<Object>& GUIManager::bannerOf(TurnBanner banner) const {
    switch (banner) {
        case TurnBanner::Player: return PlayerTurnSprite;
        case TurnBanner::Player1: return Player1TurnSprite;
        case TurnBanner::Player2: return Player2TurnSprite;
        case TurnBanner::Computer: return AITurnSprite;
        case TurnBanner::Remote: return OppTurnSprite;
    }
    // Reached only by a value that is none of the enumerators.
    return PlayerTurnSprite;
}

void GUIManager::flashTurn(TurnBanner banner) {
    // A side's banners go together, whichever of them is shown.
    std::vector kin{bannerOf(banner)};
    if (banner == TurnBanner::Player || banner == TurnBanner::Player1) {
        kin = {PlayerTurnSprite, Player1TurnSprite};
    } else if (banner != TurnBanner::Player2) {
        // Computer and Remote end up here, so showing either one hides both when the time is up;
        // Player2 keeps the list of one it started with.
        kin = {AITurnSprite, OppTurnSprite};
    }
    flash(bannerOf(banner), kBannerSeconds, std::move(kin));
}

// An empty kin means that the banner goes alone, as the foul label does. Challenge matches show
// nothing and set no timer.
void GUIManager::flash(const Ref<Object>& banner, float duration, std::vector<Ref<Object>> kin) {
    if (isChallengeMatch()) return;
    banner->setActive(true);
    if (kin.empty()) kin.push_back(banner);
    hideAfter(std::move(kin), duration);
}

void GUIManager::hideAfter(const Ref<Object>& shown, float delay) {
    hideAfter(std::vector{shown}, delay);
}

void GUIManager::hideAfter(std::vector<Ref<Object>> shown, float delay) {
    // The list moves into the callback, which must own it because this call has returned by the
    // time it runs. Each call has its own timer, and none is put off when the same object is shown
    // again.
    after(delay, [shown = std::move(shown)] {
        for (const auto& each : shown) each->setActive(false);
    });
}

void GUIManager::hideTurnBanners() {
    for (const auto& banner : {PlayerTurnSprite, AITurnSprite, OppTurnSprite}) {
        banner->setActive(false);
    }
}

void GUIManager::ShowFoulMessage() {
    const FoulShown shown = foulShown(isChallengeMatch(), isPractice());
    if (!shown.label) return;
    flash(FoulLabel, kBannerSeconds);
    // Whose foul it was is settled now and passed by value, so a change of turn during the 2.5
    // seconds before the check doesn't alter it.
    if (shown.checksBlunder) startRoutine(ShowFoulAchievement(!isOn(keys::turn)));
}

Routine GUIManager::cueBallPocketFoulMessage(bool playerState) {
    FoulLabel->setActive(true);
    co_await seconds(kBannerSeconds);
    FoulLabel->setActive(false);
    // Side 0 stands for the player. Hot seat and pause are passed as false whatever the match is
    // doing, and value() throws if turnShown gives no banner.
    const auto shown = turnShown(playerState ? 0 : 1, false, isOn(keys::OnlineMP), false);
    bannerOf(shown.value().banner)->setActive(true);
    co_await seconds(kBannerSeconds);
    hideTurnBanners();
}

Routine GUIManager::ShowFoulAchievement(bool turn) {
    co_await seconds(kBlunderDelay);
    // Unlike the turn, isFreeBall is read after the delay, so it counts as it stands then.
    if (earnsBlunder(turn, isFreeBall)) awardOnce(achievements::Blunder);
}

// Gives the award without asking whether the profile has it already; awardOnce is the way in that
// checks.
void GUIManager::ShowAchievement(int number) {
    give(number, awardFor(number));
}

void GUIManager::give(int number, const Award& award) {
    AchievementPanel->setActive(true);
    // An award without a title leaves the label alone and isn't recorded as earned, though its
    // coins are still paid.
    if (!award.title.empty()) {
        AchievementLabel->text = award.title;
        store().set(keys::Ach[activeProfile()][number], 1);
    }
    if (award.freesBall) isFreeBall = true;
    Wallet().earn(award.coins);
    HideAchievement();
}

void GUIManager::HideAchievement() {
    hideAfter(AchievementPanel, kAchievementSeconds);
}

// Returns true only when this call gave the award, which CheckAchievementMP relies on before it
// marks the achievement as shown.
bool GUIManager::awardOnce(int number) {
    const auto award = firstAward(number, hasAchievement(number));
    if (award) give(number, *award);
    return award.has_value();
}

void GUIManager::ShowPopup() {
    // One of the texts is chosen at random for each popup.
    rng().pick(GoodText)->setActive(true);
}

void GUIManager::ShowRowPopup() {
    RowText->setActive(true);
}

}  // namespace snooker
