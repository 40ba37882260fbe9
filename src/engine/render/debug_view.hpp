// Lines and marker spheres for the developer's eye. They show only in a scene that has a DebugView.
#pragma once

#include "engine/render/mesh_renderer.hpp"

#include <cstdint>

namespace engine {

// Each shows for the frame in which it is called, and costs nothing without a DebugView.
void debugLine(Vec3 from, Vec3 to, Color color = colors::White);
/// Between two points of the camera's view, from (0, 0) at its bottom left to (1, 1).
void debugViewLine(Vec2 from, Vec2 to, Color color = colors::White);
void gizmoSphere(Vec3 center, float radius, Color color = colors::White);
void gizmoWireSphere(Vec3 center, float radius, Color color = colors::White);

/// Add one to any object of a scene to switch the debug drawing on.
class DebugView : public Visual {
public:
    struct Stroke {
        Vec3 from;
        Vec3 to;
        Color color;
        bool inView = false;  ///< Its ends are view points, with z unused.
    };
    struct Sphere {
        Vec3 center;
        float radius;
        Color color;
        bool solid;
    };
    struct Drawing {
        std::vector<Stroke> strokes;
        std::vector<Sphere> spheres;
    };

    DebugView();

    /// What has been drawn in the present frame, or null when no DebugView is running.
    static Drawing* drawing();

    void onEnable() override;
    void onDisable() override;
    [[nodiscard]] Placed shapeFor(const Camera& camera) override;

private:
    static inline DebugView* running_ = nullptr;

    Drawing drawing_;
    std::int64_t drawingFrame_ = 0;
    Mesh mesh_{MeshData{}};
};

}  // namespace engine
