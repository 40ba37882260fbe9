/*
 * Keeps the score, the turn clock and the list of balls potted in the current shot, and carries
 * out the judge's verdict on that shot. Pocket gathers the balls while they fall; OnCueBallAim
 * then has judgeShot weigh them against the frame's standing, and apply passes the outcome to the
 * foul manager, the table and the score. Init must come before onStart, which already uses the
 * match flow it stores, and initPlayer before scores are added.
 */
#include "rules/scorer.hpp"

#include "rules/display_rules.hpp"
#include "rules/foul_judge.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "rules/match_rules.hpp"
#include "rules/match_state.hpp"
#include "rules/table_shop.hpp"
#include "shared/legends.hpp"
#include "table/ball.hpp"
#include "table/event_bus.hpp"
#include "table/table_messages.hpp"

#include <algorithm>

namespace snooker {
namespace {

constexpr int kPlayerCount = 2;
constexpr float kTimeOutPause = 0.01F;  ///< Seconds between two calls for the time-out shot.

}  // namespace

GameManager* GameManager::find() {
    const Object* scorer = findWithTag(kTag);
    return scorer != nullptr ? scorer->find<GameManager>() : nullptr;
}

const MessageTable& GameManager::messages() const {
    static const MessageTable table{{events::OnCueBallAim, &GameManager::OnCueBallAim},
                                    {events::OnCueBallShoot, &GameManager::OnCueBallShoot},
                                    {events::OnCueBallShootAgain, &GameManager::OnCueBallShoot}};
    return table;
}

void GameManager::Init(Object& manager, Object& white) {
    CueBall = white;
    _gameDef = manager.get<GameDefination>();
    _foulMgr = manager.get<FoulManager>();
    object().setParent(&manager);
}

void GameManager::onStart() {
    override_Potted_Reds(store().get(keys::REDCOUNT));
    _gameDef->ListenerMgr->RegisterListener(object(), events::OnCueBallAim);
    _gameDef->ListenerMgr->RegisterListener(object(), events::OnCueBallShoot);
    store().set(keys::BreakScore, 0);
}

void GameManager::override_Potted_Reds(int redCount) {
    _pottedReds = spareReds(redCount);
}

void GameManager::initPlayer() {
    // A second call changes nothing, so the players, their scores and the toss are set up once.
    if (!_players.empty()) return;
    for (int side = 0; side < kPlayerCount; ++side) {
        _players.emplace_back(instantiate(PlayerPrefab, object()).get<Player>());
    }
    _gameDef->ChangeTurn(tossPlayer);
    _isTimerActive = true;
    if (isOn(keys::IsLegend)) startRoutine(UpdateLegendScore());
}

Routine GameManager::UpdateLegendScore() {
    co_await nextFrame();  // The display takes scores only once the game has started.
    if (const LegendScenario* legend = runningLegend(); legend && legend->isStagedFrame()) {
        for (const int side : {0, 1}) _players[side]->AddScore(legend->scores[side]);
    }
    _gameDef->UpdateGUI();
}

// Each change of turn gives the new side a full clock. In the colour phase the foul manager's
// hints are not turned along with it.
void GameManager::ChangeTurn(int player) {
    if (!_isColorModeOn) _foulMgr->TurnWithHints(player);
    ActivePlayer = player;
    _timer = GameDefination::TURN_TIME;
}

int GameManager::GetScore(int index) const {
    // Any index without a player reads as 0, which also covers calls made before initPlayer.
    return index >= 0 && index < std::ssize(_players) ? _players[index]->Score : 0;
}

void GameManager::AddScore(int score) {
    // The running break grows with the score, except in practice. Foul points go through
    // AddFoulScore instead and so stay out of the break.
    if (!isPractice()) store().add(breakKey(ActivePlayer), score);
    _players.at(ActivePlayer)->AddScore(score);
    _gameDef->UpdateGUI();
}

void GameManager::setScores(const std::array<int, 2>& scores) {
    // Replaces the scores rather than adding to them, and leaves the running breaks as they are.
    for (const int side : {0, 1}) _players.at(side)->Score = scores[side];
    _gameDef->UpdateGUI();
}

void GameManager::AddFoulScore(int score) {
    // Foul points go to the opponent: with side 0 at the table, 1 - 0 picks side 1.
    _players.at(1 - ActivePlayer)->AddScore(score);
    _gameDef->UpdateGUI();
}

void GameManager::StartTimer() {
    _timer = GameDefination::TURN_TIME;
    _isTimerActive = true;
}

void GameManager::StopTimer() {
    _isTimerActive = false;
    _timer = GameDefination::TURN_TIME;
    _gameDef->guiManager->setTurnTimer(1);
}

void GameManager::onStep() {
    if (!_isTimerActive || isTimeOut || !_gameDef->IsGameStarted()) return;
    if (isShopOverTable()) return;
    _timer -= deltaTime();
    const float share = _timer / GameDefination::TURN_TIME;
    _gameDef->guiManager->setTurnTimer(share);
    if (!isTurnTimeUp(share, isPractice())) return;
    _gameDef->guiManager->takeFoulShoot();
    // Holds onStep back until the pause is over, so that the foul shot is not called for again on
    // the very next step.
    isTimeOut = true;
    after(kTimeOutPause, [this] { isTimeOut = false; });
}

void GameManager::Pocket(Ball& ball) {
    // A ball reported twice in one shot is kept once. The order of arrival matters, because apply
    // matches balls to verdicts by index.
    if (std::ranges::count(_ballPocketed, Ref(ball)) == 0) _ballPocketed.emplace_back(ball);
}

void GameManager::colorModeTrigger() {
    // Only this entry checks whether the phase has begun; apply calls startColourPhase directly
    // and relies on the verdict's colourStart.
    if (!_isColorModeOn) startColourPhase();
}

void GameManager::startColourPhase() {
    _isColorModeOn = true;
    _foulMgr->TurnOnColorMode();
}

void GameManager::OnCueBallAim() {
    std::vector<int> pots;
    for (const auto& ball : _ballPocketed) pots.push_back(ball->Count());
    apply(judgeShot(pots, standing(), _foulMgr->foulWatch()));
    _isTimerActive = true;
    // Cleared only after apply, which still reaches into this list for the balls behind each pot.
    _ballPocketed.clear();
    _foulMgr->COLOR_BALL_DUBLE_POCKET = 0;
}

FrameStanding GameManager::standing() const {
    return {.isColourPhase = _isColorModeOn,
            .colourDue = LegalBall,
            .redsOff = _pottedReds,
            .isLastRedDone = isLastRedBallConfirm,
            .isFrameOver = isGameOver};
}

/// In the order in which the rest of the table hears of it.
void GameManager::apply(const ShotVerdict& verdict) {
    // The new standing is stored before the pots are applied, since a pot may end the frame and
    // call GameOver from within the loop.
    _pottedReds = verdict.after.redsOff;
    LegalBall = verdict.after.colourDue;
    isLastRedBallConfirm = verdict.after.isLastRedDone;
    for (std::size_t i = 0; i < verdict.pots.size(); ++i)
        applyPot(*_ballPocketed[i], verdict.pots[i]);

    if (verdict.grantsAnyColour) _foulMgr->LastConfirmredBall();
    // The colour phase starts on one side of the respot or the other, as the verdict says, so
    // these checks must keep their places around ResetColoredBalls.
    if (verdict.colourStart == ColourStart::BeforeRespot) startColourPhase();
    if (verdict.forgetsLastPotted) _foulMgr->LastBallPotted = 0;
    if (verdict.respotsColours) CueBall.send(table_messages::ResetColoredBalls);
    if (verdict.colourStart == ColourStart::AfterRespot) startColourPhase();
    if (verdict.passesTurn) {
        _foulMgr->SwitchTurn();
    } else {
        _foulMgr->SetNextValidBall(_isColorModeOn);
        // Points are added only when the turn stays, so AddScore still credits the side that
        // played the shot.
        if (verdict.scoresShot) AddScore(verdict.score);
    }
    if (verdict.pots.empty()) return;
    // LastBallPotted may have been set to 0 above, in which case there is no ball to turn towards.
    if (_foulMgr->LastBallPotted > 0)
        CueBall.send(table_messages::RotateToTheTarget, _foulMgr->LastBallPotted);
}

void GameManager::applyPot(Ball& ball, const PotVerdict& pot) {
    if (pot.ruling) _foulMgr->applyRuling(pot.ball, *pot.ruling);
    if (pot.isLastPotted) _foulMgr->LastBallPotted = pot.ball;
    if (pot.isRespotted) CueBall.send(table_messages::AddToReset, ball);
    if (!pot.endsFrame) return;
    // The points must be in before GameOver, which compares both scores to find the winner and
    // reads the running break for the maximum-break scenario.
    AddScore(pot.scoreSoFar);
    isGameOver = true;
    _gameDef->GameOver();
}

}  // namespace snooker
