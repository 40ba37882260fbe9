// The close-up of the cue ball, and the markers that ride on it and on the ghost ball.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// On a camera: while it is on, looks at the cue ball from just behind, in the middle of the
/// screen. A touch on the ball moves the contact marker there.
class SpinCamera : public Component {
public:
    Ref<Object> CueHelp;  ///< Faces the shot, and carries the FollowWhiteBall.
    Ref<Object> WhiteBall;
    Vec3 Adjustment{0, 0, -0.45F};  ///< From the ball, along the camera's own axes.

    void ToggleCam() { ActivateSpinCam(!_isActive); }
    void ActivateSpinCam(bool on);

private:
    void onStart() override;
    void onFrame() override;
    void followTouch();

    bool _isActive = false;
    bool isDragging = false;
    Vec3 tempPos = kZero;  ///< Where the touch met the ball.
};

/// The contact marker: sits on the near side of the cue ball, as the spin icon sits on its face.
class FollowWhiteBall : public Component {
public:
    Ref<Object> ball;
    Ref<Object> toAim;       ///< Faces away from the shot.
    Ref<Object> guiCueHelp;  ///< The spin icon.
    float multi = 0.006F;    ///< Units for one of the icon's pixels.
    Vec3 aimPos = kZero;     ///< From the ball's centre, along its own axes.

private:
    void onFrame() override;
};

class FollowGhostBall : public Component {
public:
    Ref<Object> ghostball;

private:
    void onFrame() override { object().setPosition(ghostball->position()); }
};

}  // namespace snooker
