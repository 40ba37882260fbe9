// A flat shadow that keeps its place right under a ball.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// Goes on an object with a SphereCollider. The named kinds differ in how far down the shadow lies.
class BlobShadow : public Component {
public:
    Template shadowPrefab;
    Ref<Object> ShadowParent;
    Vec3 ShadowPos;  ///< Where the shadow waits for the first physics step.

    void onStart() override;

protected:
    /// The shadow lies `lift` higher than two collider radii under the ball's centre.
    explicit BlobShadow(float lift, float startX = 0.11F)
        : ShadowPos(startX, -0.4102449F, 0), lift_(lift) {}

private:
    void onStep() override;

    float lift_;
    float drop_ = 0;
    Ref<Object> _shadow;
};

// For balls that are scaled by 2.

struct CueBallShadow : BlobShadow {
    CueBallShadow() : BlobShadow(0.04F, 0.2F) {}
};
struct ShadowScript : BlobShadow {
    ShadowScript() : BlobShadow(0.04F) {}
};
struct BallShadow : BlobShadow {
    BallShadow() : BlobShadow(0.027F) {}
};

/// For balls at their own size, whose collider has a radius of 0.5.
struct UnscaledBallShadow : BlobShadow {
    UnscaledBallShadow() : BlobShadow(0.587F) {}
};
struct BallShadowIntro : UnscaledBallShadow {};
struct BallShadowSpin : UnscaledBallShadow {};
struct BallShadowSwerve1 : UnscaledBallShadow {};
struct BallShadowSwerve2 : UnscaledBallShadow {};

}  // namespace snooker
