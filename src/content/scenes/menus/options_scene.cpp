/*
 * Builds the options page with a sound switch, a music switch and a reset button. A switch here is
 * a pair of rows in one group, one drawn as on and the other as off, and the controller gets both,
 * as the Up and the Down member. Each row has a click handler of its own.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/widgets/page.hpp"
#include "frontend/options_menu.hpp"

namespace snooker {
namespace {

using namespace widgets;

/// A row that shows one state of a switch.
Object& switchRow(Object& place, Entry entry, bool isOn) {
    Object& line = menuButton(place, std::move(entry), {}).object();
    const Look track = (isOn ? theme::AccentLook : theme::SunkenLook).rounded(kRound);
    Object& toggle = shape(line, "Switch", track, at::right({28, 0}, {80, 44})).object();
    // The knob moves 18 to either side of the middle. Half the track is 40 and half the knob 16,
    // so 6 remain at the end, the same as above and below it: (44 - 32) / 2.
    shape(toggle, "Knob", {.fill = isOn ? theme::OnAccent : theme::Quiet, .radius = kRound},
          at::center({isOn ? 18 : -18, 0}, {32, 32}));
    return line;
}

}  // namespace

void buildOptionsMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Options");
    auto& menu = page.controller<OptionsMenuUIController>();
    page.back(HANDLER(menu, OnBackClick));

    Object& rows = column(page.content, "Switches", at::center({0, 32}, {640, 330}));
    Object& sound = group(rows, "Sound", at::size(0, 104));
    // The last argument fixes how the row looks for good. It has to agree with the member and the
    // handler, since the row drawn as on goes to SoundUp and calls OnSoundOnClick.
    menu.SoundUp = switchRow(
        sound,
        {icons::Sound, "Sound", HANDLER(menu, OnSoundOnClick), "On: balls, cushions and buttons"},
        true);
    menu.SoundDown =
        switchRow(sound, {icons::SoundOff, "Sound", HANDLER(menu, OnSoundOffClick), "Off"}, false);
    Object& music = group(rows, "Music", at::size(0, 104));
    menu.MusicUp = switchRow(
        music, {icons::Music, "Music", HANDLER(menu, OnMusicOnClick), "On: in the menus"}, true);
    menu.MusicDown =
        switchRow(music, {icons::MusicOff, "Music", HANDLER(menu, OnMusicOffClick), "Off"}, false);
    button(rows, {"Reset", HANDLER(menu, OnResetClick), Kind::Plain, icons::Refresh},
           at::size(220, theme::kButtonHeight));
}

}  // namespace snooker
