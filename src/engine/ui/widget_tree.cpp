/*
 * Finds what lies under a point by going through the trees in the reverse of drawing order, so the
 * first hit is the topmost. widgetAt() searches the canvases from front to back and topmostIn()
 * searches one tree; controlsAt() then climbs from the hit to the nearest running control.
 */
#include "engine/ui/widget_tree.hpp"

namespace engine {
namespace {

Widget* topmostIn(const Object& object, Vec2 point) {
    auto* widget = object.find<Widget>();
    const bool isInside = widget != nullptr && widget->localRect().contains(widget->toLocal(point));
    // Unless the widget clips, a point outside it can still hit a child that reaches beyond its
    // edges.
    if (widget != nullptr && (widget->opacity <= 0 || (widget->clipsChildren && !isInside))) {
        return nullptr;
    }
    for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
        if (!belongsToWalk(**child)) continue;
        if (Widget* hit = topmostIn(**child, point)) return hit;
    }
    const bool takesIt = isInside && (widget->blocksTouches || !runningOn<Control>(object).empty());
    return takesIt ? widget : nullptr;
}

}  // namespace

std::vector<Canvas*> canvasesInOrder() {
    std::vector<Canvas*> canvases = Canvas::all();
    std::ranges::stable_sort(canvases, {}, &Canvas::depth);
    return canvases;
}

bool belongsToWalk(const Object& child) {
    return child.isActive() && child.find<Canvas>() == nullptr;
}

Widget* widgetAt(Vec2 point) {
    std::vector<Canvas*> canvases = canvasesInOrder();
    std::ranges::reverse(canvases);
    for (const Canvas* canvas : canvases) {
        if (Widget* hit = topmostIn(canvas->object(), point)) return hit;
        // A modal canvas ends the search even where nothing on it was hit; its own widget then
        // stands for the hit.
        if (canvas->isModal) return canvas->object().find<Widget>();
    }
    return nullptr;
}

Widget* controlsAt(Vec2 point) {
    const Widget* hit = widgetAt(point);
    if (hit == nullptr || nearest<Canvas>(&hit->object())->isDeaf) return nullptr;
    const Control* control = nearest<Control>(&hit->object());
    return control != nullptr ? control->object().find<Widget>() : nullptr;
}

}  // namespace engine
