/*
 * Decides which camera shows the table, and puts the follow camera at a stored position with the
 * field of view that goes with it. `SetCameraPosition` only leaves a request, which the next
 * `onFrame` carries out, while `SetCameraExplicitly` takes effect at once. The stored `CamView`
 * records that the follow view is on; going back to the top view reads it and then clears it.
 */
#include "table/camera_controller.hpp"

#include "engine/render/camera.hpp"
#include "rules/match_flow.hpp"
#include "shared/keys.hpp"
#include "table/camera_rigs.hpp"
#include "table/cue_aiming.hpp"

#include <array>
#include <utility>

namespace snooker {
namespace {

/// By camera position.
constexpr std::array<float, 7> kFieldOfView{40, 45, 45, 50, 50, 45, 45};
constexpr float kPocketNearPlane = 0.3F;
constexpr float kOverheadNearPlane = 32;

}  // namespace

void CameraController::SetCameraExplicitly(bool turnOn, int index) {
    FollowCamera->nearPlane = LastPocketTargetIndex != 0 ? kPocketNearPlane : kOverheadNearPlane;
    // With pocket 3 last aimed at, `kAimedPocket` becomes 3; with no pocket it becomes 0, the
    // overhead position.
    _followCamIndex = index == kAimedPocket ? LastPocketTargetIndex : index;
    placeFollowCamera(_followCamIndex);
    set3DCamera();
    // This has to come after `set3DCamera`, which turns the follow camera on regardless of
    // `turnOn`.
    FollowCamera->setEnabled(turnOn);
    if (_followCamIndex > 0 && !isOn(keys::turn) && !gameDef->IsHotseat()) {
        FoldView->setEnabled(false);
    }
}

void CameraController::ActivateFollowCamera(bool activate) {
    if (activate) {
        set3DCamera();
        return;
    }
    _Follow_T_Ball::isFollow = false;
    if (isOn(keys::CamView) && (!isOn(keys::turn) || gameDef->IsHotseat())) {
        TopViewEnable(true);
        Gestures_Cue::isCueMove = true;
    }
    FollowCamera->setEnabled(false);
    TopView->setEnabled(true);
    store().zero(keys::CamView);
    _isFollowCamActive = false;
    _followCamIndex = kOverhead;
    placeFollowCamera(kOverhead);
}

void CameraController::TopViewEnable(bool isOn) {
    TopView->setEnabled(isOn);
    FoldView->setEnabled(!isOn);
    CueControl->isFoldView = !isOn;
    if (!isOn) Gestures_Cue::isCueMove = true;
}

void CameraController::set3DCamera() {
    FollowCamera->setEnabled(true);
    TopView->setEnabled(false);
    store().set(keys::CamView, 1);
}

void CameraController::ResetCameraOnCuePocket() {
    TopView->setEnabled(true);
    FoldView->setEnabled(false);
    FollowCamera->setEnabled(false);
}

void CameraController::SetCameraPosition(int index) {
    if (index == LastPocketTargetIndex && !_isFollowCamActive) {
        _isFollowCamActive = true;
        _followCamIndex = index;
    }
    ChangedIndex = true;
}

void CameraController::onFrame() {
    // Several requests within one frame end in a single move.
    if (std::exchange(ChangedIndex, false)) RepositionCamera(_followCamIndex);
}

void CameraController::RepositionCamera(int index) {
    placeFollowCamera(index);
    ActivateFollowCamera(true);
}

// The index must be resolved by now: `at` throws for -1 as for any index past the end. A position
// beyond the seven listed fields of view keeps the previous one.
void CameraController::placeFollowCamera(int index) {
    const Object& position = *CamPositions.at(index);
    if (index < std::ssize(kFieldOfView)) FollowCamera->fieldOfView = kFieldOfView[index];
    FollowCamera->object().setPosition(position.position());
    FollowCamera->object().setRotation(position.rotation());
}

}  // namespace snooker
