// The colours, type and shapes of every screen: a quiet club room, dark green and brass.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "shared/game.hpp"

namespace snooker::theme {

inline constexpr Color Panel = Color::hex(0x121C18);
inline constexpr Color Raised = Color::hex(0x1E2C26);  ///< A thing on a panel.
inline constexpr Color Sunken = Color::hex(0x090F0C);
inline constexpr Color Ink = Color::hex(0xF3EFE4);
inline constexpr Color Quiet = Color::hex(0xA9B4AC);
inline constexpr Color Accent = Color::hex(0xD9B45B);
inline constexpr Color OnAccent = Color::hex(0x1B1508);
inline constexpr Color Good = Color::hex(0x4CBF72);
inline constexpr Color Bad = Color::hex(0xE5645A);
inline constexpr Color MidTone = Color::hex(0x5C8A70);  ///< Both white and black read well on it.
inline constexpr Color Hairline = Ink.withAlpha(0.11F);

inline constexpr float kCorner = 14;
inline constexpr float kGap = 16;
inline constexpr float kMargin = 40;     ///< To the left and right edge of the screen.
inline constexpr float kTopMargin = 28;  ///< To its top and bottom edge.
inline constexpr float kButtonHeight = 64;
inline constexpr float kFadeSeconds = 0.2F;

inline constexpr TextStyle Title{
    .size = 64, .weight = FontWeight::ExtraBold, .color = Ink, .letterSpacing = 6};
inline constexpr TextStyle Heading{.size = 32, .weight = FontWeight::Bold, .color = Ink};
inline constexpr TextStyle Label{.size = 22, .weight = FontWeight::Bold, .color = Ink};
inline constexpr TextStyle Lead{.size = 20, .weight = FontWeight::Medium, .color = Ink};
inline constexpr TextStyle Body{.size = 16, .weight = FontWeight::Medium, .color = Ink};
inline constexpr TextStyle Note = Body.colored(Quiet);
/// Written in capitals.
inline constexpr TextStyle Caption{
    .size = 12, .weight = FontWeight::SemiBold, .color = Quiet, .letterSpacing = 0.8F};

inline constexpr Look PanelLook{
    .fill = Panel.withAlpha(0.96F), .radius = kCorner, .borderWidth = 1, .border = Hairline};
inline constexpr Look RaisedLook{.fill = Color::hex(0x23332C),
                                 .fillEnd = Color::hex(0x1A2722),
                                 .radius = kCorner,
                                 .borderWidth = 1,
                                 .border = Hairline};
inline constexpr Look SunkenLook{
    .fill = Sunken, .radius = kCorner, .borderWidth = 1, .border = Hairline};
inline constexpr Look AccentLook{
    .fill = Color::hex(0xEBCB7A), .fillEnd = Color::hex(0xC49B3C), .radius = kCorner};
inline constexpr Look DangerLook{
    .fill = Color::hex(0xC9504A), .fillEnd = Color::hex(0x9E3530), .radius = kCorner};
/// A card that floats over the screen.
inline constexpr Look PopupLook{.fill = Color::hex(0x1A2822),
                                .fillEnd = Color::hex(0x101915),
                                .radius = 20,
                                .borderWidth = 1,
                                .border = Accent.withAlpha(0.35F),
                                .shadow = {0, 0, 0, 0.55F},
                                .shadowBlur = 32,
                                .shadowOffset = {0, -10}};

/// The depths of canvases.
namespace depth {
inline constexpr int Screen = 0;  ///< Menus and the table's display; a later load lies on top.
inline constexpr int Loading = 10;
inline constexpr int Advert = 20;
}  // namespace depth

}  // namespace snooker::theme
