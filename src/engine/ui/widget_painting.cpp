/*
 * Draws the canvases from back to front by going down their objects, parents before children. A
 * Wash carries opacity, gain, zoom, shift and clip along; each paint() works on its own copy, so a
 * widget's changes reach its descendants but not its siblings. The state of its control is applied
 * first, then its components are drawn, then its children, and a scroll bar last, on top of them.
 */
#include "engine/ui/widget_painting.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/platform/input.hpp"
#include "engine/ui/pen.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widget_tree.hpp"

namespace engine {
namespace {

constexpr float kDisabledOpacity = 0.85F;
constexpr float kDisabledGain = 0.5F;
constexpr float kHoverLift = 0.05F;
constexpr float kPressedGain = 0.82F;
constexpr float kPressedZoom = 0.975F;
constexpr float kPlaceholderOpacity = 0.4F;
constexpr float kChosenOpacity = 0.25F;  ///< Behind a field's text while all of it is chosen.
constexpr int kBlinkFrames = 32;
constexpr float kBarWidth = 4;
constexpr float kLeastBarLength = 32;

class WidgetWalk {
public:
    WidgetWalk(DrawList& list, Fonts& fonts)
        : list_(list), fonts_(fonts), hovered_(controlsAt(input().pointerPosition())) {}

    void paint(const Object& object, Wash wash) {
        const auto* widget = object.find<Widget>();
        // An object without a Widget draws nothing itself but lets the walk through with the wash
        // unchanged.
        if (widget == nullptr) return paintChildren(object, wash);
        wash.opacity *= std::min(widget->opacity, 1.0F);
        if (wash.opacity <= 0) return;
        showState(*widget, wash);

        const Pen pen(list_, object, wash);
        const Rect rect = widget->localRect();
        for (const auto& component : object.components()) {
            if (component->isRunning()) paintComponent(*component, pen, rect, wash);
        }
        // Set after the widget's own components, so these are not cut at its edges. The
        // intersection keeps a nested clip from reaching beyond an outer one.
        if (widget->clipsChildren) wash.clip = intersection(wash.clip, pen.pixelsOf(rect));
        paintChildren(object, wash);
        if (const auto* scroller = object.find<ScrollView>()) paintBar(*scroller, pen, rect);
    }

private:
    void paintChildren(const Object& object, const Wash& wash) {
        for (const Object* child : object.children()) {
            if (belongsToWalk(*child)) paint(*child, wash);
        }
    }

    void showState(const Widget& widget, Wash& wash) const {
        const auto* control = widget.object().find<Control>();
        const auto* button = dynamic_cast<const Button*>(control);
        if (control == nullptr || !control->isRunning()) return;
        // A button that hides its state does not even look disabled. Controls other than buttons
        // show only the disabled look.
        if (button != nullptr && !button->showsState) return;
        if (!control->interactable) {
            wash.opacity *= kDisabledOpacity;
            wash.gain *= kDisabledGain;
        } else if (button != nullptr && ui().isPressed(widget)) {
            wash.gain *= kPressedGain;
            // Keeps the centre in place while the zoom shrinks, and must read the old zoom: with
            // centre 400, zoom 2 and shift 0, shift becomes 20 and zoom 1.95, and 20 + 1.95 * 400
            // is still 800.
            wash.shift += widget.screenRect().center() * wash.zoom * (1 - kPressedZoom);
            wash.zoom *= kPressedZoom;
        } else if (button != nullptr && hovered_ == &widget && !input().pointer().held) {
            wash.lift += kHoverLift;
        }
    }

    void paintComponent(const Component& component, const Pen& pen, Rect rect, const Wash& wash) {
        if (const auto* image = dynamic_cast<const Image*>(&component)) {
            pen.draw(*image, rect);
        } else if (const auto* text = dynamic_cast<const Text*>(&component)) {
            // Spares the typesetting of text outside the clip. The margin of one text size allows
            // for letters that stick out of the rectangle.
            if (!overlap(pen.pixelsOf(grown(rect, text->style.size)), wash.clip)) return;
            pen.draw(typeset(*text, rect, fonts_), text->style.shadow, fonts_);
        } else if (const auto* field = dynamic_cast<const InputField*>(&component)) {
            paintField(*field, pen, Insets::axes(field->padding, 0).shrink(rect));
        }
    }

    void paintField(const InputField& field, const Pen& pen, Rect rect) {
        const Color color = field.style.color;
        const Typeset typed = typeset(Text(field.text, field.style), rect, fonts_);
        const float height = field.style.size * 1.2F;
        // front() needs at least one letter. The box reaches 2 beyond the text on both sides: for
        // text from 10 to 50 it starts at 8 and is 44 wide.
        if (field.isAllChosen() && !typed.letters.empty()) {
            const float start = typed.letters.front().pen.x;
            pen.draw(Image(Look{.fill = color.withAlpha(kChosenOpacity), .radius = 3}),
                     {start - 2, typed.end.y - height / 2, typed.end.x - start + 4, height});
        }
        pen.draw(typed, colors::Clear, fonts_);
        if (field.text.empty()) {
            const TextStyle faint = field.style.colored(color.withAlpha(kPlaceholderOpacity));
            pen.draw(typeset(Text(field.placeholder, faint), rect, fonts_), colors::Clear, fonts_);
        }
        // Frames 0 to 31 show the caret, 32 to 63 hide it, and so on.
        if (field.hasFocus() && gameClock().frame() / kBlinkFrames % 2 == 0) {
            pen.draw(Image(Look{.fill = color}),
                     {typed.end.x + 1, typed.end.y - height / 2, 2, height});
        }
    }

    static void paintBar(const ScrollView& scroller, const Pen& pen, Rect rect) {
        // Also keeps the division by range() below away from zero.
        if (scroller.range() < 1) return;
        const bool isUpright = scroller.axis == Axis::Vertical;
        const float view = isUpright ? rect.height : rect.width;
        // A view of 400 with a range of 400 gives a bar of 200, which at offset 200 starts at 100.
        // With a range of 12000 the share would be about 13, so the least length applies.
        const float length = std::max(view * view / (view + scroller.range()), kLeastBarLength);
        const float start = (view - length) * scroller.offset() / scroller.range();
        const Placement bar = isUpright ? at::topRight({0, start}, {kBarWidth, length})
                                        : at::bottomLeft({start, 0}, {length, kBarWidth});
        pen.draw(Image(Look{.fill = scroller.barColor, .radius = kRound}), bar.within(rect));
    }

    DrawList& list_;
    Fonts& fonts_;
    const Widget* hovered_;
};

}  // namespace

void paintWidgets(DrawList& list, Fonts& fonts) {
    const Vec2 pixels(screen().pixels().width, screen().pixels().height);
    const Wash whole{.clip = {0, 0, pixels.x, pixels.y}, .zoom = screen().scale()};
    WidgetWalk walk(list, fonts);
    for (const Canvas* canvas : canvasesInOrder()) walk.paint(canvas->object(), whole);
}

}  // namespace engine
