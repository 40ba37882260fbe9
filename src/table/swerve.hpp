// The swerve: a curved path that is marched out while the player aims, and then followed.
#pragma once

#include "engine/core/layers.hpp"
#include "engine/render/material.hpp"
#include "shared/game.hpp"
#include "shared/spin.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Line;
class Slider;
struct Hit;
}  // namespace engine

namespace snooker {

class _SpinClass;
class CueBall;

/// The side of a bend by its number as a SPIN: none, left or right.
std::optional<SPIN> swerveSide(int index);

/// The preview. Its object faces the shot; it must stand still, deactivated, while the shot runs.
class RayCastLoop : public Component {
public:
    static constexpr int kSteps = 40;

    Ref<CueBall> cball;
    Ref<_SpinClass> spinClass;
    Ref<Object> cueStick;      ///< Where the march starts, and which way.
    Ref<Object> GhostBall;     ///< Put at the end of the path.
    Ref<Object> CueGhostBall;  ///< The line gathers here when the march is cut short.
    Ref<Slider> PowerSlider;
    LayerMask lm;
    float currentBallRadius = 0.455F;
    Material LineMaterial;
    float LineWidth = 9;
    /// Without it, under MPGAMEPLAY, the ghost is left for the scene to place.
    bool alwaysPlacesGhost = false;

    /// Despite its name, the last march ended at an obstacle.
    bool isDetectNothing = false;

    void setCurveDirection(int index);
    void resetSwerve();
    [[nodiscard]] bool DontUseCurv() const { return dontUseCurve; }
    /// Either way, the bend is taken back.
    void setDontUseCurv(bool dontUse);
    /// Takes over a swerve that was set elsewhere: a spin zone's tag and the icon's distance.
    void ReceiveRemoteData(std::string_view zone, float dragThreshold);
    /// Hands the path to the mover.
    void performPathAction();

private:
    void onCreate() override;
    void onStep() override { LocalSwerveControl(); }

    void LocalSwerveControl();
    [[nodiscard]] bool placesGhost() const;
    [[nodiscard]] Vec3 bend(Vec3 dir, float divider) const;
    void stopAt(const Hit& hit, Vec3 dir);
    void draw();

    Ref<Line> line;
    SPIN currentSpin = SPIN::nospin;
    bool dontUseCurve = false;

    std::array<Vec3, kSteps> points{};  ///< Where each step began.
    int DrawingPoints = 0;              ///< The index of the last step.
    Vec3 currentDirection = kForward;   ///< Of the last step.
    Vec3 endPoint = kZero;
};

/// The mover, on the cue ball: carries it along the path, then leaves it to the physics.
class _SpinClass : public Component {
public:
    Ref<CueBall> cueBallClass;
    Ref<RayCastLoop> rcloop;
    Ref<Object> ghostBall;

    /// Without points the path runs straight toward the ghost ball.
    void setArray(std::span<const Vec3> providedPath, Vec3 dir);
    void ShootBall(float tempForce);
    void stopGliding() { isSwerveSoftShot = false; }
    Routine WaitForSoftShotDisable(float tm);
    Routine WaitForPickup();

private:
    void onFrame() override;

    void addMarker(Vec3 point);
    void setMoving();
    void advance();
    void release();
    void glide();
    Routine WaitForTakeShoot(float wtime);
    void ClearAllObjects();

    std::vector<Ref<Object>> path;
    Vec3 shootDirection = kForward;
    float force = 0;
    float speed = 0;
    float percentage = 0;  ///< How much of the path lies behind it, 0..1.
    bool isMove = false;
    bool isSwerveSoftShot = false;  ///< It glides toward the ghost ball.
};

}  // namespace snooker
