// The display over the table: scores, banners, the shot's controls, and pause, restart and quit.
#pragma once

#include "engine/audio/clip.hpp"
#include "engine/render/material.hpp"
#include "shared/ad_messages.hpp"
#include "shared/game.hpp"
#include "table/rules_messages.hpp"
#include "table/table_messages.hpp"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Slider;
class Text;
}  // namespace engine

namespace snooker {

class GameDefination;
class Gestures_Cue;
struct Award;
struct TrialLessons;
enum class TurnBanner;
class SpinCamera;
class SpinDirEventReceiver;

/// Lives on "Manager", where the bus events reach it.
class GUIManager : public Component {
public:
    static constexpr float kRestingPower = 0.5F;

    // The table.
    Target<GameDefination, rules_messages::EndGame, rules_messages::ResetCue> _gameDef{this};
    Target<Object, table_messages::ResetDirectionLine, table_messages::SwerveOff,
           table_messages::TimeOut, table_messages::RotateToTheTarget, table_messages::GetAim>
        CueBall{this};
    Ref<Gestures_Cue> CueControl;
    Target<Object, table_messages::StrengthSlider> RayCastLine{this};  ///< The aiming guide.
    Ref<Object> TempSwerveBall;
    Ref<Camera> TopCam;
    Ref<Camera> MainCam;  ///< Carries the free look of the eye view.
    Material TableMat;
    std::vector<Texture> TableTex;  ///< The cloth of each table.

    // The scoreboard.
    Ref<Text> P1NameLabel;
    Ref<Text> P2NameLabel;
    Ref<Text> P1ScoreLabel;
    Ref<Text> P2ScoreLabel;
    Ref<Text> txtPlayerWonFrame;
    Ref<Text> txtAIWonFrame;
    Ref<Text> txtTotalFrame;
    Ref<Text> TimerLabel;

    // The controls.
    Ref<Object> UIPanel;  ///< Holds all of them.
    Ref<Object> LeftPan;
    Ref<Object> RightPan;
    Ref<Object> ShootPan;
    Ref<Slider> PowerSlider;
    Ref<Object> ShootButton;
    Ref<Object> PauseButton;
    Ref<Object> LeaveGameButton;
    Ref<Object> EyeButton;
    Ref<Object> ResetEyeBtn;
    Ref<Object> ChalkButton;  ///< The aim assist.
    Ref<Text> AimAssistText;
    Clip BtnClick;

    // The spin panel.
    Ref<Object> SpinButton;
    Ref<Object> SpinPanel;
    Ref<Object> SpinIcon;
    Ref<SpinDirEventReceiver> SpinSprite;
    Ref<SpinCamera> SpinCam;  ///< The close-up, which closes with the panel.
    Ref<Object> SpinHighlight;
    Ref<Object> SwerveHighlight;
    Ref<Object> DoneButton;
    Ref<Object> CancelButton;
    std::array<Ref<Object>, 3> Alert;  ///< Swerve chosen, spin chosen, spin cleared.

    // Banners.
    Ref<Object> PlayerTurnSprite;
    Ref<Object> AITurnSprite;
    Ref<Text> AITurnText;
    Ref<Object> OppTurnSprite;
    Ref<Object> Player1TurnSprite;
    Ref<Object> Player2TurnSprite;
    Ref<Object> FoulLabel;
    Ref<Object> TimeoutSprite;
    Ref<Object> AchievementPanel;
    Ref<Text> AchievementLabel;
    std::array<Ref<Object>, 5> GoodText;
    Ref<Object> RowText;

    // Popups.
    Ref<Object> InGameMenu;
    Ref<Object> PauseMenu;  ///< Of tournament and trial matches, which cannot be restarted.
    Ref<Object> GameOver;
    Ref<Object> quitPopupMsg;
    Ref<Object> MessageBox;  ///< No aim assist is left.
    Ref<Object> CoinsDeductMessage;
    Ref<Text> coinsPopupText;
    std::array<Ref<Object>, 3> CoinsPopupBtns;  ///< One for too few coins, then two for enough.
    Target<Object, ad_messages::ShowVideo> VideoAd{this};

    // The hints of the trial match.
    Ref<Object> BlackBg;
    Ref<Object> PowerTutorial;
    Ref<Object> PowerHighlight;
    Ref<Object> AimTutorial;
    Ref<Object> AimBg;
    Ref<Object> PowerBg;

    // The side control that is chosen.
    bool isSpinTaken = false;
    bool isSwerveTaken = false;

    [[nodiscard]] bool AllowGUI() const { return _allowGUI; }
    void setAllowGUI(bool allow);
    [[nodiscard]] bool isEyeOn() const { return _isEye; }
    void setIsEyeOn(bool on);
    void setPlayerScore(int score);
    void setOpponentScore(int score);
    /// The share of the turn that is left.
    [[nodiscard]] float TurnTimer() const { return _turnTimer; }
    void setTurnTimer(float share);

