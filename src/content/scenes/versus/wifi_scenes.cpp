// The Wi-Fi menu, the lobby, and the table of a Wi-Fi match.
#include "content/art/club_room.hpp"
#include "content/scenes/table/display_kit.hpp"
#include "content/scenes/table/table_scene.hpp"
#include "content/scenes/versus/versus_kit.hpp"
#include "content/scenes/versus/versus_scenes.hpp"
#include "online/wifi/wifi_menu.hpp"
#include "online/wifi/wifi_session.hpp"
#include "online/wifi/wifi_table.hpp"
#include "table/cue_ball.hpp"

namespace snooker {
namespace {

using namespace widgets;

constexpr int kLongestAddress = 21;

// Offers two ways into a match, a list of found games and a typed address. The sheet is returned
// hidden, and the search component fills the list later through addRow.
Object& addSearch(const Page& page) {
    Object& sheet = hidden(panel(page.content, "SearchMenu", at::center({0, 12}, {840, 520})));
    enterWith(sheet, clips::slideIn({0, -16}));
    auto& search = sheet.add<GameSearch>();

    label(sheet, "Caption", "GAMES ON THIS NETWORK", theme::Caption,
          at::topBand(20, Insets::axes(32, 28)));
    Object& well = shape(sheet, "Well", theme::SunkenLook, at::fill({32, 60, 32, 152})).object();
    search.status =
        label(well, "Status", {}, theme::Lead.centered().wrapped().colored(theme::Quiet));
    search.rows = list(well, "Games", at::fill(12)).items;
    // Stored in the search component itself, so the captured reference, which means the component
    // and not this function's local name, lives as long as the callback. The address is taken by
    // value and moved into the row's handler, so each row keeps its own.
    search.addRow = [&search](const std::string& name, const std::string& detail,
                              std::string address) {
        menuButton(*search.rows,
                   {icons::Person, name, HANDLER(search, OnGameClick, std::move(address)), detail},
                   at::size(0, 76))
            .plate.look = theme::RaisedLook;
    };

    label(sheet, "Caption", "OR TYPE THE ADDRESS THAT THE HOST SHOWS", theme::Caption,
          at::bottomBand(20, Insets::axes(32, 108)));
    // The right inset of 248 is the button's margin of 32, its width of 200 and a gap of 16.
    search.address = inputField(sheet, "Address", "192.168.1.20",
                                at::bottomBand(theme::kButtonHeight, {32, 0, 248, 32}));
    search.address->characterLimit = kLongestAddress;
    button(sheet, {"Join", HANDLER(search, OnAddressClick), Kind::Accent, icons::Forward},
           at::bottomRight({32, 32}, {200, theme::kButtonHeight}));

    const Popup popup = page.popup("Popup", "Join a game", {}, {560, 280});
    popup.button({"Close", HANDLER(search, OnOkClick)});
    search.popup = popup.root;
    search.popupText = popup.message;
    return sheet;
}

// The canvas hangs from the session's own object and not from the lobby's panels, so the notice
// stays with the session wherever that is used, at the table as well as in the lobby.
void addEndNotice(WifiSession& session) {
    Object& canvas = addCanvas(session.object(), "LinkNotice", theme::depth::Loading).object();
    const Popup notice = popup(canvas, "LinkEnded", "Wi-Fi match", {}, {560, 280});
    notice.button({"Back to the menu", HANDLER(session, OnLeaveClick), Kind::Accent, icons::Home});
    session.endPopup = notice.root;
    session.endText = notice.message;
}

/// Puts a panel in a holder of its own, whose opacity no animation touches.
Widget& wrap(Object& panel) {
    Object& holder = group(*panel.parent(), panel.name + "Holder");
    // The holder sits under the panel's old parent, and the panel keeps its local pose, so its
    // offsets still read as they did. Handles to the panel stay valid, since only its parent
    // changes. The panel must have a parent to begin with.
    panel.setParent(&holder, Object::Keep::LocalPose);
    return holder.get<Widget>();
}

// Shooting and placing the ball are assigned, not added, so the table's usual handlers no longer
// run and the Wi-Fi table decides what a press does. It reads table.gui, which must be set first.
void takeOverControls(const DisplayParts& display, WifiTable& table) {
    const GUIManager& gui = *table.gui;
    gui.ShootButton->get<Button>().onClick = HANDLER(table, OnCueBallShoot);
    display.placeButton->get<Button>().onClick = HANDLER(table, OnStartGame);
    gui.ChalkButton->get<Widget>().opacity = 0;  // The aim assist is bought, so neither has it.
    // The two panels are controlled through their new holders, but the spin button through its own
    // Widget.
    table.shotControls = {wrap(*gui.RightPan), wrap(*gui.ShootPan), gui.SpinButton->get<Widget>()};
    versus::addLeaveButton(display, HANDLER(table, OnQuitPress));

    Object& hint = hidden(shape(*display.bottomPanel, "Waiting", theme::PanelLook.rounded(kRound),
                                at::bottom({0, 14}, {440, 36}))
                              .object());
    // The hint is the label inside the plate. The plate is what starts hidden, so setting the text
    // alone shows nothing.
    table.waitingHint = label(hint, "Text", {}, theme::Body.centered().shrinking(12));

    // The cover is a bare group that only catches touches. The table keeps the canvas object, so
    // switching that one object turns the whole shield on or off.
    Canvas& shield = addCanvas(table.object(), "Shield", theme::depth::Screen - 1);
    group(shield.object(), "Cover").get<Widget>().blocksTouches = true;
    table.shield = shield.object();
}

// The flow's game-over popup is replaced by one of this table's own, which takes the final score
// and the count of frames. Leaving from here, as from the link notice, goes through the session's
// OnLeaveClick.
void addTablePopups(Object& canvas, WifiTable& table) {
    const Popup result = popup(canvas, "WifiResult", "RESULT", {}, {680, 360});
    display::addFinalScore(*table.gui, result.body);
    Object& tiles = row(result.body, "Stats", at::bottomBand(112, {0, 0, 0, 4}));
    table.flow->GameOverPopup = result.root;
    table.flow->settlesMatch = false;  // The session counts the frames of both devices.
    table.resultTitle = result.title;
    table.resultFrames = display::statTile(tiles, "Frames", "FRAMES", {});
    result.button({"Leave", HANDLER(*table.session, OnLeaveClick), Kind::Plain, icons::Home});
    // The button is made without a caption. Its Text is looked up so that the table can word it
    // later.
    table.continueButton = result.button({{}, HANDLER(table, OnContinueClick), Kind::Accent});
    table.continueLabel = table.continueButton->object().findInChildren<Text>();

    const Popup leave =
        popup(canvas, "LeavePopup", "Leave the match?",
              "It ends for both players.\nThe clock runs on while you decide.", {560, 280});
    leave.button({"Leave", HANDLER(*table.session, OnLeaveClick), Kind::Danger});
    leave.button({"Keep playing", HANDLER(table, OnStayClick), Kind::Accent});
    table.leavePopup = leave.root;
}

}  // namespace

void buildWifiMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Wi-Fi");
    auto& menu = page.controller<MenuManager>();
    page.back(HANDLER(menu, OnBackClick));
    const auto cards = page.cards(
        {{icons::Hotspot, "Create", HANDLER(menu, onCreateClick), "Host a match on this device",
          Kind::Accent},
         {icons::Search, "Join", HANDLER(menu, onJoinClick), "Find a match on this network"}});
    // The cards' common parent is taken, so that hiding the start menu hides both at once.
    menu.StartMenu = cards.front().object().parent();
    menu.SearchMenu = addSearch(page);
}

