/*
 * Draws a curve through three objects anew in each frame. The swerve line first places its points
 * by a sphere cast, then turns its start by the power, so a turn affects the cast one frame later.
 */
#include "table/curve_lines.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/line.hpp"
#include "engine/ui/slider.hpp"
#include "table/followers.hpp"

#include <array>

namespace snooker {
namespace {

constexpr float kReach = 100;
constexpr float kFullTurn = 20;  ///< Degrees, at full power.

}  // namespace

void ThreePointCurve::onStart() {
    line = Line::create(object().scene(), lineName_, pointCount_, LineMaterial, LineWidth);
    line->continuousTexture = true;
}

void ThreePointCurve::drawTo(const Object& end) {
    line->setSpline(std::array{point1->position(), point2->position(), end.position()});
}

void CurvLineX::onStart() {
    logInfo("curv{}", object().name);
    CurvLine::onStart();
}

void CurvLineX::onFrame() {
    if (!IsSwerve) placePoints();
    NewMethod();
    drawTo(*_Epoint);
}

void CurvLineX::placePoints() {
    const float radius = object().get<SphereCollider>().radius() / 2;
    const auto hit =
        sphereCast({_Spoint->position(), _Spoint->forward()}, radius, kReach, lmStraight);
    // A miss keeps the last points and hit.
    if (!hit) return;
    HitPoint = hit->point;
    point3->setPosition(hit->point);
    const float curveDistance = glm::distance(curvPoint->position(), _Epoint->position());
    // With the end 40 units away, the middle goes 20 ahead of curvPoint.
    point2->setPosition(curvPoint->position() + curvPoint->forward() * (curveDistance / 2));
}

void CurvLineX::NewMethod() {
    if (DontUseCurv) {
        setLocalYaw(*_Spoint, 0);
        // Also removes any sideways offset, keeping y and z.
        _Spoint->setLocalPosition(_Spoint->localPosition() * Vec3(0, 1, 1));
    } else {
        // Half power turns the start by 10 degrees.
        setLocalYaw(*_Spoint, (isTurnRight ? -kFullTurn : kFullTurn) * PowerSlider->value());
    }
}

void CurvLineX::setSwervAmount(int index) {
    if (index > 1) multiplier = PowerSlider->value() / 10;
}

}  // namespace snooker
