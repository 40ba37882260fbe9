// Marker spheres, and other small aids to drop into a scene.
#pragma once

#include "engine/render/material.hpp"
#include "shared/game.hpp"

namespace snooker {

/// A debug sphere at its object's position.
class GizmoMarker : public Component {
protected:
    enum class Form { Wire, Solid };
    static constexpr float kPointRadius = 0.25F;

    GizmoMarker(Color color, Form form, float radius = kPointRadius)
        : color_(color), form_(form), radius_(radius) {}

private:
    void onLateFrame() override;

    Color color_;
    Form form_;
    float radius_;
};

struct LookPoint : GizmoMarker {
    LookPoint() : GizmoMarker(colors::Cyan, Form::Wire) {}
};
struct LookTarget : GizmoMarker {
    LookTarget() : GizmoMarker(colors::Cyan, Form::Solid) {}
};
struct MovePoint : GizmoMarker {
    MovePoint() : GizmoMarker(colors::Magenta, Form::Wire) {}
};
struct Gizmo : GizmoMarker {
    Gizmo() : GizmoMarker(colors::White, Form::Wire, 1) {}
};

/// Keeps its object's position where it can be inspected.
class FindPOS : public Component {
public:
    Vec3 pos = kZero;
    Vec3 localpos = kZero;

private:
    void onStart() override { onFrame(); }
    void onFrame() override;
};

/// Greets whatever enters its trigger.
class Controlrendrer : public Component {
    void onTriggerEnter(Collider& /*other*/) override { logInfo("hi"); }
};

class ExampleClass : public Component {
public:
    Material mat;

    /// Draws four lines over the view, for this frame.
    void OnPreeRender() const;
};

// These only mark an object.
class _SpinDefine : public Component {};
class _VisiblityController : public Component {};
class _spinSupport : public Component {};
class EndcapTest : public Component {};
class CheckCollision : public Component {};
class LightRender : public Component {};

}  // namespace snooker
