// Three other ways to place a ghost ball, and a marker that follows one.
#pragma once

#include "engine/core/layers.hpp"
#include "shared/game.hpp"

namespace snooker {

/// Puts the ghost ball against the first thing along the aim, as the guide does.
class _Get_Rotation : public Component {
public:
    Ref<Object> goTransform;  ///< Where the cast starts.
    Ref<Object> ball;         ///< Faces the way of the cast.
    Ref<Object> ghostBall;
    Ref<Object> targetGhostBall;  ///< Taken out of sight unless a ball is aimed at.
    LayerMask layerMask;

    Ref<Object> _targetBall;
    Vec3 newDirection = kZero;  ///< In which that ball would leave.

private:
    void onFrame() override;
};

/// Casts the way that the nearest ball faces, and puts its object just beyond the hit.
class _GhostBallReflaction : public Component {
public:
    Ref<Object> FinalTarget;
    Ref<Object> root;  ///< Where the cast starts.
    LayerMask LM;

    [[nodiscard]] Object* FindNerestBall() const;

private:
    void onFrame() override;
};

/// Puts the ghost ball along the aim, where it would just graze the ball that is found.
class BilliardGhost : public Component {
public:
    Ref<Object> ball;
    Ref<Object> ghostBall;
    float ballRadius = 0.5F;
    LayerMask layerMask;

    /// False if the ray finds nothing.
    bool Aim(Ray ray);

private:
    void onStart() override;
    void onFrame() override;
};

/// Keeps a ring on the cloth under its object, and the object level.
class _GhostWhiteCircle : public Component {
public:
    Ref<Object> Circle;

private:
    void onFrame() override;
};

}  // namespace snooker
