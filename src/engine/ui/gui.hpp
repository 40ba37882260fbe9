// The immediate-mode GUI, for forms and debug overlays. Call these from Component::onGui.
#pragma once

#include "engine/core/math.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine::gui {

/// Logical pixels from the TOP left corner. A control without one goes under the one before.
using Area = std::optional<Rect>;

void label(std::string_view text, Area area = {});
/// A label on a plate.
void box(std::string_view text, Area area = {});
/// True in the pass in which it was clicked.
bool button(std::string_view text, Area area = {});

// These return the value as the player has left it.
bool toggle(bool value, std::string_view text, Area area = {});
float slider(float value, float leftValue, float rightValue, Area area = {});
std::string textField(std::string text, Area area = {});

/// A gap before the next control that has no area.
void space(float pixels);
/// Magnifies the controls that follow in this pass. Type grows by the smaller factor.
void setScale(Vec2 scale);

}  // namespace engine::gui
