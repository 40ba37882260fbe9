/*
 * Marches a ball-sized cast out from the cue stick in every physics step, to show where a swerving
 * shot would go. The slider's power and the icon's dragThreshold set the step length and the bend,
 * and currentSpin its side. The march stops at the first hit, and the ghost ball and the line are
 * placed from it. Its points, last direction and isDetectNothing stay behind for performPathAction
 * and the mover.
 */
#include "table/swerve.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/line.hpp"
#include "engine/ui/slider.hpp"
#include "shared/keys.hpp"
#include "shared/match_mode.hpp"
#include "table/cue_ball.hpp"
#include "table/guide_lines.hpp"
#include "table/spin_control.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr int kLinePoints = 32;
constexpr float kLongestStep = 2;
constexpr float kLookAhead = 2;
// How far short of a cushion the path ends.
constexpr float kGhostOffCushion = 1.5F;
constexpr float kLineOffCushion = 0.9F;

/// Each step turns the path by about one over this, in radians.
float bendDivider(float distanceToEdge, float power) {
    constexpr float kSoftPower = 0.24F;
    // At distance 0 and power 0.5 this is 40 - 6 = 34, or about 1.7 degrees a step. Distances
    // under 4 pixels all bend alike, and for a power of 0..1 the result stays at 28 or more, so it
    // is never zero.
    return std::max(10 * distanceToEdge, 40.0F) - power * (power > kSoftPower ? 12 : 2);
}

}  // namespace

std::optional<SPIN> swerveSide(int index) {
    if (index < 0 || index > static_cast<int>(SPIN::rightspin)) return std::nullopt;
    return static_cast<SPIN>(index);
}

void RayCastLoop::onCreate() {
    line =
        Line::create(object().scene(), "SWCURV", kLinePoints, LineMaterial, curveWidth(LineWidth));
    line->continuousTexture = true;
}

void RayCastLoop::setCurveDirection(int index) {
    // An index out of range leaves the side as it was.
    currentSpin = swerveSide(index).value_or(currentSpin);
}

void RayCastLoop::resetSwerve() {
    ReceiveRemoteData("noSpin", 0);
    currentSpin = SPIN::nospin;
}

void RayCastLoop::setDontUseCurv(bool dontUse) {
    dontUseCurve = dontUse;
    ReceiveRemoteData("noSpin", 0);
}

void RayCastLoop::ReceiveRemoteData(std::string_view zone, float dragThreshold) {
    SpinIconScript::dragThreshold = dragThreshold;
    cball->GetSpinDirection(zone);
}

void RayCastLoop::performPathAction() {
    // The start of the last step is left out. After a hit in the first step the span is empty, and
    // setArray lays a straight path instead.
    spinClass->setArray(std::span(points).first(DrawingPoints), currentDirection);
}

void RayCastLoop::LocalSwerveControl() {
    const float power = PowerSlider->value();
    const float step = kLongestStep * power;
    const float divider = bendDivider(SpinIconScript::dragThreshold, power);

    Vec3 dir = cueStick->forward();
    endPoint = cueStick->position();
    std::optional<Hit> hit;
    for (int i = 0; i < kSteps && !hit; ++i) {
        // The first step is not bent, so the path leaves along the cue.
        if (i > 0) dir = bend(dir, divider);
        DrawingPoints = i;
        points[i] = endPoint;
        currentDirection = normalized(dir);
        endPoint += currentDirection * step;
        // The cast covers the step itself too, or the path could jump a ball or a cushion.
        hit = sphereCast({points[i], dir}, currentBallRadius, step + kLookAhead, lm);
    }

    isDetectNothing = hit.has_value();
    GhostBall->setRotation(lookRotation(dir));
    if (hit) {
        stopAt(*hit, dir);
    } else if (placesGhost()) {
        GhostBall->setPosition(points.back());
    }
    draw();
}

bool RayCastLoop::placesGhost() const {
    return alwaysPlacesGhost || !isChallengeMatch();
}

Vec3 RayCastLoop::bend(Vec3 dir, float divider) const {
    if (currentSpin == SPIN::nospin) return object().forward();
    // The sideways shares add up on a vector that is not normalised: with a divider of 40, 39
    // bends add 0.975 to a forward part of 1, about 44 degrees in all.
    return dir + object().right() / (currentSpin == SPIN::leftspin ? -divider : divider);
}

void RayCastLoop::stopAt(const Hit& hit, Vec3 dir) {
    const bool isCushion = hit.object().tag == tags::kCushion;
    if (!isCushion && hit.object().tag != tags::kBall) {
        GhostBall->setPosition(hit.point);
    } else if (placesGhost()) {
        GhostBall->setPosition(hit.point - dir * (isCushion ? kGhostOffCushion : 0));
        endPoint = hit.point - dir * (isCushion ? kLineOffCushion : 0);
    }
}

void RayCastLoop::draw() {
    std::array<Vec3, kSteps> spline;
    spline.fill(CueGhostBall->position());
    // After a hit in step 5, slots 0 to 4 come from the march, 5 to 38 stay at CueGhostBall, and
    // the two ends are then overwritten.
    std::copy_n(points.begin(), DrawingPoints, spline.begin());
    spline.front() = cball->object().position();
    spline.back() = endPoint;
    for (Vec3& point : spline) point.y = kLineHeight;
    line->setSpline(spline);
}

}  // namespace snooker
