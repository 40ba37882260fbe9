/*
 * Collects the lines and spheres asked for during a frame and turns them into one vertex-tinted
 * mesh when a camera asks for its shape. The free functions push into the lists of the DebugView
 * enabled last, and drop the request when none is running. The mesh is built again for each
 * camera, because the ribbons are laid out against the camera they are seen from.
 */
#include "engine/render/debug_view.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line.hpp"
#include "engine/render/mesh_shapes.hpp"

namespace engine {
namespace {

constexpr float kStrokeWidth = 2;  // Logical pixels.

void add(DebugView::Stroke stroke) {
    if (auto* drawing = DebugView::drawing()) drawing->strokes.push_back(stroke);
}

void add(DebugView::Sphere sphere) {
    if (auto* drawing = DebugView::drawing()) drawing->spheres.push_back(sphere);
}

MeshData meshOf(const DebugView::Stroke& stroke, const Camera& camera) {
    const auto inWorld = [&](Vec3 end) {
        if (!stroke.inView) return end;
        const Vec2 point = camera.viewport.min() + Vec2(end) * camera.viewport.size();
        // With a viewport from (0.5, 0) of size (0.5, 1), the end (0.5, 0.5) becomes (0.75, 0.5)
        // of the whole screen. The depth must lie beyond the near plane, or the stroke would be
        // clipped.
        return camera.screenToWorld({point * screen().size(), camera.nearPlane * 4});
    };
    const Vec3 ends[] = {inWorld(stroke.from), inWorld(stroke.to)};
    MeshData mesh;
    appendRibbon(mesh, ends, kStrokeWidth, camera);
    return mesh.tint(stroke.color);
}

MeshData meshOf(const DebugView::Sphere& sphere, const Camera& camera) {
    constexpr int kSegments = 24;
    if (sphere.solid) {
        return shapes::sphere(sphere.radius, kSegments).move(sphere.center).tint(sphere.color);
    }
    MeshData mesh;
    for (const auto& [axis, start] : {std::pair{kUp, kRight}, {kRight, kUp}, {kForward, kUp}}) {
        std::vector<Vec3> circle;
        // Runs to kSegments inclusive: the 25th point, at 360 degrees, repeats the first and
        // closes the ring.
        for (float i = 0; i <= kSegments; ++i) {
            const Vec3 outward = angleAxis(i * 360 / kSegments, axis) * start;
            circle.push_back(sphere.center + outward * sphere.radius);
        }
        appendRibbon(mesh, circle, kStrokeWidth, camera);
    }
    return mesh.tint(sphere.color);
}

}  // namespace

void debugLine(Vec3 from, Vec3 to, Color color) {
    add(DebugView::Stroke{from, to, color});
}

void debugViewLine(Vec2 from, Vec2 to, Color color) {
    add(DebugView::Stroke{{from, 0}, {to, 0}, color, true});
}

void gizmoSphere(Vec3 center, float radius, Color color) {
    add(DebugView::Sphere{center, radius, color, true});
}

void gizmoWireSphere(Vec3 center, float radius, Color color) {
    add(DebugView::Sphere{center, radius, color, false});
}

DebugView::DebugView() {
    constexpr int kOverEverything = 1000;
    material = Material::unlit(colors::White);
    material.modes().queue = kOverEverything;
    material.modes().testsDepth = false;
}

DebugView::Drawing* DebugView::drawing() {
    if (running_ == nullptr) return nullptr;
    // The first access in a new frame empties the lists, even when it comes from shapeFor(), so
    // old strokes do not linger.
    if (running_->drawingFrame_ != gameClock().frame()) {
        running_->drawingFrame_ = gameClock().frame();
        running_->drawing_ = {};
    }
    return &running_->drawing_;
}

void DebugView::onEnable() {
    Visual::onEnable();
    running_ = this;
}

void DebugView::onDisable() {
    Visual::onDisable();
    if (running_ == this) running_ = nullptr;
}

Visual::Placed DebugView::shapeFor(const Camera& camera) {
    // Of several enabled views only the running one draws; past this line drawing() cannot be
    // null.
    if (running_ != this) return {};
    MeshData mesh;
    for (const Sphere& sphere : drawing()->spheres) mesh.append(meshOf(sphere, camera));
    for (const Stroke& stroke : drawing()->strokes) mesh.append(meshOf(stroke, camera));
    mesh_.setData(std::move(mesh));
    return {mesh_};
}

}  // namespace engine
