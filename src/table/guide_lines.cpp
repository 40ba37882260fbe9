/*
 * Draws the straight lines, arrow and curves of the aiming guide. Each component creates its line
 * in `onCreate`, and the other methods use that line without a check, so they must run later.
 * Callers supply end points, power and angles; the frame methods turn these into distances and
 * points. Straight lines are clipped to a rectangle in x and z, and the points of the curves are
 * laid at the height of the cloth lines.
 */
#include "table/guide_lines.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/line.hpp"
#include "engine/ui/slider.hpp"
#include "shared/balls.hpp"
#include "shared/keys.hpp"
#include "table/ball_spots.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr float kUsualWidth = 9;

constexpr float kFullArrowAngle = 20;
constexpr float kArrowLead = 0.4F;
constexpr float kArrowLength = 0.45F;

constexpr int kSpinCurvePoints = 8;
constexpr float kSpinCurveLength = 5;  ///< At full power.
constexpr float kSpinCurveLookAhead = 100;

/// Only one kind of phone takes the scene's width, and scales it by the density of its screen.
float widthOn(Platform phone, float highDensity, float sceneWidth) {
    if (device().platform() != phone) return kUsualWidth;
    return sceneWidth * (device().density() > highDensity ? 2.2F : 1.1F);
}

const Material& materialOf(const BallMaterials& materials, std::string_view ballName) {
    switch (ballNumber(ballName)) {
        case kBlack: return materials[0];
        case kBlue: return materials[1];
        case kBrown: return materials[2];
        case kGreen: return materials[3];
        case kPink: return materials[4];
        case kYellow: return materials[6];
        // Reds share one material, and any other number gets it too.
        default: return materials[5];
    }
}

/// The end of the part of a line that lies short of the rectangle's far sides.
Vec3 cutOff(Vec3 from, Vec3 to, Vec2 lower, Vec2 upper) {
    // The share of the way from `start` to `end` at which one coordinate meets its bound: from 0
    // to 10 with a bound of 4 it is 0.4. An end within the bounds gives 1, and so does a line that
    // does not move on this axis, which would otherwise divide by zero.
    const auto shareWithin = [](float start, float end, float low, float high) {
        const float inside = std::clamp(end, low, high);
        return inside == end || start == end ? 1 : (inside - start) / (end - start);
    };
    // One share for both axes keeps the line's direction; the smaller one stops it at whichever
    // side it meets first.
    return lerp(from, to,
                std::min(shareWithin(from.x, to.x, lower.x, upper.x),
                         shareWithin(from.z, to.z, lower.y, upper.y)));
}

}  // namespace

float curveWidth(float sceneWidth) {
    return widthOn(Platform::IPhone, 163, sceneWidth);
}

void LineSettings::onCreate() {
    _vectorLine = Line::create(object().scene(), object().name + " Line", 2, LineMaterial,
                               widthOn(Platform::Android, 320, LineWidth));
    _vectorLine->active = isOn(keys::ProTournament);
}

void LineSettings::onFrame() {
    // Grows evenly up to 20 degrees on either side and then stays: a `CastAngle` of -10 gives half
    // the default distance, and 45 gives all of it.
    FixedDistance = DefaultFixedDistance * clamp01(std::abs(CastAngle) / kFullArrowAngle);
}

void LineSettings::SetPoints(Ends& points) {
    if (!_vectorLine->active) SetActive(true);
    if (ArrowCap) {
        const Vec3 direction = normalized(points[1] - points[0]);
        // The line stops one arrow length short of the arrow's position, so that it does not run
        // through it. The caller's second point is overwritten with that end.
        points[1] = placeArrow(points[0], direction) - direction * kArrowLength;
    }
    SetForcedPoints(points);
}

