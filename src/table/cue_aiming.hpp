// Aiming: drags turn the cue's pivot, with momentum, and the computer turns it by command.
#pragma once

#include "engine/platform/input.hpp"
#include "shared/game.hpp"

namespace engine {
class Camera;
}

namespace snooker {

class Cue;
class GUIManager;

/// The part of the screen, between the side panels, in which drags aim.
Rect aimingArea();
/// The nearest object tagged "ball", or null.
Object* nearestBallTo(Vec3 point);

/// On the cue's pivot, which faces away from the shot.
class Gestures_Cue : public Component {
public:
    static inline RunStatic<bool> IsSpine{true};
    static inline RunStatic<bool> isCueMove{true};   ///< Drags may turn the cue.
    static inline RunStatic<bool> moveCamera{true};  ///< The last touch met no blocking control.
    static inline RunStatic<bool> isSpinOn{false};   ///< The spin panel is open: the cue is frozen.

    Ref<Cue> CueStick;
    Ref<Camera> Cam2d;  ///< Sees the colliders that keep a touch from aiming.
    Ref<GUIManager> GUIMgr;
    // The gain of a drag is the product of these two.
    float orbitScreenToWorldRatio = 1;
    float distWeight = 5;

    bool IsMyTurn = true;     ///< The side at the table aims by touch.
    bool isFoldView = false;  ///< Drags up and down move the camera, and not the cue.
    bool IsControllable = true;

    /// Turns smoothly to that rotation, while no person is aiming.
    void LookAtTarget(Quat toLook);
    void lookAtCloseBall(int ball);
    [[nodiscard]] Object* FindNearRedBall() const;
    /// Turns at once, and stays there.
    void setExplicitRotation(Vec3 rot);
    [[nodiscard]] Quat defineExplicitRotation() const { return object().localRotation(); }
    void setDefineExplicitRotation(Quat rotation) { object().setLocalRotation(rotation); }

    void CueReset() { isCueAnim = true; }
    Routine CueDisable(float dtime);
    Routine CueTimeDisable(float ctime);
    void toTopSide();
    void toButtomSide();

    [[nodiscard]] const MessageTable& messages() const override;

private:
    void onCreate() override;
    void onFrame() override;

    [[nodiscard]] const Touch* aimingTouch() const;
    void lookForBlockingControl();
    void follow(const Touch& touch);
    void coast();
    void turnToTarget();
    void sway();

    Vec2 orbitSpeed{0, 0};  ///< Degrees a frame, from drags sideways and from drags up and down.
    Vec2 startPos{0, 0};
    Vec2 DeltaPos{0, 0};  ///< The drag so far.
    float DragTime = 0;
    bool isVerticalDrag_ = false;
    bool isBlocked_ = false;

    bool isrStart = false;  ///< A turn to `TempRotation` is under way.
    Quat TempRotation = kNoRotation;

    bool isCueAnim = true;  ///< The stick sways back and forth.
    bool isFilp = false;    ///< It is on its way forward.
    float cueTime = 0;
};

}  // namespace snooker
