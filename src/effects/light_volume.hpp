// Volumes of fog or light: a box, a cone hanging from its apex, and a sphere.
#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "shared/game.hpp"

#include <array>
#include <optional>

namespace snooker {

/// Gives its object's MeshRenderer a box round the shape and a copy of `volumetricMaterial`, and
/// keeps both in step with the settings. The object's scale is held at 1.
class LightVolume : public Component {
public:
    Material volumetricMaterial;  ///< Without one the component switches itself off.
    float visibility;             ///< How far one sees into it.
    Color volumeColor = colors::White;
    Texture texture;  ///< Varies the density.
    float textureScale = 1;
    Vec3 textureMovement{0, -0.1F, 0};

    void UpdateVolume();
    void SetupUnitVerts();
    [[nodiscard]] Mesh CreateCube() const;
    void ScaleMesh(Mesh& mesh, Vec3 scaleFactor, Vec3 addVector = kZero) const;
    [[nodiscard]] static Mesh CopyMesh(const Mesh& mesh);

    void onCreate() override;
    void onEnable() override;

protected:
    /// How the unit cube is fitted round the shape.
    struct Fit {
        Vec3 scale;
        Vec3 offset;
        Vec3 extents;  ///< Of the mesh's bounds.
    };

    /// What settles its shape, to notice a change by.
    struct ShapeSettings {
        Vec3 size = kZero;               ///< Compared as a vector, with a tolerance.
        std::array<float, 3> numbers{};  ///< Compared exactly.
    };

    LightVolume(float firstVisibility, float halfUnit)
        : visibility(firstVisibility), halfUnit_(halfUnit) {}

private:
    struct Settings {
        ShapeSettings shape;
        float visibility;
        Vec4 color;
        Texture texture;
        float textureScale;
        Vec3 textureMovement;

        [[nodiscard]] bool isLike(const Settings& other) const;
    };

    [[nodiscard]] virtual ShapeSettings shapeSettings() const = 0;
    [[nodiscard]] virtual Fit fit() const = 0;
    virtual void describeShape(Material& material) const = 0;
    virtual void limitShape() {}

    void onLateFrame() override;
    [[nodiscard]] Settings settings() const;

    float halfUnit_;
    std::array<Vec3, 8> unitVerts{};
    Mesh meshInstance;
    Material materialInstance;
    std::optional<Settings> previous_;
};

class BoxVolume : public LightVolume {
public:
    BoxVolume() : LightVolume(3, 0.5F) {}

    Vec3 boxSize{5, 5, 5};

private:
    [[nodiscard]] ShapeSettings shapeSettings() const override { return {.size = boxSize}; }
    [[nodiscard]] Fit fit() const override { return {boxSize, kZero, boxSize / 2.0F}; }
    void describeShape(Material& material) const override;
};

class ConeVolume : public LightVolume {
public:
    ConeVolume() : LightVolume(3, 0.5F) {}

    float coneHeight = 2;
    float coneAngle = 30;
    float startOffset = 0;  ///< How far under the apex the light begins.

private:
    [[nodiscard]] ShapeSettings shapeSettings() const override {
        return {.numbers = {coneHeight, coneAngle, startOffset}};
    }
    [[nodiscard]] Fit fit() const override;
    void describeShape(Material& material) const override;
    void limitShape() override;
    [[nodiscard]] float baseWidth() const { return std::tan(toRadians(coneAngle)) * coneHeight; }
};

class SphereVolume : public LightVolume {
public:
    SphereVolume() : LightVolume(6, 1) {}

    float radius = 3;

private:
    [[nodiscard]] ShapeSettings shapeSettings() const override { return {.numbers = {radius}}; }
    [[nodiscard]] Fit fit() const override { return {Vec3(radius), kZero, Vec3(radius)}; }
    void describeShape(Material& material) const override;
};

}  // namespace snooker
