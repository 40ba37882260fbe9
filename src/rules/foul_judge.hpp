// The foul judge: keeps the ball on, judges first touches and pots, and charges the penalties.
#pragma once

#include "rules/shot_judgement.hpp"
#include "shared/balls.hpp"
#include "shared/game.hpp"
#include "table/table_messages.hpp"

#include <array>
#include <string>

namespace snooker {

class CueBall;
class GameDefination;
class GUIManager;

class FoulManager : public Component {
public:
    /// One side's ball-on icons: red, then yellow to black.
    using Hints = std::array<Ref<Object>, 7>;

    Target<Object, table_messages::lookAtCloseBall> CueStick{this};  ///< The cue's pivot.
    Ref<GUIManager> GUIMgr;
    Ref<Object> ballHintSprite;  ///< Shown while player 1 is at the table.
    Ref<Object> P2ballHintSprite;
    Hints P1_Hints;
    Hints P2_Hints;

    bool IsFoulActivated = false;  ///< The running shot is a foul.
    bool isAchFoul = false;        ///< The last judgement was a foul.
    int LastBallPotted = -1;
    /// Colours potted in this shot and reds potted in this frame; the balls count themselves.
    int COLOR_BALL_DUBLE_POCKET = 0;
    int REDBALLPOTTED = 0;

    [[nodiscard]] BALL_TYPE ValidBall() const { return _validBall; }
    void setValidBall(BALL_TYPE ballOn);
    [[nodiscard]] bool IsColorModeOn() const { return isColorModeOn; }

    // Each is true for a foul, whose penalty it has charged.
    bool CheckFoulOnFirstTouch(int ballCount);
    bool ValidateBall(int ballCount);
    /// What a potted ball is judged by at this moment.
    [[nodiscard]] FoulWatch foulWatch() const;
    /// Keeps a ruling on a potted ball, charges its penalty and looks for its achievement.
    bool applyRuling(int ballCount, const PotRuling& ruling);

    void OnFirstTouch(int ballCount) { CheckFoulOnFirstTouch(ballCount); }
    void NonTouchFoul();
    void setCueBallFoul();
    /// Charges an in-off after a while.
    Routine WaitForValidateFoul();
    /// Awards the achievement for a legal pot of that colour, if it was the player's `turn`.
    Routine CheckAchievementMP(int ball, bool turn);

    void SetNextValidBall(bool colorMode);
    void LastConfirmredBall();
    void TurnOnColorMode();
    void SwitchTurn();

    void TurnWithHints(int ActivePlayer);
    /// Shows one of side 1's icons.
    void ShowHintBall(int index);
    /// Hides one of player 1's icons after a moment.
    Routine ColorBallHintsDisplay(int index);

    void OnStartGame();
    void OnCueBallAim() { isCueBallFoulTrue = false; }

    [[nodiscard]] const MessageTable& messages() const override;

private:
    void onStart() override;
    void onFrame() override;

    void charge(int offendingBall);

    Ref<GameDefination> _gameDef;
    Ref<CueBall> cueClass;

    BALL_TYPE _validBall = E_ANY_BALL;
    bool isColorModeOn = false;
    bool isConfirmLastRedBall = false;  ///< The colour after the last red is on next.
    bool isCueBallFoulTrue = false;     ///< This shot's in-off has been charged.

    int PlayerIndex = 0;  ///< The side whose icons cycle while any colour is on.
    bool isToBeColorBalls = false;
    int colorRandomIndex = 1;
    float flickTime = 0;
};

}  // namespace snooker
