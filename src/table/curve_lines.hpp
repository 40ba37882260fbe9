// Curves through three objects, drawn anew in every frame.
#pragma once

#include "engine/core/layers.hpp"
#include "engine/render/material.hpp"
#include "shared/game.hpp"

#include <optional>
#include <string_view>

namespace engine {
class Line;
class Slider;
}  // namespace engine

namespace snooker {

class ThreePointCurve : public Component {
public:
    Ref<Object> point1, point2, point3;
    Material LineMaterial;
    float LineWidth = 9;

protected:
    ThreePointCurve(std::string_view lineName, int pointCount)
        : lineName_(lineName), pointCount_(pointCount) {}

    void onStart() override;
    void drawTo(const Object& end);

private:
    void onFrame() override { drawTo(*point3); }

    std::string_view lineName_;
    int pointCount_;
    Ref<Line> line;
};

class CurvLine : public ThreePointCurve {
public:
    CurvLine() : ThreePointCurve("curv", 16) {}
};

class SW_VisualLine : public ThreePointCurve {
public:
    SW_VisualLine() : ThreePointCurve("SWCURV", 32) {}
};

/// A swerve line: its start is turned aside by the power, and its middle is put out along
/// `curvPoint`. Its object has a SphereCollider.
class CurvLineX : public CurvLine {
public:
    Ref<Object> _Spoint;  ///< Turned aside; the cast that moves `point3` goes from here.
    Ref<Object> _Epoint;  ///< Where the line ends.
    Ref<Object> curvPoint;
    Ref<Slider> PowerSlider;
    LayerMask lmStraight;

    bool IsSwerve = false;  ///< The points are held where they are.
    bool DontUseCurv = false;
    float multiplier = 0;

    /// What the cast last found.
    [[nodiscard]] std::optional<Vec3> getHitPoint() const { return HitPoint; }
    void setCurveDirection(int index) { isTurnRight = index > 0; }
    void setSwervAmount(int index);
    void NewMethod();

private:
    void onStart() override;
    void onFrame() override;
    void placePoints();

    bool isTurnRight = false;
    std::optional<Vec3> HitPoint;
};

}  // namespace snooker
