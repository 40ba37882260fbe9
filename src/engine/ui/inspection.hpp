// What is on the screen, for tools that play the game as a person would.
#pragma once

#include "engine/core/math.hpp"
#include "engine/ui/handler.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Widget;

struct ShownWidget {
    Widget* widget = nullptr;  ///< Null for a control of the immediate-mode GUI.
    std::string name;
    std::string_view kind;  ///< "text", "image", "button", "slider", "input" or "scroll".
    std::string text;       ///< Of a button, the first text on it.
    Rect rect;
    std::vector<Handler> handlers;
    /// A control that a touch would reach, if need be after scrolling.
    bool usable = false;
};

/// All that is shown, from back to front, with what a scroll view has moved out of sight.
std::vector<ShownWidget> shownWidgets();

/// Scrolls a control into view, and gives a point at which a touch reaches it.
std::optional<Vec2> reach(Widget& widget);

}  // namespace engine
