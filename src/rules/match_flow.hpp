// The flow of one frame of a match: its start, the turns, its end, and the popups that follow.
#pragma once

#include "engine/audio/clip.hpp"
#include "rules/match_rules.hpp"
#include "shared/ad_messages.hpp"
#include "shared/game.hpp"
#include "table/table_messages.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace snooker {

class Ball;
class CueBall;
class DailyTimerCount;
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
    /// The clock of the maximum-break legend, in seconds.
    static constexpr float kLegendClockSeconds = 369;
    static inline RunStatic<Ref<GameDefination>> Instance;

    // The table.
    Ref<CueBall> cueBall;
    Ref<Object> cue;                                                 ///< The visible stick.
    Target<Object, table_messages::lookAtCloseBall> CueStick{this};  ///< The pivot that aims it.
    Ref<InputHandler> input;
    Ref<Object> Walls;
    Ref<ListenerManager> ListenerMgr;
    Ref<RayCastReflection> lineRender;
    Template GameMgrPrefab;

    // The display.
    Ref<GUIManager> guiManager;
    Ref<Slider> PowerSlider;
    Ref<Text> AimAssistText;
    Ref<Text> P1BreakScore;
    Ref<Text> P2BreakScore;
    Clip BtnClick;
    Clip WonSound;
    Clip LostSound;
    /// One of them is asked for an interstitial at each end.
    Targets<Object, ad_messages::ShowInter> Ads{this};

    // The end of a frame or a match.
    Ref<Object> GameOverPopup;
    Ref<Object> QuitBtn;
    Ref<Object> ContinueBtn;
    Ref<Object> RestartBtn;
    Ref<Text> PlayerStatus;
    Ref<Text> FrameText;
    Ref<Text> PointsText;
    Ref<Text> CoinsText;
    Ref<Text> LevelText;
    Ref<Object> PointsNameText;
    Ref<Object> CoinsNameText;
    Ref<Object> LevelNameText;
    Ref<Object> LevelUp;
    Ref<Text> LevelUpText;
    Ref<Object> RateUsMessage;
    Ref<DailyTimerCount> DTC;
    Ref<Object> NoPageNotice;  ///< Says that a link has no address.

    // The end of a tournament round.
    Ref<Object> TGameOverPopup;
    Ref<Object> TQuitBtn;
    Ref<Object> NextBtn;
    Ref<Object> PlayLaterBtn;
    Ref<Text> TitleText;
    Ref<Text> RoundText;
    Ref<Object> TrophyScreen;

    // The legend scenarios.
    float legendTimer = kLegendClockSeconds;  ///< Seconds left for the maximum break.
    Ref<Object> LegendTimerObj;
    Ref<Text> minLabel;
    Ref<Text> secLabel;
    Ref<Object> LegendGameOver;
    Ref<Object> WinBg;
    Ref<Object> LoseBg;

    /// Off where a component of the scene settles the match between two devices itself.
    bool settlesMatch = true;

    Ref<GameManager> GameMgr;  ///< The scorer, from the start to EndGame.
    /// The turn has just come back to player 1; the cue ball clears it after each shot end.
    bool _isTurnChanged = false;
    /// The cue ball has touched a ball in this shot.
    bool IsFirstTouched = false;

    [[nodiscard]] bool IsHotseat() const { return isHotseat; }
    [[nodiscard]] bool IsGameStarted() const { return _isGameStarted; }
    [[nodiscard]] int CurrentPlayer() const;
    [[nodiscard]] bool IsRedBallCollisionOff() const { return _isRedBallCollisionOff; }
    /// The racked reds pass through each other until the frame's first contact.
    void setIsRedBallCollisionOff(bool off);
    static void TurnSameLayerCollisionOff(bool flag, int layer1, int layer2);

    void SignalStartGame();
    void EndGame();
    /// Hands the table to the other side, and closes the break.
    void SwitchTurn();
    void ChangeTurn(int player);
    void Pocket(Ball& ball);
    /// Shows the scores, and awards the achievement for player 1's.
    void UpdateGUI();
    void ResetCue();
    void SetCueTouched(bool touched);

    /// Ends the frame: stops the game, counts the frame and shows the end popup.
    void GameOver();
    void ShowFrameCompleteStats();
    // The result of the match, with its rewards, which were kept as the frame's end popup showed
    // that the match was over. Only the first call in a scene counts.
    void ShowWinGameOverStats();
    void ShowLostGameOverStats();

    // The buttons of the popups.
    void OnContinueClick();
    void OnCloseClick();
    void OnNextClick();
    void OnPlayLaterClick();
    void OnCompleteClick();
    void OnRateClick();
    void OnRateNowClick();
    void OnLaterClick();
    void OnAdClick();
    void OnLegYesClick();
    void OnLegNoClick();
    void OnLegCloseClick() { OnLegNoClick(); }
    void OnLegFBClick();

    [[nodiscard]] const MessageTable& messages() const override;

    void onCreate() override;
    void onStart() override;

private:
    void onFrame() override;

    void AddEvents();
    Routine StartGame();
    void OnCueReset() { SetCueTouched(false); }
    void recordBreak(int side);
    void showBestBreak(int side, int points);

    void presetLegendBreaks();
    void runLegendClock();

    void stopForPopup();
    void settleFrame();
    void declareMatchOver();
    Routine waitForEndGame();
    void ContinueCheck();
    [[nodiscard]] std::string winnersLine(bool matchOver) const;
    /// A side's frames of the match, which its result keeps as the store's go back to 0.
    [[nodiscard]] int framesWon(bool player1) const;
    void showFrames(int framesWon);
    void showRewards(int points, int coins);
    void hideRewards();
    void recordResult(bool won);
    void recordRound(bool won);
    bool openMatchResult(bool won);
    void offerButtons(const PopupButtons& buttons);
    void recordLevel();
    void ShowLevelUp();
    void CheckTournament(int win);
    void follow(std::string_view page);
    Routine flashNoPageNotice();

    bool isHotseat = false;
    bool _isGameStarted = false;
    bool _isRedBallCollisionOff = true;

    bool isPlayerWon = false;  ///< Side 0 won the frame.
    bool showTrophy = false;   ///< The trophy follows the level-up popup.
    bool isPrizePaid_ = false;
    bool isResultShown_ = false;
    // What the match's end kept in the store, for the popups that follow to show.
    bool isResultRecorded_ = false;
    bool isLevelChecked_ = false;
    bool isLevelReached_ = false;
    std::array<int, 2> resultFrames_{};  ///< Each side's frames of the match.
    int finishedRound_ = 0;  ///< The tournament's round that the match was, counted from 0.
    MatchReward reward_;
};

}  // namespace snooker
