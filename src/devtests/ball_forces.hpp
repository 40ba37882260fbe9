// Test scripts that push and spin the body of the ball they sit on, and one that watches it.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// U pushes the ball along an arrow. It is caught as it leaves a trigger tagged "D".
class _BALLFORCE : public Component {
public:
    Ref<Object> directionArrow;

    void onTriggerExit(Collider& other) override;

private:
    void onFrame() override;
};

/// A press pushes the ball along the cue.
class _WhiteBall_demo : public Component {
public:
    Ref<Object> stickPos;
    Ref<Object> targetObj;  ///< The object named "GhostBall".

private:
    void onStart() override { targetObj = findObject("GhostBall"); }
    void onFrame() override;
};

/// W, A, S and D spin the ball about its own axes.
class _DemoSpin : public Component {
    void onFrame() override;
};

/// Logs the stages of the ball's first run.
class _BallVelocityMonitor : public Component {
public:
    enum class BallStates { starting, rolling, slowing, sleeping };

    BallStates myState = BallStates::starting;

private:
    void onStep() override;
    void enter(BallStates state, std::string_view name);
};

/// Sliders for a swerve's side and force, and the torque that goes with them.
class _Ptest : public Component {
public:
    /// Striking an object with this tag ends the side torque.
    static constexpr std::string_view kDeadBallTag = "deadball";

    bool isSpin = false;
    bool isLeft = false;
    bool isRight = false;
    // The torque.
    float X = 0;
    float Y = 0;
    float Z = 0;

    float vSliderValue = 50;  ///< From 100, full left, to 0.
    float posSlidery = 35;
    float force = 0;
    float ypos = 0;
    std::string log;

    void onContact(const Contact& contact) override;

private:
    void onFrame() override;
    void onGui() override;
    void readDirection();
};

}  // namespace snooker