// The session lives on an object of its own, apart from the panels, and gets handles to the pages
// so that it can switch between them. Both pages start hidden.
void buildWifiLobby(Scene& scene) {
    art::addShowroom(scene);
    Object& holder = scene.add("WifiSession");
    auto& session = holder.add<WifiSession>();
    // The template is a function, run on a player's object to give it its name and its controller,
    // not an object to be copied.
    holder.add<PlayerSpawner>().playerTemplate = [](Object& player) {
        player.name = "NetworkPlayer";
        player.add<PlayerController>();
    };
    addEndNotice(session);

    Object& panels = scene.add("MultiplayerMenu");
    const versus::Lobby lobby =
        versus::addLobby(panels, "Wi-Fi match", {"HOST", "GUEST"}, HANDLER(session, OnPlayClick));
    // Here the options include the reds, so the sheet has three rows. OnHostClick joins the page's
    // own handler on Next.
    const Page create =
        versus::addCreatePanel(panels, lobby.page.root, true, HANDLER(session, OnHostClick));
    for (const Page* page : {&lobby.page, &create}) page->back(HANDLER(session, OnLeaveClick));
    session.createMenu = create.root;
    session.lobbyMenu = lobby.page.root;
    session.seatLabels = lobby.names;
    session.lobbyNote = lobby.note;
    session.startButton = lobby.start;
}

void buildWifiTable(Scene& scene) {
    // Opened by hand there is no match yet, so one is set up first.
    const Ref<WifiSession> session = *WifiSession::Instance;
    // The session is tested for null before it is asked anything. In either case the lobby is
    // built in this scene and the table is not.
    if (!session || !session->isTableDue()) return buildWifiLobby(scene);

    const TableScene parts = buildTableScene(scene);
    Object& holder = scene.add("WifiTable");
    // The cast gives both branches a common type, as HostTable and GuestTable do not convert to
    // each other. The result is a reference to the component that was added, not a copy.
    WifiTable& table = session->ownSide() == wifi::kHostSide
                           ? static_cast<WifiTable&>(holder.add<HostTable>())
                           : holder.add<GuestTable>();
    table.session = session;
    table.flow = parts.table.manager->get<GameDefination>();
    table.gui = parts.table.manager->get<GUIManager>();
    table.cueBall = parts.table.cueBall;
    table.opener = parts.display.opener;
    table.balls = parts.table.balls;
    // Putting the cue ball in front moves ball n from n - 1 to n, so the index is the ball's
    // number and 0 is the cue ball. The legend layout differs: there the cue ball comes last.
    table.balls.emplace(table.balls.begin(), table.cueBall->object());
    // Host and guest both run this line, so a place in the list means the same sound on either
    // device. Keep the order when adding one.
    table.sounds = {sounds::BallSoft,    sounds::BallHard,   sounds::CushionSoft,
                    sounds::CushionHard, sounds::CueSoft,    sounds::CueMedium,
                    sounds::CueHard,     sounds::PocketSoft, sounds::PocketHard};
    // Both calls come last because they read the table's gui, flow and session, set above.
    takeOverControls(parts.display, table);
    addTablePopups(*parts.display.bottomPanel->parent(), table);
}

}  // namespace snooker
