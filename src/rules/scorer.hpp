// The scorer of one frame: the two sides' scores, the turn timer and the verdict on each shot.
#pragma once

#include "rules/shot_judgement.hpp"
#include "shared/balls.hpp"
#include "shared/game.hpp"
#include "table/table_messages.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace snooker {

class Ball;
class FoulManager;
class GameDefination;

/// One side's record.
class Player : public Component {
public:
    int Score = 0;

    void AddScore(int points) { Score += points; }
};

class GameManager : public Component {
public:
    static constexpr std::string_view kTag = "currentgame";
    /// The running frame's scorer, or null before it is made and after the game has ended.
    static GameManager* find();

    Template PlayerPrefab;
    int tossPlayer = 0;    ///< The side that starts the frame.
    int ActivePlayer = 0;  ///< The side at the table.

    /// The turn timer has just run out.
    [[nodiscard]] bool IsTimeOut() const { return isTimeOut; }
    [[nodiscard]] bool IsColorModeOn() const { return _isColorModeOn; }
    /// Reds off the table, with those that a short frame leaves out.
    [[nodiscard]] int PottedRedBall() const { return _pottedReds; }
    /// 0 for a side that does not exist.
    [[nodiscard]] int GetScore(int index) const;

    void Init(Object& manager, Object& white);
    void override_Potted_Reds(int redCount);
    /// Creates the players, once, and gives the table to `tossPlayer`.
    void initPlayer();
    void ChangeTurn(int player);

    void Pocket(Ball& ball);
    /// For the side at the table, and its break.
    void AddScore(int score);
    /// For a table that shows a frame which is scored elsewhere.
    void setScores(const std::array<int, 2>& scores);
    /// For the other side.
    void AddFoulScore(int score);
    /// Starts the colour phase in mid-shot, for a cue ball potted after the last red.
    void colorModeTrigger();

    void StartTimer();
    void StopTimer();
    void PauseTimer() { _isTimerActive = false; }
    void ResumeTimer() { _isTimerActive = true; }

    void OnCueBallAim();
    void OnCueBallShoot() { StopTimer(); }

    [[nodiscard]] const MessageTable& messages() const override;

private:
    void onStart() override;
    void onStep() override;

    Routine UpdateLegendScore();
    [[nodiscard]] FrameStanding standing() const;
    void apply(const ShotVerdict& verdict);
    void applyPot(Ball& ball, const PotVerdict& pot);
    void startColourPhase();

    Target<Object, table_messages::AddToReset, table_messages::ResetColoredBalls,
           table_messages::RotateToTheTarget>
        CueBall{this};
    Ref<GameDefination> _gameDef;
    Ref<FoulManager> _foulMgr;
    std::vector<Ref<Player>> _players;
    std::vector<Ref<Ball>> _ballPocketed;  ///< In this shot, in the order of their drop.

    float _timer = 0;  ///< Seconds left of the turn.
    bool _isTimerActive = false;
    bool isTimeOut = false;

    int _pottedReds = 0;
    int LegalBall = kYellow;            ///< The colour that is due in the colour phase.
    bool isLastRedBallConfirm = false;  ///< The colour after the last red has been granted.
    bool _isColorModeOn = false;
    bool isGameOver = false;
};

}  // namespace snooker
