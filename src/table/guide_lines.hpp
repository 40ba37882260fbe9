// The components that draw the guide's lines on the cloth.
#pragma once

#include "engine/core/layers.hpp"
#include "engine/render/material.hpp"
#include "shared/game.hpp"

#include <array>
#include <string_view>

namespace engine {
class Line;
class Slider;
}  // namespace engine

namespace snooker {

/// Black, blue, brown, green, pink, red and yellow.
using BallMaterials = std::array<Material, 7>;

/// The width in pixels of a curved guide line on this device, from the one set in the scene.
float curveWidth(float sceneWidth);

/// One straight line, with an optional arrow whose distance shows the power of the shot.
class LineSettings : public Component {
public:
    using Ends = std::array<Vec3, 2>;

    Material LineMaterial;
    BallMaterials AvailiableLineMats;
    BallMaterials AvailiableArrowMats;
    float LineWidth = 9;
    Ref<Object> ArrowCap;
    float DefaultFixedDistance = 0;  ///< To the arrow, for a `PowerVal` of 1.
    /// The corners, in x and z, of the rectangle that line and arrow stay in.
    Vec2 LowerClampVec{0, 0};
    Vec2 UpperClampVec{0, 0};

    float PowerVal = 0;
    float CastAngle = 0;  ///< The arrow draws in as this nears a full-ball aim.

    /// Shows the line. With an arrow, the second point only gives the direction, and is moved to
    /// where the line ends.
    void SetPoints(Ends& points);
    void SetForcedPoints(const Ends& points);
    void SetActive(bool flag);
    void SetMaterial(std::string_view ballName);
    void SetArrowMat(Material material);

private:
    void onCreate() override;
    void onFrame() override;

    [[nodiscard]] Vec3 placeArrow(Vec3 from, Vec3 direction) const;

    Ref<Line> _vectorLine;
    float FixedDistance = 0;
};

/// The line that the target ball will take, in that ball's colour.
class _TargetPrediction : public Component {
public:
    Ref<Object> ghostCircle;  ///< Where it starts.
    BallMaterials AvailiableLineMats;
    float LineWidth = 10;

    bool isEnable = false;
    Vec3 targetVector = kZero;  ///< Where it ends.

    [[nodiscard]] bool isShown() const;
    void SetMaterial(std::string_view ballName);

private:
    void onCreate() override;
    void onFrame() override;

    Ref<Line> line;
};

/// The spin curve: the cue ball's way on from the ghost ball, where the guide puts this object.
class SpinSupport : public Component {
public:
    Ref<Object> point1, point2, point3;  ///< Its start, which it leaves alone, middle and end.
    Ref<Object> cueStick;
    Ref<Slider> PowerSlider;
    LayerMask lm;
    Material LineMaterial;
    float LineWidth = 9;

    /// How far the middle is drawn to the left of the aim.
    void getAngleDeviation(float devAngle) { localAngle = devAngle; }

private:
    void onCreate() override;
    void onFrame() override;
    void placePoints();

    Ref<Line> line;
    float localAngle = 0;
};

}  // namespace snooker
