/*
 * Builds the pages that the challenge mode and Wi-Fi play have in common: the options, the lobby
 * and the leave button. Pages start hidden under a holder that the caller supplies, and their
 * scripts receive the roots and labels they work with. A caller joins in by passing handlers,
 * which are put beside the scripts' own on Next and Start. The lobby has to exist before the
 * options page, which takes it as its next step.
 */
#include "content/scenes/versus/versus_kit.hpp"

#include "content/scenes/menus/option_sheet.hpp"

namespace snooker::versus {
namespace {

using namespace widgets;

// The disc ends at 24 + 72 = 96 and both texts start at 116, which leaves the same 20 as their
// right margin. The name is returned empty for the caller to fill.
Text& addSeat(Object& seats, std::string role) {
    Object& seat = shape(seats, "Seat", theme::RaisedLook, at::size(400, 120)).object();
    Object& disc =
        shape(seat, "Disc", theme::SunkenLook.rounded(kRound), at::left({24, 0}, {72, 72}))
            .object();
    icon(disc, icons::Person, 40, theme::Accent);
    label(seat, "Role", std::move(role), theme::Caption, at::fill({116, 0, 20, 44}));
    return label(seat, "Name", {}, theme::Heading.sized(28).shrinking(18),
                 at::fill({116, 22, 20, 0}));
}

Text& addTerm(Object& terms, std::string caption) {
    Object& tile = shape(terms, "Term", theme::SunkenLook, at::size(0, 104)).object();
    label(tile, "Caption", std::move(caption), theme::Caption.centered(),
          at::topBand(20, {0, 18, 0, 0}));
    return label(tile, "Value", {}, theme::Heading.centered().colored(theme::Accent),
                 at::fill({8, 36, 8, 8}));
}

}  // namespace

// The page is made at the top of the scene, then hidden and moved under the holder. Its root is a
// reference, so it can be renamed and moved although `made` is const.
Page addPanel(Object& panels, std::string name, std::string title) {
    const Page made = page(panels.scene(), std::move(title));
    made.root.name = std::move(name);
    hidden(made.root).setParent(&panels);
    return made;
}

Page addCreatePanel(Object& panels, Object& lobby, bool withReds, Handlers onNext) {
    const Page page = addPanel(panels, "CreateMenu", "Match options");
    auto& menu = page.controller<CreateMenuScript>();
    menu.MP_MainMenu = page.root;
    menu.MP_TableMenu = lobby;
    // The row count must match the choices added below: reds, frames and cloth make three, or two
    // without reds.
    Object& rows = optionSheet(page, withReds ? 3 : 2);
    if (withReds) addRedsChoice(rows, menu);
    addFramesChoice(rows, menu);
    addClothChoice(rows, menu);
    Button& next = page.next("Next", HANDLER(menu, OnNextClick), icons::Forward);
    for (const Handler& handler : onNext.list()) next.onClick.add(handler);
    return page;
}

Lobby addLobby(Object& panels, std::string title, const std::array<const char*, 2>& roles,
               Handler onStart) {
    const Page page = addPanel(panels, "LobbyMenu", std::move(title));
    auto& script = page.controller<LobbyMenuScript>();
    script.MP_LobbyMenu = page.root;
    script.MP_MultiplayerMenu = panels;
    script.MatchName =
        label(page.corner, "MatchName", {}, theme::Lead.aligned(Align::End), at::size(340, 64));

    Object& sheet = panel(page.content, "Sheet", at::center({0, 44}, {1000, 384}));
    // Two seats of 400 and the 120 between them make 920, just what insets of 40 leave of the
    // sheet's 1000, so a wider seat needs a wider sheet.
    Object& seats = row(sheet, "Seats", at::topBand(120, Insets::all(40)), 0);
    Text& first = addSeat(seats, roles[0]);
    label(seats, "Versus", "VS", theme::Label.centered().spaced(2).colored(theme::Quiet),
          at::size(120, 40));
    Text& second = addSeat(seats, roles[1]);

    Object& terms = row(sheet, "Terms", at::topBand(104, {40, 184, 40, 0}));
    // The reds are shown even for a mode whose options page offers no choice of them.
    script.reds = addTerm(terms, "REDS");
    script.Frames = addTerm(terms, "FRAMES");
    script.Clothe = addTerm(terms, "CLOTH");
    Text& note = label(sheet, "Note", {},
                       theme::Lead.centered().colored(theme::Quiet).wrapped().shrinking(14),
                       at::bottomBand(64, {40, 0, 40, 16}));
    return {page,
            script,
            {first, second},
            note,
            page.next("Start", {HANDLER(script, OnStartClick), std::move(onStart)})};
}

// The pause button stays active at zero opacity and lends its placement to the new button. The
// bottom panel is switched on because it holds that button.
void addLeaveButton(const DisplayParts& display, Handlers onClick) {
    auto& pause = display.pauseButton->get<Widget>();
    pause.opacity = 0;
    roundButton(*display.bottomPanel, {icons::Home, {}, std::move(onClick)}, pause.placement());
    display.bottomPanel->setActive(true);
}

}  // namespace snooker::versus
