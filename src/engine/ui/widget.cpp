/*
 * Turns placements into rectangles, from the screen down to the innermost widgets. place() or a
 * parent's Layout hands a widget a slot through occupy(), takeSlot() derives size, pivot and
 * position from it, and placeChildren() passes the new rectangle on. The slot is kept, so
 * rearrange() can fit the widget to its content again without its parent.
 */
#include "engine/ui/widget.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rects.hpp"
#include "engine/ui/ui.hpp"

namespace engine {
namespace {

// The first Widget on the way up sets the room. Objects without one are passed over, and with none
// at all the room is the screen.
Rect roomIn(const Object* parent) {
    for (; parent != nullptr; parent = parent->parent()) {
        if (const auto* widget = parent->find<Widget>()) return widget->localRect();
    }
    return {0, 0, screen().width(), screen().height()};
}

Canvas& makeCanvas(Object& object, int depth) {
    object.add<Widget>().place(at::fill().withPivot({0, 0}));
    auto& canvas = object.add<Canvas>();
    canvas.depth = depth;
    return canvas;
}

}  // namespace

void Widget::place(const Placement& placement) {
    placement_ = placement;
    const Object* parent = object().parent();
    occupy(placement.within(roomIn(parent)));
    if (parent != nullptr && parent->find<Layout>() != nullptr) ui().invalidateLayout();
}

Rect Widget::localRect() const {
    return {-size_.x * pivot_.x, -size_.y * pivot_.y, size_.x, size_.y};
}

Rect Widget::screenRect() const {
    return boxAround(localRect(), [this](Vec2 p) { return Vec2(object().toWorld(Vec3(p, 0))); });
}

Vec2 Widget::toLocal(Vec2 screenPoint) const {
    return Vec2(object().toLocal(Vec3(screenPoint, 0)));
}

void Widget::occupy(Rect slot) {
    slot_ = slot;
    // Children lie in this widget's own space, so a mere move carries them along and only a
    // changed rectangle needs a new pass.
    if (takeSlot()) placeChildren();
}

void Widget::rearrange() {
    // The result is ignored, because the children may have changed while this rectangle did not.
    takeSlot();
    placeChildren();
}

bool Widget::takeSlot() {
    Rect rect = slot_;
    if (const auto* layout = object().find<Layout>(); layout != nullptr && layout->fitsContent) {
        const float length = layout->neededLength(laidOutChildren(), rect.size());
        if (layout->axis == Axis::Horizontal) {
            rect.width = length;
        } else {
            // Keeps the edge at max().y fixed: a slot with y 100 and height 300 that needs 120
            // becomes y 280, height 120.
            rect = {rect.x, rect.max().y - length, rect.width, length};
        }
    }
    const Vec2 home = rect.min() + rect.size() * placement_.pivot;
    if (home != home_) {
        // Swaps only the layout's share of the position: if home goes from 50 to 80 while the game
        // has the object at 57, it ends at 87.
        object().setLocalPosition(object().localPosition() - Vec3(home_, 0) + Vec3(home, 0));
        home_ = home;
    }
    const bool changed = rect.size() != size_ || placement_.pivot != pivot_;
    size_ = rect.size();
    pivot_ = placement_.pivot;
    return changed;
}

void Widget::placeChildren() {
    const auto* layout = object().find<Layout>();
    for (Object* child : object().children()) {
        auto* widget = child->find<Widget>();
        if (widget != nullptr && (layout == nullptr || widget->ignoresLayout)) {
            widget->occupy(widget->placement_.within(localRect()));
        }
    }
    if (layout != nullptr) layout->arrange(laidOutChildren(), localRect());
}

std::vector<Widget*> Widget::laidOutChildren() const {
    std::vector<Widget*> widgets;
    for (Object* child : object().children()) {
        auto* widget = child->isActive() ? child->find<Widget>() : nullptr;
        if (widget != nullptr && !widget->ignoresLayout) widgets.push_back(widget);
    }
    return widgets;
}

Widget& addWidget(Object& parent, std::string name, const Placement& placement) {
    auto& widget = parent.addChild(std::move(name)).add<Widget>();
    widget.place(placement);
    return widget;
}

Canvas& addCanvas(Scene& scene, std::string name, int depth) {
    return makeCanvas(scene.add(std::move(name)), depth);
}

Canvas& addCanvas(Object& parent, std::string name, int depth) {
    return makeCanvas(parent.addChild(std::move(name)), depth);
}

}  // namespace engine
