// The challenge menu, and the table on which its matches are played.
#include "content/scenes/table/display_kit.hpp"
#include "content/scenes/table/table_scene.hpp"
#include "content/scenes/versus/versus_kit.hpp"
#include "content/scenes/versus/versus_scenes.hpp"
#include "modes/challenge_menu.hpp"
#include "online/versus/challenge_match.hpp"

namespace snooker {
namespace {

using namespace widgets;

// Fills the hidden holder with three pages, each hidden as well, so both the holder and a page
// must be switched on for that page to show. The handlers go through match.wayBack, which must be
// set before this runs.
void addPanels(Scene& scene, ChallengeMatch& match) {
    Object& panels = hidden(scene.add("MultiplayerMenu"));
    auto& menu = panels.add<MultiplayerMenu>();
    match.panels = panels;

    // The lobby is made first because the options page needs its root as the place to lead on to.
    const versus::Lobby lobby = versus::addLobby(panels, "Ready to play", {"PLAYER 1", "PLAYER 2"},
                                                 HANDLER(match, OnPlayClick));
    lobby.names[0]->text = store().get(keys::ProfileName);
    lobby.names[1]->text = "Player 2";
    lobby.note.text =
        fmt::format("Take turns on this device. A win by player 1 pays {} coins.", kChallengePrize);

    // Without the choice of reds the sheet has two rows, frames and cloth.
    const Page create = versus::addCreatePanel(panels, lobby.page.root, false);
    // "Play now" calls the same OnPlayClick as the lobby's Start, but skips the options and the
    // lobby, and with them the lobby script's own OnStartClick.
    const Page choice = versus::addPanel(panels, "QuickPlayMenu", "Challenge");
    choice.cards({{icons::Play, "Play now", HANDLER(match, OnPlayClick),
                   "One frame on the smooth cloth", Kind::Accent},
                  {icons::Settings, "Create a match", HANDLER(menu, OnCreateMenu),
                   "Choose the frames and the cloth"}});

    for (const Page* page : {&lobby.page, &create, &choice}) {
        page->back(HANDLER(*match.wayBack, OnMultiBack));
        iconButton(page->corner, icons::Home, HANDLER(menu, OnOkClick), at::size(64, 64));
    }
    menu.OnlineMenu = lobby.page.root;
    menu.CreateMenu = create.root;
    menu.QuickPlayMenu = choice.root;
}

// Assigning to onClick replaces what the table's buttons did, while add keeps the quit popup's own
// handlers and puts the match's beside them. The popup's buttons are found by name, so renaming
// them in the display breaks this lookup.
void takeOverButtons(const DisplayParts& display, ChallengeMatch& match) {
    const GameDefination& flow = *match.flow;
    versus::addLeaveButton(display, HANDLER(match, OnQuitPress));
    flow.ContinueBtn->get<Button>().onClick = HANDLER(match, OnContinueClick);
    flow.QuitBtn->get<Button>().onClick = HANDLER(match, OnQuitPress);

    const Object& question = *flow.guiManager->quitPopupMsg;
    question.findChild("quitPopupYes")
        ->get<Button>()
        .onClick.add(HANDLER(*match.wayBack, OnMultiBack));
    question.findChild("quitPopupNo")->get<Button>().onClick.add(HANDLER(match, OnStayClick));
}

}  // namespace

void buildChallengeMenu(Scene& scene) {
    // The call is qualified because the new variable is already in scope in its own initialiser
    // and would hide the function.
    const Page page = widgets::page(scene, "Challenge");
    auto& menu = page.controller<ChallengeMenuUIController>();
    page.back(HANDLER(menu, OnBackClick));
    page.balance();
    page.cards({{icons::Hands, "Challenge", HANDLER(menu, OnChallengeClick),
                 "A match against a rival on this device, for a prize", Kind::Accent},
                {icons::Bolt, "Quick game", HANDLER(menu, OnQuickGameClick),
                 "One frame of ten reds, for the same prize"}});

    const Popup popup = page.popup("Popup", {}, {}, {560, 300});
    popup.message.style = popup.message.style.sized(24);
    popup.message.style.lineHeight = 1.55F;
    menu.Popup = popup.root;
    menu.MsgText = popup.message;
    // OK and Enter both start hidden, and the controller gets a handle to each, so one popup can
    // serve for a plain notice and for a question. The close button is not hidden, and it calls
    // the same handler as OK.
    menu.OkBtn = hidden(popup.button({"OK", HANDLER(menu, OnOkClick)}).object());
    menu.YesBtn = hidden(popup.button({"Enter", HANDLER(menu, OnYesClick), Kind::Accent}).object());
    popup.closeButton(HANDLER(menu, OnOkClick)).object().name = "NoBtn";
}

void buildChallengeTable(Scene& scene) {
    const TableScene parts = buildTableScene(scene);
    Object& holder = scene.add("Challenge");
    auto& match = holder.add<ChallengeMatch>();
    // The flow and the way back are set before the two calls at the end, which dereference them.
    match.flow = parts.table.manager->get<GameDefination>();
    match.opener = parts.display.opener;
    match.wayBack = holder.add<MultiplayerUIManager>();
    match.display = parts.display.bottomPanel->parent();
    takeOverButtons(parts.display, match);
    addPanels(scene, match);
}

}  // namespace snooker
