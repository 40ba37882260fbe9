/*
 * Builds the leaderboard page: a side bar with four tabs and a summary, and a board on which four
 * sheets lie in the same place. The buttons call one ScoreManager, which is created before them
 * and whose fields are filled with the lists, labels and messages as they are made. HideObject
 * collects, for each tab, the rim of its button and its sheet, so that they can be shown or hidden
 * together. The page opens on the individual sheet, since the parts of the other three are hidden
 * at the end.
 */
#include "content/scenes/online/leaderboard_scene.hpp"

#include "content/scenes/online/leaderboard_rows.hpp"
#include "content/widgets/page.hpp"
#include "online/leaderboard/leaderboard_screen.hpp"

namespace snooker {

using namespace widgets;
using leaderboard_rows::kRowHeight;

namespace {

constexpr float kSideWidth = 300;
constexpr float kBarHeight = 56;
constexpr float kHeadingHeight = 28;
// Kept free at the right of the headings and of the player's own row, while the list itself runs
// on into it.
constexpr float kScrollBarRoom = 12;
constexpr const char* kOffline = "You don't have an internet connection";

/// A tab's button, with the rim that shows while the tab does.
Button& addTab(Object& tabs, ScoreManager& screen, ScoreManager::Tab tab, Entry entry) {
    const ButtonParts parts = menuButton(tabs, std::move(entry), at::size(0, 76));
    const Look rim{.fill = theme::Accent.withAlpha(0.12F),
                   .radius = theme::kCorner,
                   .borderWidth = 2,
                   .border = theme::Accent};
    screen.HideObject[tab].push_back(shape(parts.object(), "Chosen", rim).object());
    // The button starts disabled and building the scene doesn't enable it. The ScoreManager is
    // given the button and can do so.
    parts.button.interactable = false;
    return parts.button;
}

void addSideBar(Object& content, ScoreManager& screen) {
    // Four tabs of 76 with gaps of 8 take 328 from the top, and the summary takes 152 from the
    // bottom, so a fifth tab would need 84 more in between.
    Object& tabs = column(content, "Tabs", at::leftBand(kSideWidth), 8);
    screen.IndiBtn =
        addTab(tabs, screen, ScoreManager::Individual,
               {icons::Person, "Individual", HANDLER(screen, onIndividual), "All players"});
    screen.NationalBtn =
        addTab(tabs, screen, ScoreManager::National,
               {icons::Flag, "National", HANDLER(screen, onNational), "The best of a country"});
    screen.InterBtn = addTab(tabs, screen, ScoreManager::International,
                             {icons::Globe, "International", HANDLER(screen, onInternational),
                              "Country against country"});
    screen.BreakBtn =
        addTab(tabs, screen, ScoreManager::Breaks,
               {icons::Bolt, "Best breaks", HANDLER(screen, onBreak), "Most points in one visit"});

    // The whole summary is one button: a tap calls informationUpdate, and userInformation is the
    // label that starts with the prompt to tap.
    Object& summary = blankButton(content, HANDLER(screen, informationUpdate), theme::PanelLook,
                                  at::bottomLeft({0, 0}, {kSideWidth, 152}))
                          .object();
    label(summary, "SummaryTitle", "YOUR ENTRY", theme::Caption, at::topBand(20, {24, 16, 24, 0}));
    icon(summary, icons::Refresh, 22, theme::Accent, at::topRight({16, 14}, {24, 24}));
    screen.userInformation = label(summary, "Summary", "Tap to show it", theme::Body.atTop(),
                                   at::fill({24, 46, 16, 12}));
}

/// A tab's side of the board: headings over a list, with room above and below them.
struct Sheet {
    Object& root;
    Scroller list;
};

// `room` is what a tab needs above its headings and below its list. The individual sheet asks for
// 62 and 62: its headings start at 62, its list starts at 62 + 28 = 90 and stops 62 above the
// bottom.
Sheet addSheet(Object& board, ScoreManager& screen, ScoreManager::Tab tab,
               const leaderboard_rows::Headings& headings, Insets room = {}) {
    // The right margin is 4 rather than 16, so the list reaches 12 further than the headings,
    // which still stop 16 from the board's edge.
    Object& root = group(board, "Sheet", at::fill({16, 12, 16 - kScrollBarRoom, 12}));
    screen.HideObject[tab].push_back(root);
    leaderboard_rows::addHeadings(
        root, headings, at::topBand(kHeadingHeight, {.top = room.top, .right = kScrollBarRoom}));
    room.top += kHeadingHeight;
    return {root, list(root, "List", at::fill(room), 4)};
}

/// A hidden message in the middle of its parent. It leaves the rest of the screen usable.
Object& addMessage(Object& parent, std::string name, Icon glyph, std::string text,
                   float extraHeight = 0) {
    // The icon and the text use the upper 136 of the 168, and `extraHeight` makes room below them
    // for a button. The general offline alert asks for 80 and is 248 high.
    Object& card =
        shape(parent, std::move(name), theme::PopupLook, at::size(520, 168 + extraHeight)).object();
    card.get<Widget>().blocksTouches = true;
    icon(card, glyph, 48, theme::Accent, at::topBand(56, {.top = 28}));
    label(card, "Message", std::move(text), theme::Lead.centered(),
          at::topBand(40, {16, 96, 16, 0}));
    return hidden(card);
}

void addPageControls(Object& sheet, ScoreManager& screen) {
    // The bar is hidden as a whole and the back arrow once more by itself, as page 1 has nothing
    // before it. When the bar alone is shown, it reads 1 and 2 and has just the forward arrow.
    Object& bar = hidden(group(sheet, "PagePanel", at::bottom({0, 0}, {340, kBarHeight})));
    const TextStyle beside = theme::Body.centered().colored(theme::Quiet).shrinking(11);
    screen.PagePanel = bar;
    screen.PrevBtn =
        hidden(iconButton(bar, icons::Left, HANDLER(screen, OnPrevClick), at::leftBand(kBarHeight)))
            .object();
    screen.NextBtn =
        iconButton(bar, icons::Right, HANDLER(screen, OnNextClick), at::rightBand(kBarHeight))
            .object();
    // Measured from the middle, the current page reaches 36 to either side, its neighbours span 40
    // to 104 and the arrows 114 to 170. A wider label would run into the next.
    screen.PrevPage = label(bar, "PrevPage", "", beside, at::center({-72, 0}, {64, kBarHeight}));
    screen.NextPage = label(bar, "NextPage", "2", beside, at::center({72, 0}, {64, kBarHeight}));
    screen.CurrentPage =
        label(bar, "CurrentPage", "1", theme::Label.centered().colored(theme::Accent).shrinking(12),
              at::size(72, kBarHeight));
}

void addIndividual(Object& board, ScoreManager& screen) {
    // The player's own row goes above the headings: it starts at 6, is 46 high and ends at 52,
    // which leaves 10 before the headings at 62. Below the list, the page bar of 56 leaves 6 free.
    const Sheet sheet = addSheet(board, screen, ScoreManager::Individual, {"PLAYER", "", "POINTS"},
                                 {.top = kRowHeight + 16, .bottom = kBarHeight + 6});
    // The row function itself is stored, not called, so that rows can be made later, when there
    // are scores to show.
    screen.IND_User = leaderboard_rows::player;
    screen.INDIVIDUAL_ROOT = sheet.list.items;
    screen.scrollRect_Ind = sheet.list.view;

    const Look ownLook = theme::RaisedLook.rounded(10).bordered(theme::Accent.withAlpha(0.6F));
    Object& own = shape(sheet.root, "MyRankPanel", ownLook,
                        at::topBand(kRowHeight, {.top = 6, .right = kScrollBarRoom}))
                      .object();
    own.get<Widget>().clipsChildren = true;
    screen.MyRankPanel = hidden(own);
    // An empty column for the player's own entry. It lies inside the hidden panel, so what is put
    // here stays out of sight until MyRankPanel is shown.
    screen.MY_RANK = column(own, "OwnEntry", {});
    screen.RankFont =
        label(sheet.root, "RankFont", "", theme::Label.colored(theme::Accent).shrinking(14),
              at::bottomLeft({8, 0}, {230, kBarHeight}));
    addPageControls(sheet.root, screen);
}

Object& addCountryChooser(Object& sheet, ScoreManager& screen) {
    // Starts at 56 + 12 = 68, level with the headings, so it covers them and the list but leaves
    // the choice button, which ends at 60, within reach.
    Object& chooser =
        shape(sheet, "CountryPanel", theme::SunkenLook, at::fill({.top = kBarHeight + 12}))
            .object();
    chooser.get<Widget>().blocksTouches = true;
    // Each entry gets a handler that carries its own number to SelectedCountry.
    countryList(chooser, at::fill(4), 264,
                [&](int number) { return HANDLER(screen, SelectedCountry, number); });
    return hidden(chooser);
}

void addNational(Object& board, ScoreManager& screen) {
    const Sheet sheet = addSheet(board, screen, ScoreManager::National,
                                 {"PLAYER", "LEVEL", "POINTS"}, {.top = kBarHeight + 12});
    screen.NAT_User = leaderboard_rows::compatriot;
    screen.NATIONAL_ROOT = sheet.list.items;
    screen.scrollRect_Nat = sheet.list.view;
    screen.NoData =
        addMessage(sheet.root, "NoData", icons::Flag, "Nobody plays for this country yet");
    screen.noInternetNat = addMessage(sheet.root, "noInternetNat", icons::Offline, kOffline);

    Object& choice = blankButton(sheet.root, HANDLER(screen, onSelectCountryClick),
                                 theme::RaisedLook, at::topLeft({0, 4}, {400, kBarHeight}))
                         .object();
    screen.selectedCountry = flag(choice, "SelectedCountry", at::left({16, 0}, {44, 33}));
    screen.selectedCountryName = label(choice, "Label", "Choose a country", theme::Lead,
                                       at::fill({.left = 76, .right = 56}));
    icon(choice, icons::Down, 28, theme::Accent, at::rightBand(56));
    // The chooser becomes the sheet's last child, after the list and the two messages whose space
    // it takes.
    screen.CountryPanel = addCountryChooser(sheet.root, screen);
}

void addInternational(Object& board, ScoreManager& screen) {
    // No room is asked for, so the headings start at the top of the sheet and the list 28 below.
    const Sheet sheet =
        addSheet(board, screen, ScoreManager::International, {"COUNTRY", "PLAYERS", "POINTS"});
    screen.INT_User = leaderboard_rows::country;
    screen.INTERNATIONAL_ROOT = sheet.list.items;
    screen.scrollRect_Int = sheet.list.view;
    screen.noInternetInt = addMessage(sheet.root, "noInternetInt", icons::Offline, kOffline);
}

void addBreaks(Object& board, ScoreManager& screen) {
    const Sheet sheet = addSheet(board, screen, ScoreManager::Breaks, {"PLAYER", "", "BREAK"});
    screen.BRK_User = leaderboard_rows::bestBreak;
    screen.BREAK_ROOT = sheet.list.items;
    screen.scrollRect_Brk = sheet.list.view;
    screen.noBreaks = addMessage(sheet.root, "noBreaks", icons::Bolt, "No breaks on the board yet");
}

void addStatus(Object& board, ScoreManager& screen) {
    Text& loading = label(board, "LoadingText", "Loading…",
                          theme::Lead.centered().colored(theme::Quiet), at::size(300, 40));
    enterWith(loading.object(), clips::pulse());
    // The loading text and the alert belong to the board and are in no HideObject list, so hiding
    // a tab's parts leaves them alone.
    screen.LoadingText = loading.object();
    screen.noInternet = addMessage(board, "noInternet", icons::Offline, kOffline, 80);
    // The button is a child of the hidden card, so it comes and goes with it.
    button(*screen.noInternet, {"OK", HANDLER(screen, dismissAlert), Kind::Accent},
           at::bottom({0, 24}, {200, theme::kButtonHeight}));
}

}  // namespace

void buildLeaderBoard(Scene& scene) {
    const Page page = widgets::page(scene, "Leaderboard");
    auto& screen = page.controller<ScoreManager>();
    page.back(HANDLER(screen, onBackClick));
    addSideBar(page.content, screen);

    Object& board = panel(page.content, "Board", at::fill({.left = kSideWidth + theme::kGap}));
    addIndividual(board, screen);
    addNational(board, screen);
    addInternational(board, screen);
    addBreaks(board, screen);
    addStatus(board, screen);
    // Has to run after the side bar and the sheets are built, since they fill the lists it walks.
    // A new tab belongs here too, or its sheet would share the board with the individual one from
    // the start.
    for (const auto tab :
         {ScoreManager::National, ScoreManager::International, ScoreManager::Breaks}) {
        for (const Ref<Object>& part : screen.HideObject[tab]) hidden(*part);
    }
    screen.ScoreUpdatePopup = page.notice("Sending your latest score", icons::Refresh);
}

}  // namespace snooker
