/*
 * Draws debug spheres and lines, and copies positions into fields. The marker types differ only in
 * what they pass to the GizmoMarker constructor.
 */
#include "devtests/debug_markers.hpp"

#include "engine/render/debug_view.hpp"

namespace snooker {

void GizmoMarker::onLateFrame() {
    (form_ == Form::Solid ? gizmoSphere : gizmoWireSphere)(object().position(), radius_, color_);
}

void FindPOS::onFrame() {
    pos = object().position();
    localpos = object().localPosition();
}

void ExampleClass::OnPreeRender() const {
    // The material is only a condition here: without one it logs an error and draws no lines.
    if (!mat) return logError("Please Assign a material on the inspector");
    debugViewLine({1, 0.5F}, {0.5F, 1}, colors::Red);
    debugViewLine({1, 0.5F}, {0.5F, 0}, colors::Red);
    debugViewLine({1, 1}, {0, 0.25F}, colors::Cyan);
    debugViewLine({0.25F, 0.25F}, {0.25F, 0}, colors::Cyan);
}

}  // namespace snooker
