// Prototypes of the computer opponent's search for a pot.
#pragma once

#include "engine/core/layers.hpp"
#include "shared/game.hpp"

#include <optional>
#include <vector>

namespace snooker {

/// Finds the first ball, in list order, with a nearly straight and free way into a pocket. It must
/// stand just behind the cue ball, as seen from the world's origin: see `reachesCueBall`.
class _AI_HardMode : public Component {
public:
    static constexpr float kLeastAngle = 135;  ///< 180 is a straight pot.

    std::vector<Ref<Object>> redBalls;
    std::vector<Ref<Object>> ColorBalls;
    LayerMask lm;                          ///< What a ball can meet on its way to a pocket.
    float maxPossibleAngle = kLeastAngle;  ///< After a find, one degree under the pot's angle.

    /// The way to the red that was found, or zero.
    Vec3 getAngleDirection();
    /// The way to the colour that was found, or else the position of the first colour.
    Vec3 getColorBallAngle();

    // Of the last find.
    [[nodiscard]] Vec3 getArrowDirection() const { return arrowDir; }
    [[nodiscard]] Object* TargetBall() const { return targetBall.get(); }
    [[nodiscard]] Object* TargetPoint() const { return targetPoint.get(); }

private:
    void onStart() override;
    std::optional<Vec3> search(const std::vector<Ref<Object>>& balls);
    bool tryPot(Object& ball, Object& pocket);
    [[nodiscard]] bool reachesCueBall(const Object& ball) const;

    std::vector<Ref<Object>> pockets;
    Ref<Object> targetBall;
    Ref<Object> targetPoint;
    Vec3 arrowDir = kZero;
};

/// Draws a line to what a ball would strike from `FocusObj`, going the way that `FocusBall` faces.
class _AI_Target_Fix : public Component {
public:
    Ref<Object> FocusObj;
    Ref<Object> FocusBall;
    LayerMask lm;

private:
    void onFrame() override;
};

class _BallFunctionality : public Component {
public:
    /// The nearest object tagged "ball". When there is none, the one found before, or null.
    Object* FindNerestBall();

private:
    Ref<Object> closest;
};

class _aicontrol : public Component {
public:
    void GetAIMessage() { logInfo("receive..."); }
};

}  // namespace snooker
