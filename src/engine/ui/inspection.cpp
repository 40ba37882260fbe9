/*
 * Lists what the canvases and the immediate-mode GUI show, and finds points where a touch gets
 * through to a widget. The walk goes down from each canvas, adding an entry for each control,
 * picture and text it finds. Whether a control is usable is tested with controlsAt(), so one that
 * lies under another is told apart from one in the open. Both public functions lay out the UI
 * first, since all of this rests on current rectangles.
 */
#include "engine/ui/inspection.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/gui_pass.hpp"
#include "engine/ui/rects.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widget_tree.hpp"

#include <map>

namespace engine {
namespace {

/// Whether a touch reaches each scroll view: found once, not for each of a long list's rows.
using ReachedViews = std::map<const ScrollView*, bool>;

/// Tries the middle of what is on the screen of it, then points around that.
std::optional<Vec2> touchPoint(const Widget& widget) {
    const Rect rect =
        intersection(widget.screenRect(), {0, 0, screen().width(), screen().height()});
    if (isEmpty(rect)) return std::nullopt;
    // The middle row comes first, and the middle of each row. For a rectangle of 100 by 20 at the
    // origin the tries start with (50, 10), (10, 10), (90, 10) and (50, 2). A widget covered at
    // all nine points gives no point.
    for (const float y : {0.5F, 0.1F, 0.9F}) {
        for (const float x : {0.5F, 0.1F, 0.9F}) {
            const Vec2 point = rect.min() + rect.size() * Vec2{x, y};
            if (controlsAt(point) == &widget) return point;
        }
    }
    return std::nullopt;
}

bool isReachable(const Widget& widget, ReachedViews& views) {
    // The search starts at the parent, so a scroll view is not taken as its own scroller.
    const auto* scroller = nearest<ScrollView>(widget.object().parent());
    if (scroller == nullptr) return touchPoint(widget).has_value();
    // Scrolling brings it into the view, so a touch has only to get that far.
    const auto [view, isNew] = views.try_emplace(scroller);
    if (isNew) {
        // One touch at the view's middle answers for everything inside it. A hit on a row counts
        // too, as the row's nearest scroll view is this one; a dialog in front makes the whole
        // view unreachable.
        const Widget* hit = controlsAt(scroller->widget().screenRect().center());
        view->second = hit != nullptr && nearest<ScrollView>(&hit->object()) == scroller;
    }
    return view->second;
}

// Searches depth first, an object's own texts before its children's. Empty texts, such as those
// with only an icon, are passed over.
std::string firstText(const Object& object) {
    for (const Text* text : runningOn<Text>(object)) {
        if (!text->text.empty()) return text->text;
    }
    for (const Object* child : object.children()) {
        if (std::string text = firstText(*child); !text.empty()) return text;
    }
    return {};
}

void describeControl(const Control& control, ShownWidget& shown, ReachedViews& views) {
    // Appends copies, so a control with several events lists all their handlers in one row, in the
    // order of the calls below.
    const auto bind = [&shown](const Handlers& handlers) {
        shown.handlers.insert(shown.handlers.end(), handlers.list().begin(), handlers.list().end());
    };
    shown.kind = "button";
    shown.usable = control.isUsable() && isReachable(control.widget(), views);
    if (const auto* button = dynamic_cast<const Button*>(&control)) {
        shown.text = firstText(control.object());
        bind(button->onClick);
    } else if (const auto* listener = dynamic_cast<const TouchListener*>(&control)) {
        bind(listener->onPress);
        bind(listener->onDrag);
        bind(listener->onRelease);
    } else if (const auto* slider = dynamic_cast<const Slider*>(&control)) {
        shown.kind = "slider";
        bind(slider->onChange);
    } else if (const auto* field = dynamic_cast<const InputField*>(&control)) {
        shown.kind = "input";
        shown.text = field->text;
        bind(field->onChange);
        bind(field->onEndEdit);
    } else {
        shown.kind = "scroll";
    }
}

void describe(Widget& widget, std::vector<ShownWidget>& list, ReachedViews& views) {
    const Object& object = widget.object();
    // The returned reference holds only until the next add(), which may move the list's storage.
    const auto add = [&](std::string_view kind, std::string text) -> ShownWidget& {
        list.push_back({&widget, object.name, kind, std::move(text), widget.screenRect(), {}});
        return list.back();
    };
    const auto controls = runningOn<Control>(object);
    for (const Control* control : controls) describeControl(*control, add({}, {}), views);
    for (const Image* image : runningOn<Image>(object)) {
        // A picture on the same object as a control is left out, since the control's entry already
        // stands for it. One that waits for its texture shows nothing and is left out as well.
        if (controls.empty() && (image->texture || !image->needsTexture)) add("image", {});
    }
    for (const Text* text : runningOn<Text>(object)) {
        add(text->text.empty() && text->icon != Icon::None ? "image" : "text", text->text);
    }
}

void collect(const Object& object, std::vector<ShownWidget>& list, ReachedViews& views) {
    if (auto* widget = object.find<Widget>()) {
        // Hides the children too. An object without a widget is itself not listed, but its
        // children still are.
        if (widget->opacity <= 0) return;
        describe(*widget, list, views);
    }
    for (const Object* child : object.children()) {
        if (belongsToWalk(*child)) collect(*child, list, views);
    }
}

}  // namespace

std::vector<ShownWidget> shownWidgets() {
    ui().layOut();
    std::vector<ShownWidget> list;
    // Kept for this call only, as a later layout or scroll can change the answers.
    ReachedViews views;
    for (const Canvas* canvas : canvasesInOrder()) collect(canvas->object(), list, views);
    const auto& immediate = ui().guiPass().shown();
    list.insert(list.end(), immediate.begin(), immediate.end());
    return list;
}

std::optional<Vec2> reach(Widget& widget) {
    ui().layOut();
    // Goes from the innermost scroll view outward, since an inner view may itself be scrolled out
    // of sight in an outer one. The result can still be empty if something covers the widget.
    for (auto* scroller = nearest<ScrollView>(widget.object().parent()); scroller != nullptr;
         scroller = nearest<ScrollView>(scroller->object().parent())) {
        scroller->scrollIntoView(widget);
    }
    return touchPoint(widget);
}

}  // namespace engine
