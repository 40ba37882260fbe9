// Switches between the table's cameras: overhead, behind the cue, and behind the aimed pocket.
#pragma once

#include "shared/game.hpp"

#include <vector>

namespace engine {
class Camera;
}

namespace snooker {

class GameDefination;
class Gestures_Cue;

class CameraController : public Component {
public:
    static inline RunStatic<Ref<CameraController>> Instance{nullptr};
    /// The camera position of whichever pocket the guide last pointed at.
    static constexpr int kAimedPocket = -1;

    Ref<Gestures_Cue> CueControl;
    Ref<GameDefination> gameDef;
    Ref<Camera> FollowCamera;
    Ref<Camera> FoldView;
    Ref<Camera> TopView;
    /// Of the follow camera: overhead, then one for each pocket by its number.
    std::vector<Ref<Object>> CamPositions;
    static constexpr int kOverhead = 0;  ///< Among CamPositions.

    int LastPocketTargetIndex = 0;  ///< 0 for no pocket.

    [[nodiscard]] int followCamIndex() const { return _followCamIndex; }

    /// Shows a shot from that camera position.
    void SetCameraExplicitly(bool turnOn, int index);
    /// False goes back to the top view.
    void ActivateFollowCamera(bool activate);
    /// The top view, or else the view from behind the cue. The caller stores `CamView`.
    void TopViewEnable(bool isOn);
    void set3DCamera();
    void ResetCameraOnCuePocket();
    void SetCameraPosition(int index);
    void RepositionCamera(int index);

private:
    void onCreate() override { Instance = this; }
    void onFrame() override;

    void placeFollowCamera(int index);

    int _followCamIndex = kOverhead;
    bool ChangedIndex = false;
    bool _isFollowCamActive = false;
};

}  // namespace snooker
