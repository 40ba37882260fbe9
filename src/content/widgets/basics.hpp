// The small pieces of a screen. Each makes a child of `parent`; without a placement it fills it.
#pragma once

#include "content/widgets/theme.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/widget.hpp"

#include <string>

namespace snooker::widgets {

/// An empty rectangle that holds others.
Object& group(Object& parent, std::string name, const Placement& where = {});
/// A themed plate that keeps touches from what lies under it.
Object& panel(Object& parent, std::string name, const Placement& where = {});
// These place their active children; give those `at::size(width, height)`.
Object& row(Object& parent, std::string name, const Placement& where, float gap = theme::kGap,
            Align justify = Align::Center);
Object& column(Object& parent, std::string name, const Placement& where, float gap = theme::kGap,
               Align justify = Align::Start);

Text& label(Object& parent, std::string name, std::string text, const TextStyle& style,
            const Placement& where = {});
Text& icon(Object& parent, Icon glyph, float size, Color color, const Placement& where = {});
Image& shape(Object& parent, std::string name, const Look& look, const Placement& where = {});
/// Covers its rectangle, which has corners of that radius.
Image& picture(Object& parent, std::string name, Texture texture, const Placement& where = {},
               float radius = 0);
/// A shaded disc that reads as a ball. Its colour is the image's `color`.
Image& ball(Object& parent, std::string name, Color color, const Placement& where);
Image& coin(Object& parent, const Placement& where);
/// A frame for a flag, 10:7 at best. It shows nothing while it has no texture.
Image& flag(Object& parent, std::string name, const Placement& where);

/// A coin and an amount on a plate, 160 x 64 at best. Returns the amount.
Text& coinPill(Object& parent, const Placement& where);
/// A bar from 0 to `maxValue` that takes no touches; about 10 high.
Slider& progressBar(Object& parent, std::string name, const Placement& where, float maxValue = 1);
/// A slider from 0 to 1 with a thin track and a knob; make it 56 or more across.
Slider& slider(Object& parent, std::string name, Direction direction, const Placement& where);
InputField& inputField(Object& parent, std::string name, std::string placeholder,
                       const Placement& where);

/// Deactivates it, for a panel that a component shows later.
Object& hidden(Object& object);
template <std::derived_from<Component> T>
T& hidden(T& component) {
    hidden(component.object());
    return component;
}

/// The line along the bottom of a development scene that says what it shows and how to work it,
/// with a button back to the menu.
Text& sceneCaption(Scene& scene, std::string text);

}  // namespace snooker::widgets
