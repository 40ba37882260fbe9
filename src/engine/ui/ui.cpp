/*
 * Lays out the widgets when the world's structure or the screen's size has changed, and hands them
 * touches and the wheel. A touch that begins on a control makes a Grip, under which later touches
 * of that finger are found; they pass through drag(), and the last one through release(). A drag
 * may hand the grip from its control to the scroll view around it. The focused field loses the
 * keyboard when a press lands elsewhere or its editing ends.
 */
#include "engine/ui/ui.hpp"

#include "engine/core/guarded.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/gui_pass.hpp"
#include "engine/ui/widget_tree.hpp"

namespace engine {
namespace {

/// How far a finger moves along a scroll view before it scrolls and is no tap any more.
constexpr float kDragPixels = 10;

template <class Call>
void tellControls(const Ref<Widget>& widget, Call call) {
    if (!widget) return;
    for (Control* control : runningOn<Control>(widget->object())) {
        // Asked anew for each control, since the call to an earlier one may have changed the
        // answer.
        if (control->isUsable()) guarded(*control, [&] { call(*control); });
    }
}

ScrollView* scrollerAround(const Widget& widget) {
    const auto controls = runningOn<Control>(widget.object());
    // A control that keeps drags gets no scroller, so drag() never takes the finger from it.
    if (std::ranges::any_of(controls, &Control::keepsDrags)) return nullptr;
    // The search starts at the parent, so a scroll view is not handed its own finger.
    auto* scroller = nearest<ScrollView>(widget.object().parent());
    return scroller != nullptr && scroller->isUsable() && scroller->range() > 0 ? scroller
                                                                                : nullptr;
}

}  // namespace

Ui::Ui() : gui_(std::make_unique<GuiPass>()) {}
Ui::~Ui() = default;

void Ui::dispatchInput() {
    // Touches must be tested against where the widgets are now.
    layOut();
    for (const Touch& touch : input().touches()) {
        if (touch.phase == TouchPhase::Began) {
            press(touch);
            continue;
        }
        const auto grip = std::ranges::find(grips_, touch.finger, &Grip::finger);
        // This finger came down on no control, and is ignored until it begins again.
        if (grip == grips_.end()) continue;
        // Must come before the position is overwritten: from x = 100 to 104 the delta is 4.
        grip->gesture.delta = touch.position - grip->gesture.position;
        grip->gesture.position = touch.position;
        if (grip->gesture.delta != Vec2(0)) drag(*grip);
        if (touch.phase == TouchPhase::Ended) {
            // The grip is copied and removed first, so holds() and isPressed() no longer count
            // this finger while the controls hear of its release.
            const Grip ended = *grip;
            grips_.erase(grip);
            release(ended);
        }
    }
    if (input().wheel() != 0) turnWheel();
    if (focus_ && !(focus_->isUsable() && focus_->edit())) setFocus(nullptr);
}

void Ui::layOut() {
    if (laidOutVersion_ == world().structureVersion() && laidOutSize_ == screen().size()) return;
    for (const Canvas* canvas : Canvas::all()) {
        if (auto* widget = canvas->object().find<Widget>()) widget->place(widget->placement());
    }
    for (const Layout* layout : Layout::all()) {
        if (auto* widget = layout->object().find<Widget>()) widget->rearrange();
    }
    // Noted after both passes, so a change of version that they cause themselves does not bring
    // another layout.
    laidOutVersion_ = world().structureVersion();
    laidOutSize_ = screen().size();
}

void Ui::beginGui() {
    gui_->begin();
}
void Ui::endGui() {
    gui_->end();
}

bool Ui::isOverWidget(Vec2 point) {
    layOut();
    return gui_->hasControlAt(point) || widgetAt(point) != nullptr;
}

bool Ui::isPointerOverWidget() {
    return isOverWidget(input().pointerPosition());
}

void Ui::setFocus(InputField* field) {
    InputField* former = focus_.get();
    // Changed before the former field is told, so focus() is already right in onEndEdit(), and a
    // focus set from there is not overwritten.
    focus_ = field;
    if (former != nullptr && former != field) former->onEndEdit();
}

bool Ui::wantsText() const {
    return focus_ || gui_->wantsText();
}

// Turns false when the finger slides off the widget and true again when it comes back, though the
// grip stays.
bool Ui::isPressed(const Widget& widget) const {
    return std::ranges::any_of(grips_, [&](const Grip& grip) {
        return grip.widget.get() == &widget &&
               widget.localRect().contains(widget.toLocal(grip.gesture.position));
    });
}

bool Ui::holds(int finger) const {
    return std::ranges::find(grips_, finger, &Grip::finger) != grips_.end();
}

void Ui::press(const Touch& touch) {
    // Lookups take the first grip with a finger's number, so there may be only one.
    std::erase_if(grips_, [&](const Grip& grip) { return grip.finger == touch.finger; });
    // The immediate-mode GUI comes first: a touch on it reaches no widget, and takes the focus
    // from a field.
    Widget* widget = gui_->hasControlAt(touch.position) ? nullptr : controlsAt(touch.position);
    if (focus_ && &focus_->widget() != widget) setFocus(nullptr);
    if (widget == nullptr) return;

    const Gesture gesture{.start = touch.position, .position = touch.position};
    ScrollView* scroller = scrollerAround(*widget);
    if (scroller != nullptr) scroller->setOffset(scroller->offset());  // Ends a glide.
    // Added before the controls are told, so that isPressed() already counts the finger in
    // onTouchDown().
    grips_.push_back({touch.finger, gesture, widget, scroller});
    tellControls(widget, [&](Control& control) { control.onTouchDown(gesture); });
}

void Ui::drag(Grip& grip) {
    Gesture& gesture = grip.gesture;
    const Vec2 travel = gesture.position - gesture.start;
    if (grip.scroller && std::abs(grip.scroller->along(travel)) > kDragPixels) {
        // The control is let go without a tap, as the finger now scrolls.
        tellControls(grip.widget, [&](Control& control) { control.onTouchUp(gesture, false); });
        grip.widget = grip.scroller->widget();
        // Makes the handover happen once per grip.
        grip.scroller = nullptr;
        // The scroll view gets the whole way since the press, so it catches up with what was held
        // back below the threshold.
        gesture.delta = travel;
        tellControls(grip.widget, [&](Control& control) { control.onTouchDown(gesture); });
    }
    tellControls(grip.widget, [&](Control& control) { control.onTouchMove(gesture); });
}

void Ui::release(const Grip& grip) {
    // A tap needs the finger to come up over the widget that holds the grip.
    const bool isTap = controlsAt(grip.gesture.position) == grip.widget.get();
    tellControls(grip.widget, [&](Control& control) { control.onTouchUp(grip.gesture, isTap); });
}

void Ui::turnWheel() {
    const Widget* hit = widgetAt(input().pointerPosition());
    auto* scroller = hit != nullptr ? nearest<ScrollView>(&hit->object()) : nullptr;
    if (scroller != nullptr && scroller->isUsable()) scroller->turnWheel(input().wheel());
}

}  // namespace engine
