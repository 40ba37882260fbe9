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
    static const MessageTable table{{"OnCueBallAim", &GameManager::OnCueBallAim},
                                    {"OnCueBallShoot", &GameManager::OnCueBallShoot}};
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

void GameManager::ChangeTurn(int player) {
    if (!_isColorModeOn) _foulMgr->TurnWithHints(player);
    ActivePlayer = player;
    _timer = GameDefination::TURN_TIME;
}

int GameManager::GetScore(int index) const {
    return index >= 0 && index < std::ssize(_players) ? _players[index]->Score : 0;
}

void GameManager::AddScore(int score) {
    if (!isPractice()) store().add(breakKey(ActivePlayer), score);
    _players.at(ActivePlayer)->AddScore(score);
    _gameDef->UpdateGUI();
}

void GameManager::setScores(const std::array<int, 2>& scores) {
    for (const int side : {0, 1}) _players.at(side)->Score = scores[side];
    _gameDef->UpdateGUI();
}

void GameManager::AddFoulScore(int score) {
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
    isTimeOut = true;
    after(kTimeOutPause, [this] { isTimeOut = false; });
}

void GameManager::Pocket(Ball& ball) {
    if (std::ranges::count(_ballPocketed, Ref(ball)) == 0) _ballPocketed.emplace_back(ball);
}

void GameManager::colorModeTrigger() {
    if (!_isColorModeOn) startColourPhase();
}

void GameManager::startColourPhase() {
    _isColorModeOn = true;
    _foulMgr->TurnOnColorMode();
}

void GameManager::OnCueBallAim() {
    if (_ballPocketed.empty()) {
        judgeMiss();
    } else {
        settle(_isColorModeOn ? judgeColourPhase() : judgeRedsPhase());
    }
    _isTimerActive = true;
    _ballPocketed.clear();
    _foulMgr->COLOR_BALL_DUBLE_POCKET = 0;
}

void GameManager::judgeMiss() {
    if (isLastRedBallConfirm && !_isColorModeOn) startColourPhase();
    _foulMgr->LastBallPotted = 0;
    _foulMgr->SwitchTurn();
}

GameManager::Verdict GameManager::judgeRedsPhase() {
    Verdict verdict;
    for (const auto& ball : _ballPocketed) {
        const int number = ball->Count();
        verdict.foul = _foulMgr->ValidateBall(number);
        if (isColour(number)) {
            queueRespot(*ball, verdict);
        } else {
            ++_pottedReds;
        }
        if (verdict.foul) continue;
        _foulMgr->LastBallPotted = number;
        verdict.score += ballValue(number);
    }
    if (_pottedReds < kLastRed) return verdict;

    if (isLastRedBallConfirm) {
        startColourPhase();
    } else {
        isLastRedBallConfirm = true;
        _foulMgr->LastConfirmredBall();
    }
    return verdict;
}

GameManager::Verdict GameManager::judgeColourPhase() {
    Verdict verdict;
    for (const auto& ball : _ballPocketed) {
        const int number = ball->Count();
        // A colour out of order ends the visit, but costs nothing.
        verdict.foul = number != LegalBall || _foulMgr->ValidateBall(number);
        _foulMgr->LastBallPotted = number;
        if (verdict.foul) {
            queueRespot(*ball, verdict);
            continue;
        }
        ++LegalBall;
        verdict.score += ballValue(number);
        if (number == kBlack) {
            AddScore(verdict.score);
            isGameOver = true;
            _gameDef->GameOver();
        }
    }
    return verdict;
}

void GameManager::queueRespot(Ball& ball, Verdict& verdict) {
    CueBall->send("AddToReset", ball);
    verdict.respotDue = true;
}

void GameManager::settle(const Verdict& verdict) {
    if (verdict.respotDue) CueBall->send("ResetColoredBalls");
    if (verdict.foul) {
        if (_pottedReds >= kLastRed && !_isColorModeOn) startColourPhase();
        _foulMgr->SwitchTurn();
    } else {
        _foulMgr->SetNextValidBall(_isColorModeOn);
        if (!isGameOver) AddScore(verdict.score);
    }
    if (_foulMgr->LastBallPotted > 0) CueBall->send("RotateToTheTarget", _foulMgr->LastBallPotted);
}

}  // namespace snooker
