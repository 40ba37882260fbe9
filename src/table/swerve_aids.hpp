// Experiments in showing a swerve, which the match's own swerve does not use.
#pragma once

#include "engine/core/layers.hpp"
#include "shared/game.hpp"
#include "shared/spin.hpp"

#include <optional>
#include <string>

namespace engine {
class Slider;
}

namespace snooker {

/// Holds a ball out to one side of its object, by an amount that swipes build up.
class _LocalPosition : public Component {
public:
    static inline RunStatic<float> SwarveAmt{0};
    static inline RunStatic<bool> isCurveON{false};  ///< Swipes are read.

    Ref<Object> tempLeftBall;
    Ref<Object> StartPoint, EndPoint;  ///< The nearer they are, the faster the amount fades.
    bool isLeftSwerve = false;
    std::string Log;  ///< The last swipe, in words.

    void setLeftSwerve() { isLeftSwerve = true; }
    void setRightSwerve() { isLeftSwerve = false; }
    void ResetSwarve() { SwarveAmt = 0; }

private:
    void onStep() override;
    void onFrame() override;
    void readSwipe(float angle);
    void noteSwipe(const char* direction, bool isLeft);

    std::optional<Vec2> deltaPosition;  ///< Where the swipe began.
};

/// Shifts its object aside by the swerve amount and turns it back inward. Keys: L, R and K.
class Swervemanager : public Component {
public:
    void setLeftSwerve() { side_ = -1; }
    void setRightSwerve() { side_ = 1; }
    void IncreaseSwerve();
    void ResetPosition();

private:
    void onFrame() override;
    void shift(float rate);

    float side_ = 0;  ///< -1 left, 1 right, 0 none.
};

/// Finds the middle of a swerve ahead of its object, and turns both by side and power.
class SWController : public Component {
public:
    Ref<Object> CenterPoint;
    Ref<Object> CenterCurvePoint;
    Ref<Slider> PowerSlider;
    LayerMask lm;
    LayerMask lmTarget;       ///< Looked for nearby first.
    float bandingPower = 16;  ///< Degrees at full power.
    bool IsSwerve = false;
    bool DontUseCurv = false;

    /// A SPIN: none, left or right.
    void setCurveDirection(int index);
    void NewMethod();

private:
    void onStart() override { logInfo("{}", object().name); }
    void onFrame() override;

    SPIN currentSpin = SPIN::nospin;
    bool shortDistance = false;  ///< The last thing found was a near target.
    Ray ray;
    Vec3 nearPoint_ = kZero;
    float nearDistance = 0;
};

/// Puts a ghost ball just past whatever lies ahead of its object, which has a SphereCollider.
class SWTargetBallController : public Component {
public:
    Ref<Object> ghostball;
    LayerMask lm;

private:
    void onFrame() override;
};

}  // namespace snooker
