// Walking the trees of widgets: what is shown, in which order, and what lies under a point.
#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/widget.hpp"

#include <vector>

namespace engine {

/// The running canvases from back to front.
std::vector<Canvas*> canvasesInOrder();

/// Whether a walk of its parent's canvas goes into this child. A nested canvas has its own turn.
bool belongsToWalk(const Object& child);

/// The running components of that type on an object.
template <class T>
std::vector<T*> runningOn(const Object& object) {
    std::vector<T*> found;
    for (const auto& component : object.components()) {
        auto* match = component->isRunning() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (match != nullptr) found.push_back(match);
    }
    return found;
}

/// The nearest running component of that type on this object or above it, or null.
template <class T>
T* nearest(const Object* object) {
    for (; object != nullptr; object = object->parent()) {
        if (const auto found = runningOn<T>(*object); !found.empty()) return found.front();
    }
    return nullptr;
}

/// The topmost widget that takes or blocks a touch at that point, or null.
Widget* widgetAt(Vec2 point);
/// The widget whose controls get a touch at that point, or null.
Widget* controlsAt(Vec2 point);

}  // namespace engine
