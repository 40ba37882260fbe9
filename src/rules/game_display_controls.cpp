// The controls with which a person prepares and plays a shot.
#include "rules/game_display.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "rules/display_rules.hpp"
#include "rules/match_flow.hpp"
#include "rules/match_state.hpp"
#include "shared/balls.hpp"
#include "shared/scenes.hpp"
#include "shared/sound.hpp"
#include "table/aiming_guide.hpp"
#include "table/camera_controller.hpp"
#include "table/camera_rigs.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/rules_messages.hpp"
#include "table/spin_camera.hpp"
#include "table/spin_control.hpp"
#include "table/table_messages.hpp"

namespace snooker {
namespace {

// Takes a person's shot from the power slider, through side spin, the views and the aim assist, to
// the strike. Slider changes turn into `_cueStrength`, which a delayed routine hands to the cue
// ball. `isTakenShoot` spans the time between the call for a shot and the strike, and shuts out
// the spin, view and aim assist buttons meanwhile. The spin panel holds the cue still through the
// static flags of `Gestures_Cue`, so closing it has to release them. A time-out goes through the
// same shot path and then puts the controls back.
constexpr float kTimeOutStrength = 1e-7F;
constexpr float kPowerAfterSetStrength = 0.1F;

// Seconds.
constexpr float kStrikeDelay = 0.4F;
constexpr float kCueResetDelay = 3;
constexpr float kTimeOutFlagSeconds = 2;
constexpr float kTimeOutBannerSeconds = 1.5F;
constexpr float kLateTimeOutDelay = 1;
constexpr float kAlertSeconds = 1;
constexpr float kViewReturnDelay = 0.001F;
constexpr float kHintStepSeconds = 2;
constexpr float kHintBackdropDelay = 0.25F;

constexpr float kSpinFieldOfView = 30;
constexpr float kAimFieldOfView = 40;

// The values index `Alert`, so their order must stay that of the array: 0 swerve, 1 spin, 2
// cleared.
enum AlertKind { kSwerveAlert, kSpinAlert, kClearedAlert };

}  // namespace

float GUIManager::currentPower() const {
    return PowerSlider->value();
}

void GUIManager::setCueStrength(float strength) {
    _cueStrength = strength;
    PowerSlider->setValue(kPowerAfterSetStrength);
}

void GUIManager::OnPowerSliderChange() {
    // One drag can send many changes, so the lesson is stored at once, before the routine has
    // waited out its first two seconds.
    if (isHintDue(trialLessons(), TrialHint::Power)) {
        store().set(keys::isPowerTutFirst, 1);
        startRoutine(WaitForAimTutorial());
    }
    _cueStrength = cueStrength(currentPower(), GameDefination::FULL_STRENGTH);
    RayCastLine.send(table_messages::StrengthSlider, currentPower());
}

// Half power is 0.5 * 15000 = 7500, and the guide gets the bare 0.5. The slider is not moved here;
// `GameDefination::ResetCue` does that.
void GUIManager::ResetPower(bool isReset) {
    if (!isReset) return;
    _cueStrength = kRestingPower * GameDefination::FULL_STRENGTH;
    RayCastLine.send(table_messages::StrengthSlider, kRestingPower);
}

// The power hint goes after 2 s, the display is then barred for another 2 s, and the aim hint
// follows at 4 s with its backdrops at 4.25 s.
Routine GUIManager::WaitForAimTutorial() {
    co_await seconds(kHintStepSeconds);
    for (const auto& hint : {BlackBg, PowerTutorial, PowerHighlight}) hint->setActive(false);
    setAllowGUI(false);
    co_await seconds(kHintStepSeconds);
    setAllowGUI(true);
    // The hint is closed by the first use of the aim assist, so it must not come after that.
    if (!isHintDue(trialLessons(), hintAfter(TrialHint::Power))) co_return;
    AimTutorial->setActive(true);
    co_await seconds(kHintBackdropDelay);
    // The aim assist may have been pressed during the last quarter second, which closes the hint.
    // Copying the hint's state keeps the backdrops from appearing without it.
    AimBg->setActive(AimTutorial->isActive());
    PowerBg->setActive(AimTutorial->isActive());
}

void GUIManager::OnCueBallShoot() {
    // `exchange` returns the old value, so the first call sets the flag and goes on, while further
    // calls before the strike stop here.
    if (std::exchange(isTakenShoot, true)) return;
    putControlsAway();
    startRoutine(WaitForShoot());
}

void GUIManager::putControlsAway() {
    TempSwerveBall->get<Visual>().setEnabled(false);
    // With both choices dropped, the next opening of the spin panel starts from a centred dot.
    isSpinTaken = false;
    isSwerveTaken = false;
    MovePan();
    ShootPan->setActive(false);
}

Routine GUIManager::WaitForShoot() {
    co_await seconds(kStrikeDelay);
    CueBall.send(table_messages::ResetDirectionLine);
    isFreeBall = false;
    // The strength is read after the delay, not at the press, so a change made in those 0.4 s
    // still counts.
    _gameDef->cueBall->SetShoot(_cueStrength);
    // Cleared only once `SetShoot` has returned; earlier, the strike's own event would start a
    // second shot.
    isTakenShoot = false;
    co_await seconds(kCueResetDelay);
    if (cueReturnsToRest(_gameDef->cueBall->IsEnable)) _gameDef->ResetCue();
}

void GUIManager::takeFoulShoot() {
    isFreeBall = false;
    // While the cue ball's body is kinematic no shot is played and no time-out is flagged.
    if (CueBall->get<Body>().isKinematic()) return;
    store().set(keys::IsTimeOut, 1);
    // The flag stands for 2 s, which covers the strike that comes 0.4 s after the call below.
    after(kTimeOutFlagSeconds, [] { store().set(keys::IsTimeOut, 0); });
    TimeoutSprite->setActive(true);
    hideAfter(TimeoutSprite, kTimeOutBannerSeconds);
    // Must be set before the call. If a shot is already on its way, the call does nothing, but the
    // waiting strike still picks up this strength.
    _cueStrength = kTimeOutStrength;
    OnCueBallShoot();

    // Time may run out with the spin panel or the eye view open, so both are closed and the side
    // spin is cleared as well.
    restoreShootingControls();
    leaveEyeView();
    Gestures_Cue::isSpinOn = false;
    isSpinTaken = false;
    SpinSprite->Reset();
    dropSwerve();
}

void GUIManager::OnPressResetCueButton() {
    playEffect(BtnClick);
    _gameDef.send(rules_messages::ResetCue);
}

void GUIManager::OnPressSpinButton() {
    if (isTakenShoot) return;
    clickOffline();
    showTopView(false);
    MainCam->fieldOfView = kSpinFieldOfView;
    Gestures_Cue::isCueMove = false;
    Gestures_Cue::isSpinOn = true;
    for (const auto& part : {SpinPanel, SpinIcon, CancelButton, DoneButton}) part->setActive(true);
    for (const auto& part : {PauseButton, SpinButton, ShootButton}) part->setActive(false);
    setSideButtonsUsable(false);

    // An earlier choice survives reopening the panel; the dot and the swerve are cleared only when
    // neither was taken.
    if (!isSpinTaken && !isSwerveTaken) {
        SpinSprite->Reset();
        dropSwerve();
    }
    // Opens on swerve only if that was the last choice, so a first opening counts as spin.
    chooseSideControl(isSwerveTaken && !isSpinTaken);
}

void GUIManager::chooseSideControl(bool swerve) {
    // A swerve cannot move the dot up or down, so it must start from the middle.
    if (swerve != isSwerveTaken) SpinSprite->Reset();
    isSpinTaken = !swerve;
    isSwerveTaken = swerve;
    SpinHighlight->setActive(!swerve);
    SwerveHighlight->setActive(swerve);
    CancelButton->setActive(true);
    showAlert(swerve ? kSwerveAlert : kSpinAlert);
}

void GUIManager::OnPressDoneButton() {
    clickOffline();
    SpinIcon->setActive(false);
    restoreShootingControls();
    // Until this runs `isSpinOn` stays true, although the panel is already closed. The chosen spin
    // or swerve is kept, unlike on Cancel.
    after(kViewReturnDelay, [this] {
        showTopView(true);
        MainCam->fieldOfView = kAimFieldOfView;
        Gestures_Cue::isCueMove = true;
        Gestures_Cue::isSpinOn = false;
    });
}

// Clears the choice but leaves the panel and its view open; Done is still needed to leave.
// Choosing a side control again brings the Cancel button back.
void GUIManager::OnPressCancelButton() {
    clickOffline();
    Gestures_Cue::isSpinOn = false;
    isSpinTaken = false;
    SpinSprite->Reset();
    resetRemoteSwerve();
    CancelButton->setActive(false);
    SpinButton->setActive(true);
    showAlert(kClearedAlert);
}

void GUIManager::resetRemoteSwerve() {
    for (const auto& mark : {Alert[kSwerveAlert], SwerveHighlight, SpinHighlight}) {
        mark->setActive(false);
    }
    dropSwerve();
}

// Swerve is known in three places, the flag here, the cue ball and the guide, and they have to be
// told together or the guide would show another path than the shot takes.
void GUIManager::dropSwerve() {
    isSwerveTaken = false;
    CueBall.send(table_messages::SwerveOff);
    RayCastLine->get<RayCastReflection>().SwitchSwerveSpin(1);
}

void GUIManager::showAlert(int index) {
    for (int i = 0; i < std::ssize(Alert); ++i) Alert[i]->setActive(i == index);
    // Whichever hint stands by then goes too.
    hideAfter({Alert.begin(), Alert.end()}, kAlertSeconds);
}

void GUIManager::restoreShootingControls() {
    for (const auto& part : {SpinPanel, DoneButton, CancelButton, SpinHighlight, SwerveHighlight}) {
        part->setActive(false);
    }
    // The close-up goes with the panel; left open, it would hide the middle of the table.
    if (SpinCam) SpinCam->ActivateSpinCam(false);
    ShootButton->setActive(true);
    SpinButton->setActive(true);
    // In a challenge match the pause button is left as it is.
    if (!isChallengeMatch()) PauseButton->setActive(true);
    if (showsAimAssist(isPractice(), isOn(keys::ProTournament), isTrialMatch())) {
        ChalkButton->setActive(true);
    }
    setSideButtonsUsable(true);
    Gestures_Cue::isCueMove = true;
}

void GUIManager::setSideButtonsUsable(bool usable) {
    EyeButton->get<Button>().interactable = usable;
    ChalkButton->get<Button>().interactable = usable;
}

void GUIManager::clickOffline() {
    if (!isChallengeMatch()) playEffect(BtnClick);
}

void GUIManager::showTopView(bool top) {
    CameraController::Instance->TopViewEnable(top);
    // The stored value is the reverse of `top`: 0 for the top view, 1 for the view along the cue.
    store().set(keys::CamView, top ? 0 : 1);
}

void GUIManager::OnPressTopViewButton() {
    if (isTakenShoot) return;
    audio().play(BtnClick);  // Whatever the sound option says.
    // A stored 1 means the view along the cue, so passing it as `top` switches to the other view.
    showTopView(isOn(keys::CamView));
}

void GUIManager::OnPressEyeButton() {
    if (isTakenShoot) return;
    playEffect(BtnClick);
    MainCam->object().get<CameraAnimation>().setEnabled(true);
    ResetEyeBtn->setActive(true);
    setIsEyeOn(true);
    MainCam->setEnabled(true);
    TopCam->setEnabled(false);
}

void GUIManager::OnEyeResetClick() {
    playEffect(BtnClick);
    leaveEyeView();
}

void GUIManager::leaveEyeView() {
    // Tested before the flag is cleared below, so a time-out outside the eye view leaves the
    // camera alone. The stored view is not changed.
    if (_isEye) CameraController::Instance->TopViewEnable(true);
    MainCam->object().get<CameraAnimation>().setEnabled(false);
    ResetEyeBtn->setActive(false);
    setIsEyeOn(false);
}

void GUIManager::OnAimAssistClick() {
    // Comes before the check for a running shot, so a press closes the hint even when it spends
    // nothing.
    if (isHintDue(trialLessons(), TrialHint::AimAssist)) {
        for (const auto& hint : {AimBg, PowerBg, AimTutorial}) hint->setActive(false);
        store().set(keys::isAimTutFirst, 1);
    }
    if (isTakenShoot) return;

    // Greyed whatever the press leads to; `SwitchTurn` lights it again if the profile has uses
    // left.
    lightAimAssist(false);
    const keys::Int uses = keys::AimAssistValue[activeProfile()];
    const AimAssistPress press =
        aimAssistPress(store().get(uses), isTrialMatch(), isOn(keys::CURRENT_AIM_ASSIST_TYPE));
    if (press == AimAssistPress::OfferShop) {
        MessageBox->setActive(true);
        // Time stands still until the box is answered: No starts it again, Yes keeps it stopped
        // under the shop.
        setTimeScale(0);
        return;
    }
    playEffect(BtnClick);
    if (press == AimAssistPress::Ignored) return;
    // Stays set until `SwitchTurn` changes sides, and is weighed by `aimAssistPress` at the next
    // press.
    store().set(keys::CURRENT_AIM_ASSIST_TYPE, 1);
    AimAssistText->text = std::to_string(store().add(uses, -1));
}

void GUIManager::lightAimAssist(bool ready) {
    const Color tint = ready ? colors::White : colors::Grey;
    ChalkButton->get<Image>().color = tint;
    AimAssistText->style.color = tint;
}

void GUIManager::OnYesClick() {
    MessageBox->setActive(false);
    store().set(keys::FromIngame, 1);
    store().zero(keys::RestartLegend);  // Or the shop's video would restart the match, not pay.
    setTimeScale(0);
    // The shop is loaded on top of the table, so the frame stays in place beneath it.
    loadSceneAdditive(scenes::BoosterMenuIngame);
}

void GUIManager::OnNoClick() {
    MessageBox->setActive(false);
    setTimeScale(1);
}

Routine GUIManager::timeOutHandle() {
    co_await seconds(kLateTimeOutDelay);
    CueBall.send(table_messages::TimeOut);
}

Routine GUIManager::sendLateMessage(float delay) {
    co_await seconds(delay);
    CueBall.send(table_messages::RotateToTheTarget, rng().integer(kFirstRed, kPink));
    CueBall.send(table_messages::GetAim);
}

Routine GUIManager::WaitForCueMove(float delay) {
    co_await seconds(delay);
    Gestures_Cue::isCueMove = true;
}

Routine GUIManager::WaitForSpinReset(float delay) {
    co_await seconds(delay);
    // A dot position chosen during the delay is lost too.
    SpinSprite->Reset();
}

}  // namespace snooker
