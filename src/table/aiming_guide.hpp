// The aiming guide: casts along the aim, shows what the shot will do, and leaves the predictions
// that the balls steer by once they are struck.
#pragma once

#include "engine/physics/physics.hpp"
#include "engine/render/material.hpp"
#include "shared/game.hpp"
#include "shared/spin.hpp"

#include <array>

namespace engine {
class Visual;
}

namespace snooker {

class _TargetPrediction;
class CueBall;
class Gestures_Cue;
class LineSettings;
class RayCastLoop;
class SpinSupport;

class RayCastReflection : public Component {
public:
    static inline RunStatic<Ref<RayCastReflection>> Instance{nullptr};
    /// The cut in degrees, negative when the target leaves to the right. At a cushion, the angle
    /// to its normal.
    static inline RunStatic<float> checkAngle{0};

    Ref<CueBall> ballObj;
    Ref<Gestures_Cue> CueControl;
    Ref<Object> cueStick;  ///< The cue's pivot, which faces away from the shot.

    // Where the cast starts and which way it looks: normally, and at the end of a swerve.
    Ref<Object> WhiteBall, noSwervePoint;
    Ref<Object> SwerveRoot, swerveRootPoint;
    Ref<RayCastLoop> rayCastLoop;
    Ref<Object> SwerveGhostBall;

    LayerMask layerMask;            ///< What the cue ball can meet.
    LayerMask tmpLm;                ///< What the target ball can meet.
    LayerMask targetBallLayerMask;  ///< What the target ball is sent toward.
    LayerMask cueGhostLayerMask;    ///< What the cue ball is sent toward after the contact.

    Ref<Object> ghostBall;     ///< The cue ball at its first contact.
    Ref<Object> CueGhostBall;  ///< The cue ball at its second.
    Ref<Visual> GhostCircle;
    Ref<Visual> targetGhostBall;  ///< The aim assist: the target ball at its next obstacle.
    Ref<Object> tutGhostBall;
    std::array<Material, 7> targetGhostBallMaterial;  ///< Yellow to black, then red.
    Ref<Object> point2Ball;                           ///< Marks the end of the rebound.
    Ref<Object> SwerveRayPoint;                       ///< Marks the end of the cue ball's line.

    Ref<LineSettings> _cueBallLineSettings;
    Ref<LineSettings> _ghostBallLineSettings;  ///< The deflection, or the rebound.
    Ref<_TargetPrediction> targetPrediction;
    Ref<SpinSupport> spinClass;

    float RayHight = 1.6F;
    float MaxCushionDistance = 10;
    float CurrentBallRadious = 0.5F;  ///< From the ghost ball to the start of the deflection line.
    float angleDeviation = 1;         ///< How far top and bottom spin bend the spin curve.

    GuideSpin spinIndex = GuideSpin::None;

    // The predictions. They stand still from the moment that the cue is hidden.
    bool isTowards = false;  ///< A stun is aimed, or still holds the shot open.
    bool IsRaycastNotReachable = false;
    Ref<Object> TargetBall;          ///< The ball or cushion that is aimed at.
    float PredictDistance = 10;      ///< The cast's length, which follows the reach.
    float ExtendedPower = 0;         ///< The reach that is left beyond the ghost ball.
    float tengentPrediction = 0;     ///< The length of the target's line; a soft shot's speed.
    Vec3 softTargetPoint = kZero;    ///< The end of the target's line.
    Vec3 targetDestination = kZero;  ///< Where the target's path meets the table's edge.
    Vec3 Dir = kZero;
    Vec3 cueDir = kZero;  ///< In which the cue ball leaves the target.

    [[nodiscard]] bool IsCueEnable() const { return _isCueEnable; }
    void setIsCueEnable(bool shown);
    /// Sets the reach from the power control's value, 0..1.
    void StrengthSlider(float svalue);
    /// Above 1 the guide looks on from the end of the swerve path; otherwise from the cue ball.
    void SwitchSwerveSpin(float x);
    void setDefaultPosition() { isRayCastLoopCalling = false; }
    void ResetVectors();
    void predictionLineRefresh();

    /// Tells the cameras which pocket lies along that ray; they keep their last if none does.
    void GetPocketID(Ray rayForward);
    static Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point);
    static float GetPredictDistance(float mass, float force);

    [[nodiscard]] const MessageTable& messages() const override;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    [[nodiscard]] Vec3 origin() const;
    [[nodiscard]] const Object& aimReference() const;
    [[nodiscard]] Ray prepareCast();
    void chooseCastRadius(Ray ray);

    // Each outcome of the cast gives the end of the cue ball's line.
    Vec3 aimAt(const Hit& hit);
    Vec3 aimAtNothing(Ray ray);
    Vec3 aimAtBall(const Hit& hit);
    Vec3 aimAtCushion(const Hit& hit);
    Vec3 aimAtOther(const Hit& hit);
    void forgetTargetBall();
    [[nodiscard]] Vec3 shortOfGhost() const;
    [[nodiscard]] bool mayStun() const;
    void showAimAssist(bool show);
    void hideLines();

    void RenderBranch(Object& target, Vec3 dir);
    void RenderCueBranch(Vec3 dir, float angle);
    void RenderCushionBranch(const Hit& firstHit);
    void GetPocketID(Vec3 from, Vec3 forwardDir);

    Ref<Visual> cuePredictionLine;  ///< The spin curve.
    std::vector<Ref<Object>> nearestBall;

    bool _isCueEnable = false;
    bool isRayCastLoopCalling = false;  ///< The cast starts at the end of the swerve path.
    bool isSwerveTaken = false;
    float MaxDist = 0;  ///< The reach at half power.
    float CastingDistance = 0;
    float distanceOfTarget = 0;
    float ballRadius = 0.55F;  ///< Of the cast.
    Vec3 spinLookAt = kZero;
};

}  // namespace snooker
