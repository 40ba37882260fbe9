// The flow of one frame of a match: its start, the turns, its end, and the popups that follow.
#pragma once

#include "shared/game.hpp"

#include <array>
#include <functional>

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace snooker {

class Ball;
class CueBall;
class GameManager;
class GUIManager;
class InputHandler;
class ListenerManager;
class RayCastReflection;

/// Lives on "Manager", beside the foul judge, the display and the event bus. Side 0 is the device's
/// player, side 1 the computer or the second player.
class GameDefination : public Component {
public:
    static constexpr float FULL_STRENGTH = 15000;  ///< The strength of a shot at full power.
    static constexpr float TURN_TIME = 30;         ///< Seconds.
    static constexpr int BallCount = 21;
    /// The layer of the racked reds, which pass through each other until the first contact.
    static constexpr int kRackLayer = 14;
    static inline RunStatic<Ref<GameDefination>> Instance;

    // The table.
    Ref<CueBall> cueBall;
    Ref<Object> cue;       ///< The visible stick.
    Ref<Object> CueStick;  ///< The pivot that aims it.
    Ref<InputHandler> input;
    Ref<Object> Walls;
    Ref<ListenerManager> ListenerMgr;
    Ref<RayCastReflection> lineRender;
    Template GameMgrPrefab;

    Ref<GameManager> GameMgr;  ///< The scorer, from the start to EndGame.
    /// The turn has just come back to player 1; the cue ball clears it after each shot end.
    bool _isTurnChanged = false;
    /// The cue ball has touched a ball in this shot.
    bool IsFirstTouched = false;

    [[nodiscard]] bool IsHotseat() const { return isHotseat; }
    [[nodiscard]] bool IsGameStarted() const { return _isGameStarted; }
    [[nodiscard]] int CurrentPlayer() const;
    [[nodiscard]] bool IsRedBallCollisionOff() const { return _isRedBallCollisionOff; }
    void setIsRedBallCollisionOff(bool off);
    static void TurnSameLayerCollisionOff(bool flag, int layer1, int layer2);

    void SignalStartGame();
    void EndGame();
    void GameOver();
    void SwitchTurn();
    void ChangeTurn(int player);
    void Pocket(Ball& ball);
    void UpdateGUI();
    void ResetCue();
    void SetCueTouched(bool touched);

private:
    bool isHotseat = false;
    bool _isGameStarted = false;
    bool _isRedBallCollisionOff = true;
};

}  // namespace snooker
