// Popups and notices. Both start hidden, and lie over what their parent got before them.
#pragma once

#include "content/widgets/buttons.hpp"

#include <string>

namespace snooker::widgets {

/// A card in the middle of the screen that dims and blocks all under it.
struct Popup {
    Object& root;  ///< Activate this to show it.
    Object& card;
    Text& title;
    Object& body;   ///< The room between the title and the buttons.
    Text& message;  ///< Fills the body, centred and wrapped.
    Object& buttons;

    /// Adds a button to the row at the bottom; the active ones share its width. Put the way out
    /// first and the accent last.
    Button& button(Action action) const;
    /// A cross in the top right corner.
    Button& closeButton(Handlers onClick) const;
};

/// `parent` should cover the screen. Without a title the body reaches to the top.
Popup popup(Object& parent, std::string name, std::string title, std::string message = {},
            Vec2 size = {560, 320});

/// A short message near the bottom of the screen that blocks nothing. Its text is the child "Text".
Object& notice(Object& parent, std::string text, Icon glyph = icons::Info);

}  // namespace snooker::widgets
