// Test scripts that carry a ball along a swerve's path.
#pragma once

#include "shared/game.hpp"

#include <vector>

namespace snooker {

/// Draws a path and the swerve switch, and keeps its object on the path while it moves.
class PathExample : public Component {
public:
    std::vector<Ref<Object>> path;
    float percentage = 0;  ///< Of the path, 0..1. It is never reset: the path is run once.
    bool isMove = false;
    bool toggle = false;
    std::string log;  ///< Follows the switch's label.

protected:
    void onGui() override;
    /// Goes on by `rate` paths a second while short of `end`. True in the frame in which it stops.
    bool advance(float rate, float end);
};

/// Space runs the ball along the path and then pushes it along +z. Up and down set speed and force.
class _SwerveExample : public PathExample {
public:
    // Until the shot the path's three handles follow the ball, `centerPoint` and `GhostBall`.
    Ref<Object> TargetStartPoint;
    Ref<Object> TargetCenterPoint;
    Ref<Object> TargetEndpoint;
    Ref<Object> centerPoint;
    Ref<Object> GhostBall;

    float speed = 0.5F;
    float force = 1000;
    bool isTakeShoot = true;

private:
    void onStart() override { logInfo("SWERVE EXAMPLE{}", object().name); }
    void onFrame() override;
    void readKeys();
};

/// Its switch is the stored setting `Swerve`, and arms the run along the path.
class PutOnPathExample : public PathExample {
public:
    void GetShoot();

private:
    void onFrame() override;
    void onGui() override;
};

}  // namespace snooker
