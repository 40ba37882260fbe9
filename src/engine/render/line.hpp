// Lines in the world that keep their width on the screen.
#pragma once

#include "engine/render/mesh_renderer.hpp"

#include <span>
#include <string_view>

namespace engine {

class Scene;

/// A polyline through world points, with welded joins. It shows in every camera, while it is
/// `active` and also enabled. Its texture's u runs along it and v across it.
class Line : public Visual {
public:
    /// Makes a line of `pointCount` points, all at the origin, on a new object named "Vector " +
    /// `name`.
    static Line& create(Scene& scene, std::string_view name, int pointCount, Material material,
                        float width);

    float width = 1;  ///< Logical pixels.
    bool active = true;
    /// The texture runs once along the whole line, and not once along each segment.
    bool continuousTexture = false;

    void setPoints(std::span<const Vec3> points);
    /// Spreads its points, as many as it has, along the spline through `controlPoints`.
    void setSpline(std::span<const Vec3> controlPoints);
    [[nodiscard]] const std::vector<Vec3>& points() const;

    [[nodiscard]] Placed shapeFor(const Camera& camera) override;

private:
    mutable std::vector<Vec3> points_;
    /// A spline is set at every physics step, so its points are worked out only when asked for.
    mutable std::vector<Vec3> pendingSpline_;
    Mesh ribbon_{MeshData{}};
};

/// Appends a strip of that width in logical pixels which faces the camera.
void appendRibbon(MeshData& mesh, std::span<const Vec3> points, float width, const Camera& camera,
                  bool continuousTexture = true);

}  // namespace engine
