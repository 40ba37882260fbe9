// The glyphs of the icon font that the screens use.
#pragma once

#include "engine/ui/text.hpp"

namespace snooker::icons {

using engine::Icon;

// The entries are sorted by name and no two share a code. All codes lie in Unicode's private use
// area, U+E000 to U+F8FF, so they have a meaning only in the icon font; with another font the same
// code gives a different glyph or none. `inline` lets many source files include this header and
// share one constant.
inline constexpr Icon Add{0xE145};
inline constexpr Icon AddPerson{0xE7FE};
inline constexpr Icon Apps{0xE5C3};
inline constexpr Icon Back{0xE5C4};
inline constexpr Icon Bolt{0xE3E7};
inline constexpr Icon Brush{0xE3AE};
inline constexpr Icon Calendar{0xE878};
inline constexpr Icon Camera{0xE04B};
inline constexpr Icon Cart{0xE8CC};
inline constexpr Icon Chart{0xF20C};
inline constexpr Icon Check{0xE5CA};
inline constexpr Icon Close{0xE5CD};
inline constexpr Icon Coin{0xE263};
inline constexpr Icon Computer{0xF06C};
inline constexpr Icon Delete{0xE872};
inline constexpr Icon Down{0xE5CF};
inline constexpr Icon Eye{0xE8F4};
inline constexpr Icon EyeOff{0xE8F5};
inline constexpr Icon Flag{0xE153};
inline constexpr Icon Forward{0xE5C8};
inline constexpr Icon Gift{0xE8F6};
inline constexpr Icon Globe{0xE80B};
inline constexpr Icon Hands{0xEBE5};
inline constexpr Icon Help{0xE887};
// `sceneCaption` puts this on its button back to the menu room.
inline constexpr Icon Home{0xE88A};
inline constexpr Icon Hotspot{0xE1E2};
inline constexpr Icon Info{0xE88E};
// `scrollHints` uses this for its arrow with direction -1, and Right for the one with direction 1.
inline constexpr Icon Left{0xE5CB};
inline constexpr Icon Like{0xE8DC};
// `lockCover` shows this over an item, above the price if there is one.
inline constexpr Icon Lock{0xE897};
inline constexpr Icon Mail{0xE158};
inline constexpr Icon Medal{0xEA3F};
inline constexpr Icon Music{0xE405};
inline constexpr Icon MusicOff{0xE440};
inline constexpr Icon Offline{0xE648};
// Written as icons::Palette, it stays apart from the struct Palette that buttons.cpp declares for
// its colours.
inline constexpr Icon Palette{0xE40A};
inline constexpr Icon Pause{0xE034};
inline constexpr Icon People{0xE7FB};
inline constexpr Icon Person{0xE7FD};
inline constexpr Icon Play{0xE037};
inline constexpr Icon Premium{0xE7AF};
inline constexpr Icon Refresh{0xE5D5};
inline constexpr Icon Replay{0xE042};
inline constexpr Icon Right{0xE5CC};
inline constexpr Icon Room{0xE16B};
inline constexpr Icon Search{0xE8B6};
inline constexpr Icon Settings{0xE8B8};
inline constexpr Icon Share{0xE80D};
inline constexpr Icon Sound{0xE050};
inline constexpr Icon SoundOff{0xE04F};
inline constexpr Icon Star{0xE838};
inline constexpr Icon Swipe{0xE9EC};
inline constexpr Icon Target{0xE55C};
inline constexpr Icon Timer{0xE425};
inline constexpr Icon Touch{0xE913};
inline constexpr Icon Trophy{0xEA23};
inline constexpr Icon Unlock{0xE898};
inline constexpr Icon Up{0xE5CE};
inline constexpr Icon Video{0xE63A};
inline constexpr Icon Warning{0xE002};
inline constexpr Icon Wifi{0xE63E};

}  // namespace snooker::icons
