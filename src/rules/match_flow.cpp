// The start and end of the game on the table, and the turns between them.
#include "rules/match_flow.hpp"

#include "engine/physics/physics.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "online/client/uploads.hpp"
#include "rules/game_display.hpp"
#include "rules/match_rules.hpp"
#include "rules/match_state.hpp"
#include "rules/scorer.hpp"
#include "rules/table_shop.hpp"
#include "rules/turn_rules.hpp"
#include "shared/legends.hpp"
#include "table/ball.hpp"
#include "table/cue_ball.hpp"
#include "table/cue_stick.hpp"
#include "table/event_bus.hpp"
#include "table/rules_messages.hpp"
#include "table/swipe_detector.hpp"
#include "table/table_layers.hpp"
#include "table/table_messages.hpp"

namespace snooker {
namespace {

// Sets up the game on the table, passes the turn between the sides and takes the game down again.
// The scorer `GameMgr` is created at the start and destroyed in `EndGame`, and its presence marks
// a game that can be ended or can count a pocketed ball. `SwitchTurn` lets `handOver` decide what
// a change means, closes the outgoing side's break in the store, and then informs the scorer and
// the display. Scores come from the scorer, while breaks and pot counts live in the store.
constexpr float kStartDelay = 0.2F;

}  // namespace

const MessageTable& GameDefination::messages() const {
    static const MessageTable table{{rules_messages::Pocket, &GameDefination::Pocket},
                                    {rules_messages::EndGame, &GameDefination::EndGame},
                                    {rules_messages::ResetCue, &GameDefination::ResetCue},
                                    {events::OnCueReset, &GameDefination::OnCueReset}};
    return table;
}

void GameDefination::onCreate() {
    Instance = Ref(*this);
}

void GameDefination::onStart() {
    AddEvents();
    cueBall->AddEventToBalls();
    startRoutine(StartGame());

    isHotseat = isOn(keys::Hotseat);
    AimAssistText->object().setActive(!isTrialMatch());
    store().zero(keys::PotCount, keys::RedPotCount, keys::P1HIGHSCORE, keys::AIHIGHSCORE,
                 keys::BreakScore, keys::AIBreakScore);
    // Follows the clearing above, so that what it stores is not wiped.
    presetLegendBreaks();
}

void GameDefination::onFrame() {
    // The legend's clock stands still while the shop lies over the table.
    if (isMaximumBreakLegend() && !isShopOverTable()) runLegendClock();
}

void GameDefination::AddEvents() {
    for (const Event* event :
         {&events::OnCueBallAim, &events::OnCueBallShoot, &events::OnCueBallReset,
          &events::OnStartGame, &events::OnEndGame, &events::OnCueBallRestart,
          &events::OnCueBallRestartFinished, &events::OnCueBallPocket, &events::OnCueReset,
          &events::OnCueDrag, &events::OnFirstTouch}) {
        ListenerMgr->AddEvent(*event);
    }
    // Not for OnCueBallPocket, which nothing on this object answers.
    for (const Event* event : {&events::OnCueBallShoot, &events::OnStartGame, &events::OnEndGame,
                               &events::OnCueBallAim, &events::OnCueReset, &events::OnCueDrag}) {
        // The object is registered, not this component, so the display beside it receives these
        // events too.
        ListenerMgr->RegisterListener(object(), *event);
    }
}

Routine GameDefination::StartGame() {
    GameMgr = instantiate(GameMgrPrefab, object()).get<GameManager>();
    // The scorer is ready before the wait, so it exists when the cue ball starts the game.
    GameMgr->Init(object(), cueBall->object());
    co_await seconds(kStartDelay);
    cue->get<Cue>().AddListners();
    cueBall->StartGame();
    Walls->setActive(true);
}

void GameDefination::SignalStartGame() {
    ListenerMgr->RaiseEvent(events::OnStartGame);
    _isGameStarted = true;
}

void GameDefination::EndGame() {
    // A second call, such as quitting after the game was already ended, finds no scorer and does
    // nothing.
    if (!GameMgr) return;
    ListenerMgr->RaiseEvent(events::OnEndGame);
    cue->get<Cue>().RemoveListners();
    // The cue ball's last aim passes the turn, which must not lose a legend a second time.
    store().set(keys::PotCount, 0);
    cueBall->EndGame();
    Walls->setActive(false);
    _isGameStarted = false;
    // Destroyed last, because the turn that the cue ball may still pass asks the scorer for the
    // current player.
    GameMgr->object().destroy();
}

// Needs the scorer, so it may be called only between `StartGame` and the end of `EndGame`.
int GameDefination::CurrentPlayer() const {
    return GameMgr->ActivePlayer;
}

void GameDefination::SwitchTurn() {
    // Once the turn is held, repeated calls do nothing until the cue ball clears the flag.
    if (_isTurnChanged) return;
    store().set(keys::isGhostTutFirst, 1);
    const int outgoing = CurrentPlayer();
    // Read before the pot count is zeroed below; afterwards the attempt could no longer be judged
    // by it.
    const bool attemptOver = isAttemptOver(isMaximumBreakLegend(), store().get(keys::PotCount));
    const HandOver hand = handOver(outgoing, isHotseat, isPractice(), attemptOver);
    _isTurnChanged = hand.holdsTurn;

    // A lost legend ends here, with the counts, the stored turn and the break left as they were.
    if (hand.losesLegend) {
        ShowLostGameOverStats();
        return;
    }
    store().zero(keys::PotCount, keys::RedPotCount);
    // The button was greyed by its last press and is lit again only if the profile still has uses.
    if (isOn(keys::AimAssistValue[activeProfile()])) guiManager->lightAimAssist(true);
    if (hand.turnsCue) CueStick.send(table_messages::lookAtCloseBall, kYellow);
    // Stored even if the sides do not change; the break then runs on, as the steps below are
    // skipped.
    store().set(keys::turn, hand.incoming);
    if (!hand.changesSides) return;

    // The break must be recorded before the next line sets it to 0.
    recordBreak(outgoing);
    store().set(breakKey(outgoing), 0);
    store().set(keys::CURRENT_AIM_ASSIST_TYPE, 0);
    ChangeTurn(hand.incoming);
}

// Uploading and being the side's best are judged separately, so a break can do either, both or
// neither.
void GameDefination::recordBreak(int side) {
    const int points = store().get(breakKey(side));
    const BreakRecord record =
        breakRecord(side, points, store().get(keys::HIGHSCORE), store().get(bestBreakKey(side)));
    if (record.uploads) leaderboard::startUpload(leaderboard::uploadBreak(points));
    if (record.isBest) showBestBreak(side, points);
}

void GameDefination::showBestBreak(int side, int points) {
    store().set(bestBreakKey(side), points);
    (side == 0 ? P1BreakScore : P2BreakScore)->text = std::to_string(points);
}

void GameDefination::ChangeTurn(int player) {
    // The scorer changes first, so the current player is already the new one when the display
    // follows.
    GameMgr->ChangeTurn(player);
    guiManager->ChangeTurn(player);
}

void GameDefination::Pocket(Ball& ball) {
    // A ball that drops when there is no scorer is ignored.
    if (GameMgr) GameMgr->Pocket(ball);
}

void GameDefination::UpdateGUI() {
    if (_isGameStarted) {
        guiManager->setPlayerScore(GameMgr->GetScore(0));
        guiManager->setOpponentScore(GameMgr->GetScore(1));
    }
    // Checked even before the game counts as started. No result means no award, and `awardOnce`
    // keeps later updates from repeating one.
    if (const auto earned =
            scoreAchievement(GameMgr->GetScore(0), isChallengeMatch(), isPractice())) {
        guiManager->awardOnce(*earned);
    }
}

void GameDefination::ResetCue() {
    cue->get<Cue>().Reset();
    // Puts the slider at 0.5, the same resting power that the display's `ResetPower` uses.
    PowerSlider->setValue(GUIManager::kRestingPower);
}

void GameDefination::SetCueTouched(bool touched) {
    input->IsCueTouched = touched;
}

void GameDefination::setIsRedBallCollisionOff(bool off) {
    _isRedBallCollisionOff = off;
    // The same layer is given twice, so only contacts among racked reds change.
    TurnSameLayerCollisionOff(off, layers::kRackedRed, layers::kRackedRed);
}

void GameDefination::TurnSameLayerCollisionOff(bool flag, int layer1, int layer2) {
    // The flag means off and the physics call wants on, hence the negation: true gives false, and
    // the layers pass through each other.
    physics().setLayersCollide(layer1, layer2, !flag);
}

}  // namespace snooker