    // Banners.
    void ChangeTurn(int turn);
    void ShowFoulMessage();
    /// The foul label, and after it the banner of the player's turn or of the other side's.
    Routine cueBallPocketFoulMessage(bool playerState);
    /// Awards "Blunder" after a while, if it was the player's `turn`.
    Routine ShowFoulAchievement(bool turn);
    /// Shows, records and pays achievement 1..31, whether or not it was earned before.
    void ShowAchievement(int number);
    /// Takes its panel away after a while.
    void HideAchievement();
    /// ShowAchievement, unless the profile has that achievement. True if it was shown.
    bool awardOnce(int number);
    /// A word of praise.
    void ShowPopup();
    void ShowRowPopup();

    // Power and the shot.
    [[nodiscard]] float currentPower() const;
    [[nodiscard]] float CueStrength() const { return _cueStrength; }
    void setCueStrength(float strength);
    void OnPowerSliderChange();
    void recallPowerSlider() { OnPowerSliderChange(); }
    void OnChalkRefill() { OnPowerSliderChange(); }
    void ResetPower(bool isReset);
    /// The shoot control, which also answers the bus's `events::OnCueBallShoot`. The event that
    /// its own strike call raises comes while the shot is under way and is ignored; the computer's
    /// strike, and a time-out, run the controls as a press does.
    void OnCueBallShoot();
    /// The strike's second event (`events::OnCueBallShootAgain`) comes when the controls are free
    /// again, and runs them once more: the panels go out, and 0.4 s later come a further strike
    /// call, which the cue ball refuses but which tells a pack that is not yet broken, and a
    /// further cue reset.
    void lateSecondRun() { OnCueBallShoot(); }
    /// Takes the controls off the screen for the length of a shot.
    void putControlsAway();
    /// A shot has been called for, and the cue is on its way.
    [[nodiscard]] bool isStriking() const { return isTakenShoot; }
    /// The shot that is played for a side whose time has run out.
    void takeFoulShoot();
    void OnPressResetCueButton();

    // Spin and swerve.
    void OnPressSpinButton();
    void OnPressDoneButton();
    void OnPressCancelButton();
    /// Follows the spin panel's switch, which sets the cue ball's swerve mode itself.
    void chooseSideControl(bool swerve);
    void resetRemoteSwerve();

    // Views.
    /// Switches between the top view and the view along the cue, and stores the choice.
    void showTopView(bool top);
    void OnPressTopViewButton();
    void OnDisable3DViewInNoneHost() { showTopView(true); }
    void OnPressEyeButton();
    void OnEyeResetClick();

    // The aim assist.
    void OnAimAssistClick();
    void OnYesClick();
    void OnNoClick();
    /// Shows its button as ready, or greys it.
    void lightAimAssist(bool ready);

    // Pause, restart and quit.
    void OnPausePress();
    void OnResumePress();
    void OnRestartPress();
    void coinsMsgYes();
    void CoinsMsgNo();
    void OnQuitPress();
    void quitPopupYes();
    void quitPopupNo();
    void OnPressEndGameButton();
    void OnPressGameOver() { OnPressEndGameButton(); }

    // Delayed orders to the table, for a scene's own controls.
    Routine timeOutHandle();
    Routine sendLateMessage(float delay);
    Routine WaitForCueMove(float delay);
    Routine WaitForSpinReset(float delay);

    /// The match's length and the frames that each side has won, as stored.
    void showFrames();

    [[nodiscard]] const MessageTable& messages() const override;

    void onStart() override;

private:
    void OnStartGame();
    void OnCueBallAim();
    void OnCueReset() { ResetPower(true); }
    void OnEndGame() { _isGameStarted = false; }

    void showNames();
    void showCloth();
    void giveTurnToPerson(int turn, TurnBanner banner);
    void giveTurnToComputer(TurnBanner banner);
    [[nodiscard]] const Ref<Object>& bannerOf(TurnBanner banner) const;
    void flashTurn(TurnBanner banner);
    /// Shows a banner for that long, unless this is a challenge match; then hides it and its kin.
    void flash(const Ref<Object>& banner, float duration, std::vector<Ref<Object>> kin = {});
    void hideAfter(const Ref<Object>& shown, float delay);
    void hideAfter(std::vector<Ref<Object>> shown, float delay);
    void hideTurnBanners();
    void give(int number, const Award& award);
    /// What the trial match has taught, as stored.
    static TrialLessons trialLessons();

    Routine WaitForShoot();
    void MovePan();
    void clickOffline();
    void restoreShootingControls();
    void setSideButtonsUsable(bool usable);
    void dropSwerve();
    void showAlert(int index);
    void leaveEyeView();
    Routine WaitForAimTutorial();

    void setPaused(bool paused);
    void offerPaidRestart();
    void restartInto(std::string_view scene);
    void leaveTable();

    bool _allowGUI = false;
    bool _isEye = false;
    bool _isGameStarted = false;
    bool isTakenShoot = false;  ///< From the press of the shoot control to the strike.
    bool isFreeBall = false;    ///< "Free Ball" was earned by this shot, so "Blunder" is not.
    float _cueStrength = 0;
    float _turnTimer = 1;
    bool quitHidGameOver_ = false;
};

}  // namespace snooker
