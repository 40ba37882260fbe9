// The components that move the table's cameras.
#pragma once

#include "shared/game.hpp"

#include <optional>
#include <vector>

namespace snooker {

class GUIManager;

/// The eye view: while it is enabled, swipes slide its camera along a path.
class CameraAnimation : public Component {
public:
    std::vector<Ref<Object>> movePath;
    std::vector<Ref<Object>> lookPath;
    Ref<Object> lookTarget;
    float percentage = 0;  ///< Its place on both paths, 0..1.
    float speed = 0.3F;

    void SlidePercentage(float p) { percentage = p; }

private:
    void onEnable() override { takePlace(); }
    void onFrame() override;
    void takePlace();

    bool isMoved = false;
    Vec2 DeltaPos{0, 0};
};

/// Keeps its camera at a point behind the cue, or turns it after the ball that was struck.
class _CamPosition : public Component {
public:
    static inline RunStatic<bool> CanFollow{false};

    Ref<Object> CamPosition;
    Ref<Object> AimPosition;
    Ref<Object> ShootTarget;
    Ref<GUIManager> GUImgr;

private:
    void onFrame() override;
};

/// On the cue ball: hands the first ball that it touches to a _CamPosition.
class _ShootTargetFollow : public Component {
public:
    Ref<_CamPosition> CamPos;

private:
    void onContact(const Contact& contact) override;
};

/// Turns the follow camera after a ball.
class _Follow_T_Ball : public Component {
public:
    static inline RunStatic<bool> isFollow{false};

    Ref<Object> AimPosition;
    Ref<Object> TopViewTarget;  ///< What it faces from overhead.
    float damping = 0;          ///< The share of the turn that it makes in a second.

private:
    void onStep() override;
};

/// A trigger that hands a ball which enters it to a _Follow_T_Ball.
class _TargetFix : public Component {
public:
    Ref<_Follow_T_Ball> FollowBall;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

/// Drags up and down raise and lower its object.
class _CamPointMax : public Component {
public:
    static inline RunStatic<bool> isTopSide{true};  ///< It may still rise.
    static inline RunStatic<bool> isButtomSide{true};

private:
    void onStep() override;
    void move(bool upward);

    std::optional<Vec2> deltaPosition;  ///< Where the drag began.
};

/// Frames the whole table in an orthographic camera.
class ResizeCamera : public Component {
    void onCreate() override;
};

}  // namespace snooker