Vec3 LineSettings::placeArrow(Vec3 from, Vec3 direction) const {
    // The lead keeps the arrow off the start even when power or angle is zero. With a
    // `FixedDistance` of 10 and a `PowerVal` of 0.5 the tip lies 5.4 away.
    const Vec3 tip = from + direction * (FixedDistance * PowerVal + kArrowLead);
    const Vec2 flat{tip.x, tip.z};
    // How far the tip lies outside the rectangle on each axis, and zero on an axis where it is
    // inside.
    const Vec2 excess = glm::abs(flat - glm::clamp(flat, LowerClampVec, UpperClampVec));
    ArrowCap->setPosition(atHeight(tip, kLineHeight));
    // The arrow must face the start before it is moved, as the forward step below is meant to
    // bring it back by the excess.
    ArrowCap->lookAt(from);
    ArrowCap->translate(kForward * (excess.x + excess.y));
    return ArrowCap->position();
}

void LineSettings::SetForcedPoints(const Ends& points) {
    // Clipping works on a copy, so the caller's points stay as they are.
    const Ends drawn{points[0], cutOff(points[0], points[1], LowerClampVec, UpperClampVec)};
    _vectorLine->setPoints(drawn);
}

void LineSettings::SetActive(bool flag) {
    _vectorLine->active = flag;
    if (ArrowCap) ArrowCap->get<Visual>().setEnabled(false);
}

void LineSettings::SetMaterial(std::string_view ballName) {
    SetArrowMat(materialOf(AvailiableArrowMats, ballName));
    LineMaterial = materialOf(AvailiableLineMats, ballName);
    _vectorLine->material = LineMaterial;
}

void LineSettings::SetArrowMat(Material material) {
    if (ArrowCap) ArrowCap->get<Visual>().material = std::move(material);
}

void _TargetPrediction::onCreate() {
    line = Line::create(object().scene(), "SWCURVx", 3, {}, curveWidth(LineWidth));
    line->continuousTexture = true;
    line->setEnabled(false);
}

bool _TargetPrediction::isShown() const {
    return isEnable && !isOn(keys::ProTournament);
}

void _TargetPrediction::onFrame() {
    line->setEnabled(isShown());
    const Vec3 start = atHeight(ghostCircle->position(), kLineHeight);
    const Vec3 end = atHeight(targetVector, kLineHeight);
    // The middle point lies halfway, so the line is straight although it has three points.
    line->setPoints(std::array{start, lerp(start, end, 0.5F), end});
}

void _TargetPrediction::SetMaterial(std::string_view ballName) {
    line->material = materialOf(AvailiableLineMats, ballName);
}

void SpinSupport::onCreate() {
    line = Line::create(object().scene(), "spincurv", kSpinCurvePoints, LineMaterial,
                        curveWidth(LineWidth));
    line->continuousTexture = true;
    line->setEnabled(false);
}

void SpinSupport::onFrame() {
    // A hidden curve casts no rays, and its points stay where they last were.
    if (!line->isEnabled()) return;
    placePoints();
    line->setSpline(std::array{point1->position(), point2->position(), point3->position()});
}

void SpinSupport::placePoints() {
    const Ray ray{object().position(), object().forward()};
    const auto ahead = rayCast(ray, kSpinCurveLookAhead);
    // With nothing ahead, the middle and end keep their places and the curve is drawn through them
    // again.
    if (!ahead) return;

    const float power = PowerSlider->value();
    const bool isCramped = rayCast(ray, kSpinCurveLength, lm).has_value();
    const bool endsOnCushion = isCramped && ahead->object().tag == tags::kCushion;
    // At a power of 0.5 on an open way, the middle is 0.5 ahead and the end 2.5. A cushion close
    // ahead takes the end to the point that was hit, whatever the power; any other close obstacle
    // fixes the middle at 1 instead.
    const Vec3 middle = ray.at(isCramped && !endsOnCushion ? 1 : power);
    const Vec3 end = endsOnCushion ? ahead->point : ray.at(kSpinCurveLength * power);
    point2->setPosition(atHeight(middle, kLineHeight) + cueStick->right() * localAngle);
    point3->setPosition(atHeight(end, kLineHeight));
}

}  // namespace snooker
