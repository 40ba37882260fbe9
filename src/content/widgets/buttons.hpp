// Buttons of every kind. A button's object is named after its first handler.
#pragma once

#include "content/widgets/icons.hpp"
#include "content/widgets/theme.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/widget.hpp"

#include <string>
#include <vector>

namespace snooker::widgets {

/// One Accent button a screen: the thing that most players want next. Bare has no plate.
enum class Kind { Plain, Accent, Danger, Bare };

/// `{"Play", HANDLER(menu, OnPlayClick), Kind::Accent, icons::Play}`
struct Action {
    std::string label;
    Handlers onClick;
    Kind kind = Kind::Plain;
    Icon icon = Icon::None;
};

/// `{icons::Bolt, "Boosters", HANDLER(shop, OnBoosterClick), "Stronger cues"}`
struct Entry {
    Icon icon;
    std::string title;
    Handlers onClick;
    std::string detail = {};
    Kind kind = Kind::Plain;
};

/// A button and its parts, for the components that change them.
struct ButtonParts {
    Button& button;
    Image& plate;  ///< On the button's own object.
    Text& icon;
    Text& title;
    Text* detail = nullptr;

    [[nodiscard]] Object& object() const { return button.object(); }
};

/// A plate that can be pressed, to be filled by the caller.
Button& blankButton(Object& parent, Handlers onClick, const Look& look, const Placement& where);
/// Its label is the child "Label".
Button& button(Object& parent, Action action, const Placement& where);
/// An icon alone on a rounded square.
Button& iconButton(Object& parent, Icon glyph, Handlers onClick, const Placement& where,
                   Kind kind = Kind::Plain);
/// A disc with an icon, and the title as a caption under it.
ButtonParts roundButton(Object& parent, Entry entry, const Placement& where);
/// A small square with an icon over a caption; about 80 x 80.
ButtonParts tabButton(Object& parent, Entry entry, const Placement& where);
/// A wide button with an icon, a title and a line of detail; about 440 x 76.
ButtonParts menuButton(Object& parent, Entry entry, const Placement& where);
/// A tall button with a large icon, a title and some lines of detail; about 280 x 300.
ButtonParts card(Object& parent, Entry entry, const Placement& where);

/// A small accent disc with a count, on the top right corner of `owner`. The disc is the parent of
/// the text's object.
Text& badge(Object& owner, std::string text);

struct Choice {
    std::string label;
    Handlers onClick;
};

/// A title, and beside it choices that share a mid-tone bar; about 72 high. Returns their labels,
/// each a child of its button. The choice whose label is white is shown as chosen.
std::vector<Ref<Text>> choiceRow(Object& parent, std::string title, std::vector<Choice> choices,
                                 const Placement& where);

}  // namespace snooker::widgets
