// The service behind the widgets: it lays them out and hands them the player's input.
#pragma once

#include "engine/core/service.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/widget.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GuiPass;
struct Touch;

/// Needs the Screen and the Input, and must outlive the World. A frame calls, in order:
/// dispatchInput() as the World's input step, layOut() after the World's frame, then beginGui(),
/// World::runGui() and endGui().
class Ui : public Service<Ui> {
public:
    Ui();
    ~Ui();

    void dispatchInput();
    /// Does nothing unless something has changed.
    void layOut();
    void beginGui();
    void endGui();

    void invalidateLayout() { laidOutVersion_ = 0; }

    /// Whether a touch there would go to a widget, and so is not meant for the scene behind.
    [[nodiscard]] bool isOverWidget(Vec2 point);
    /// The same for the primary pointer.
    [[nodiscard]] bool isPointerOverWidget();

    /// The field that has the keyboard, or null.
    [[nodiscard]] InputField* focus() const { return focus_.get(); }
    void setFocus(InputField* field);
    /// Whether a field of either kind has the keyboard, so that the window should send text.
    [[nodiscard]] bool wantsText() const;

    /// Whether a finger is down on that widget's controls.
    [[nodiscard]] bool isPressed(const Widget& widget) const;
    /// Whether that finger came down on a control, wherever it has gone since.
    [[nodiscard]] bool holds(int finger) const;
    [[nodiscard]] GuiPass& guiPass() const { return *gui_; }

private:
    /// A finger that came down on a control.
    struct Grip {
        int finger;
        Gesture gesture;
        Ref<Widget> widget;
        Ref<ScrollView> scroller;  ///< Takes the finger over once it drags.
    };

    void press(const Touch& touch);
    void drag(Grip& grip);
    void release(const Grip& grip);
    void turnWheel();

    std::vector<Grip> grips_;
    Ref<InputField> focus_;
    std::unique_ptr<GuiPass> gui_;
    std::uint64_t laidOutVersion_ = 0;
    Vec2 laidOutSize_{0, 0};
};

inline Ui& ui() {
    return Ui::current();
}

}  // namespace engine
