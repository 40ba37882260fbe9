// The revolver game's own look: boards of dark wood, paper, and poster type.
#pragma once

#include "content/art/revolver_art.hpp"
#include "content/widgets/page.hpp"

namespace snooker::saloon {

inline constexpr Color Outline = Color::hex(0x24140E);
inline constexpr Color Paper = Color::hex(0xFBEFD2);
inline constexpr Color Gold = Color::hex(0xF7C548);

inline constexpr TextStyle Poster = TextStyle{.size = 44,
                                              .weight = FontWeight::ExtraBold,
                                              .color = Paper,
                                              .align = Align::Center,
                                              .letterSpacing = 3,
                                              .leastSize = 20,
                                              .shadow = Outline};
inline constexpr TextStyle Label = Poster.sized(24).spaced(1.5F).shrinking(14);
inline constexpr TextStyle Caption = Poster.sized(14).spaced(1.2F).shrinking(10);
inline constexpr TextStyle Prose =
    theme::Lead.sized(22).centered().wrapped().shrinking(14).colored(Paper);

inline constexpr Look WoodLook{.fill = Color::hex(0x5E321D),
                               .fillEnd = Color::hex(0x452213),
                               .radius = 12,
                               .borderWidth = 4,
                               .border = Outline,
                               .shadow = {0, 0, 0, 0.35F},
                               .shadowBlur = 2,
                               .shadowOffset = {0, -6}};

/// The wooden look in another colour.
constexpr Look painted(Color top, Color bottom) {
    Look look = WoodLook;
    look.fill = top;
    look.fillEnd = bottom;
    return look;
}
inline constexpr Look PlankLook = painted(Color::hex(0xA5673A), Color::hex(0x86492A));
inline constexpr Look RedLook = painted(Color::hex(0xDB4634), Color::hex(0xB32D24));
inline constexpr Look PaperLook = painted(Paper, Color::hex(0xF0DDB2));

inline const Placement kHostPlace = at::bottomLeft({8, -6}, {280, 336});

/// A scene's canvas, with the town behind all else.
struct Street {
    Object& root;
    Image& town;
};
Street street(Scene& scene, int hour);

/// The game's name under a badge; 640 x 260.
Object& logo(Object& parent, const Placement& where);

/// A plate that can be pressed, with the animation "BtnClick".
Object& plate(Object& parent, Handlers onClick, const Look& look, const Placement& where);
Object& button(Object& parent, std::string text, Handlers onClick, const Look& look,
               const Placement& where = {});
/// In the top left corner.
Object& cornerButton(Object& parent, Icon glyph, Handlers onClick);

/// A hidden board in the middle of the screen, which blocks all under it.
struct Board {
    Object& root;
    Object& body;
    Object& buttons;  ///< A row along its foot.
};
Board board(Object& parent, std::string name, std::string title, Vec2 size = {640, 360});
/// A board with a few lines on it.
Board notice(Object& parent, std::string name, std::string title, std::string message);

/// A caption over a figure, on a plate. Returns the figure.
Text& counter(Object& parent, std::string caption, std::string figure,
              const Placement& where = at::size(150, 76));

}  // namespace snooker::saloon
