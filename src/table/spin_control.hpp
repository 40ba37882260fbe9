// Choosing where the cue meets the ball, by pushing an icon over a picture of the ball's face.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class CueBall;
class GUIManager;

/// Moves the icon by swipes, and tells the cue ball which spin zone lies behind `spinPoint`.
class SpinIconScript : public Component {
public:
    /// Pixels from the icon to the edge on its side, 0 near the middle. The less, the more swerve.
    static inline RunStatic<float> dragThreshold{0};

    Ref<Object> SpinIcon;
    Ref<Object> Left, Right, Top, Bottom;  ///< The edges that it is drawn toward.
    Ref<Object> spinPoint;
    Ref<CueBall> cueball;
    Ref<GUIManager> guiMan;

private:
    void onEnable() override;
    void onDisable() override;
    void onStep() override;

    void readZone();
    void push(Vec2 swipe);
    void getVerticalSpin() { dragThreshold = 0; }
    void getHorizontalSpin();

    Vec2 firstPressPos{0, 0};
};

/// The marker of the spin point, which is its own object.
class SpinDirEventReceiver : public Component {
public:
    float RectWidth = 180;  ///< Pixels round the middle of the screen in which drags count.

    /// Back to the centre of its parent.
    void Reset();
    void OnMouseDrag();
    /// Jumps to the pointer, if that is on a collider just in front of the display.
    void OnSpinBallTouch();
    void ChangePos(Vec3 pos);

private:
    void onStart() override { lastPos = object().position(); }

    Vec3 lastPos = kZero;
};

}  // namespace snooker
