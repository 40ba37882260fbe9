/*
 * Builds the profile page out of views that start hidden: a form for the first visit, the profile
 * slots, two cards that share the place beside them, a form for a new profile, and a grid of
 * flags. One function adds each step and hands the objects that change to the controller, whose
 * handlers are wired to the buttons. The lists for the slots run in parallel, so the order in
 * which slots are added decides their index.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/scenes/online/adverts.hpp"
#include "content/widgets/page.hpp"
#include "frontend/flags.hpp"
#include "frontend/profile_manager.hpp"
#include "frontend/profile_menu.hpp"
#include "frontend/shop/list_marker.hpp"

namespace snooker {
namespace {

using namespace widgets;
using theme::kButtonHeight;
using Menu = ProfileMenuUIController;

constexpr float kFullCoinBar = 5000;
// The button from submit takes 72 at the bottom with a margin of 48 below it, which leaves 520 -
// 72 - 48 = 400 for the rows of addForm. The last of them starts at 264 and must end before 400.
constexpr Vec2 kFormSize{640, 520};

// Hides the view at once, so a page that has just been built shows none of them. All views hang
// from the same page content and may overlap.
Object& view(const Page& page, std::string name) {
    Object& object = hidden(group(page.content, std::move(name)));
    enterWith(object, clips::slideIn({0, -16}));
    return object;
}

// Holds references to objects that belong to the scene, and owns none of them. It only carries
// them from addForm to the function that stores them in the controller.
struct Form {
    Object& card;
    InputField& name;
    Menu::DropDown country;
};

/// A name, a country, and room for a button under them.
Form addForm(Object& parent, Menu& menu, std::string lead) {
    // Runs once for the first visit and once for a new profile, so there are two name fields and
    // two pickers. The callers store them in different members of the controller.
    Object& card = panel(parent, "Form", at::center({0, 16}, kFormSize));
    // Measures each row from the top of the card, with 48 free on both sides.
    const auto line = [](float top, float height) { return at::topBand(height, {48, top, 48, 0}); };
    label(card, "Lead", std::move(lead), theme::Lead.centered().wrapped(), line(32, 64));

    // The limits in the caption come from the controller's constants, so the text follows if they
    // change. Of the two, the upper one is also set on the field below; the lower one is merely
    // announced here.
    label(card, "Caption",
          fmt::format("NAME, {} TO {} CHARACTERS", Menu::kShortestName, Menu::kLongestName),
          theme::Caption, line(120, 24));
    InputField& name =
        inputField(card, "NameInput", "Tap to type your name", line(148, kButtonHeight));
    name.characterLimit = Menu::kLongestName;

    label(card, "Caption", "COUNTRY", theme::Caption, line(236, 24));
    Object& picker = blankButton(card, HANDLER(menu, onSelectCountryClick), theme::RaisedLook,
                                 line(264, kButtonHeight))
                         .object();
    // The globe and the flag share this frame, so the picker looks the same with either. It ends
    // at 16 + 50 = 66, and the label starts 16 further on, at 82.
    const Placement frame = at::left({16, 0}, {50, 36});
    icon(picker, icons::Globe, 28, theme::Quiet, frame);
    icon(picker, icons::Down, 28, theme::Quiet, at::rightBand(kButtonHeight));
    return {card,
            name,
            {flag(picker, "Flag", frame),
             label(picker, "Label", {}, theme::Lead, at::fill({82, 0, kButtonHeight, 0}))}};
}

// The form is const, yet a button can be added to its card, because constness doesn't reach
// through a reference member.
Button& submit(const Form& form, Action action) {
    return button(form.card, std::move(action), at::bottomBand(72, Insets::all(48)));
}

void addFirstVisit(const Page& page, Menu& menu) {
    // The panel must be stored before addForm runs, as the call below reads it back through the
    // controller.
    menu.StartPanel = view(page, "StartPanel");
    const Form form = addForm(
        *menu.StartPanel, menu,
        "Sign the members' book, and learn the table in a short frame against the computer.");
    menu.mStartInput = form.name;
    menu.startDropDown = form.country;
    menu.PlayBtn = submit(form, {"Play", HANDLER(menu, OnPlayClick), Kind::Accent, icons::Play});
}

void addNameEntry(const Page& page, Menu& menu) {
    // Stored first for the same reason as StartPanel: the form is built on the panel that the
    // controller now refers to.
    menu.CreateProfilePanel = view(page, "CreateProfilePanel");
    const Form form = addForm(*menu.CreateProfilePanel, menu,
                              "Each profile has its own coins, level and missions.");
    menu.mProfileInput = form.name;
    menu.dropDown = form.country;
    menu.NameEntryNextBtn = submit(form, {"Next", HANDLER(menu, OnProfileSubmit), Kind::Accent});
}

void addFlagGrid(const Page& page, Menu& menu) {
    Object& panel = view(page, "CountryPanel");
    const Scroller grid =
        tileGrid(panel, "Flags", at::center({0, 44}, {1160, 480}), {148, 102}, Axis::Horizontal, 4);
    // The same number, starting at 1, picks the handler's argument, the name, the flag and the
    // country, so a tap on "Flag7" calls FlagSelect with 7.
    for (int number = 1; number <= kCountryCount; ++number) {
        Object& tile =
            blankButton(grid.items, HANDLER(menu, FlagSelect, number), theme::RaisedLook, {})
                .object();
        tile.name = fmt::format("Flag{}", number);
        tile.add<DisableFlag>();
        flag(tile, "Flag", at::top({0, 12}, {76, 54})).texture = flagOf(number);
        label(tile, "Label", std::string(country(number).name),
              theme::Body.sized(13).centered().shrinking(11), at::bottomBand(24, {6, 0, 6, 7}));
    }
    menu.CountryPanel = panel;
    menu.flagView = grid.view;
    menu.flagGrid = scrollHints(grid);
    // A single mark serves the whole grid and starts on the first tile. This has to come after the
    // loop, since `front` needs at least one tile to exist.
    menu.flagMark = hidden(chosenMark(*grid.items.children().front()));
    menu.NextBtn = button(panel, {"Done", HANDLER(menu, OnNextClick), Kind::Accent, icons::Check},
                          at::bottomRight({0, 0}, {260, kButtonHeight}));
}

// These handlers take no slot number, unlike FlagSelect, so each slot brings three functions of
// its own.
struct SlotHandlers {
    Handler create;
    Handler select;
    Handler remove;
};

// Builds both states of a slot in one group: a vacant button that creates a profile, and a filled
// one that selects it. Six lists in the controller grow by one entry per call, so starting from
// empty lists the second slot has index 1 in all of them. An addition to one list that is skipped
// for some slot would break that match.
void addSlot(Object& slots, Menu& menu, const SlotHandlers& handlers) {
    Object& slot = group(slots, "Slot");
    const Look vacant =
        Look{.fill = theme::Panel.withAlpha(0.5F), .radius = theme::kCorner}.bordered(
            theme::Hairline);
    Object& empty = blankButton(slot, handlers.create, vacant, {}).object();
    label(empty, "Label", "New profile", theme::Label.centered().colored(theme::Quiet)).icon =
        icons::Add;

    Object& filled = blankButton(slot, handlers.select, theme::RaisedLook, {}).object();
    menu.slotFlags.emplace_back(flag(filled, "Flag", at::left({24, 0}, {72, 52})));
    menu.SelectProfileButtonLabels.emplace_back(label(
        filled, "Label", {}, theme::Label.sized(26).shrinking(18), at::fill({116, 0, 88, 0})));
    Object& mark = chosenMark(filled);
    // The caption is a child of the mark, so it belongs to whatever is done with the mark and
    // needs no entry of its own in the controller.
    label(mark, "Caption", "PLAYING", theme::Caption.colored(theme::Accent),
          at::left({117, 30}, {120, 20}));

    menu.EmptyButtons.emplace_back(empty);
    menu.ProfileButtons.emplace_back(filled);
    menu.activeMarks.emplace_back(mark);
    // The button hangs from the slot, not from the filled button, so hiding the filled one doesn't
    // hide it; the controller keeps it separately. The profile's label leaves 88 free for it: 16 +
    // 56 + 16.
    menu.DeleteButtons.emplace_back(
        iconButton(slot, icons::Delete, handlers.remove, at::right({16, 0}, {56, 56}), Kind::Bare)
            .object());
}

constexpr float kSlotsHeight = 464;
// The slots reach from -600 to -96, as their middle is -348 and their width 504. This card reaches
// from -72 to 600, which leaves a gap of 24 and makes the pair 1200 wide. Height and vertical
// place are equal, so the edges line up.
const Placement kBesideSlots = at::center({264, 44}, {672, kSlotsHeight});

void addSlots(const Page& page, Menu& menu) {
    menu.slotsPanel = view(page, "SlotsPanel");
    Object& slots = column(*menu.slotsPanel, "Slots", at::center({-348, 44}, {504, kSlotsHeight}));
    // The calls go from profile 1 to profile 3 because their order fixes the indices in the
    // controller's lists.
    addSlot(slots, menu,
            {HANDLER(menu, OnCreateProfile1Click), HANDLER(menu, OnSelectProfile1Click),
             HANDLER(menu, OnDeleteProfile1Click)});
    addSlot(slots, menu,
            {HANDLER(menu, OnCreateProfile2Click), HANDLER(menu, OnSelectProfile2Click),
             HANDLER(menu, OnDeleteProfile2Click)});
    addSlot(slots, menu,
            {HANDLER(menu, OnCreateProfile3Click), HANDLER(menu, OnSelectProfile3Click),
             HANDLER(menu, OnDeleteProfile3Click)});

    // This card and the statistics both use kBesideSlots, so they would cover each other if both
    // were shown. It is a view apart from the slots, which can thus stay while the card changes.
    menu.noProfilePanel = view(page, "NoProfilePanel");
    Object& card = panel(*menu.noProfilePanel, "Card", kBesideSlots);
    icon(card, icons::People, 88, theme::Accent, at::center({0, 110}, {120, 120}));
    label(card, "Heading", "Who is playing?", theme::Heading.centered(),
          at::center({0, 16}, {560, 48}));
    label(card, "Hint", "Choose a profile, or start a new one.",
          theme::Lead.centered().colored(theme::Quiet), at::center({0, -32}, {560, 32}));
    button(card, {"New profile", HANDLER(menu, ToggleView), Kind::Accent, icons::Add},
           at::bottom({0, 56}, {280, kButtonHeight}));
}

Text& addFigure(Object& figures, std::string caption) {
    // The caption is copied here to name the well, and moved only in the next call. Moving it
    // first would leave the name without a dependable text.
    Object& well = shape(figures, caption, theme::SunkenLook).object();
    label(well, "Caption", std::move(caption), theme::Caption.centered(),
          at::bottomBand(24, {0, 0, 0, 14}));
    // Returns the empty value label, not the well, so that the caller can store the part that
    // changes.
    return label(well, "Value", {}, theme::Heading.sized(40).centered().shrinking(18),
                 at::fill({8, 0, 8, 28}));
}

void addStatistics(const Page& page, Menu& menu) {
    Object& panel = view(page, "SelectProfilePanel");
    // The local variable `panel` hides the function of that name, hence the qualified call.
    Object& card = widgets::panel(panel, "Card", kBesideSlots);
    menu.SelectProfilePanel = panel;
    // The right inset keeps a long name off the flag: 32 for the margin, 84 for the flag and 16
    // between them make 132.
    menu.PlayerName = label(card, "PlayerName", {}, theme::Heading.sized(36).shrinking(22),
                            at::topBand(60, {32, 28, 132, 0}));
    menu.CountryImg = flag(card, "CountryImg", at::topRight({32, 28}, {84, 60}));

    Object& figures = row(card, "Figures", at::topBand(128, {32, 112, 32, 0}));
    menu.MatchesWon = addFigure(figures, "MATCHES WON");
    menu.MatchesLost = addFigure(figures, "MATCHES LOST");
    menu.Rank = addFigure(figures, "RANK");

    Object& purse = group(card, "Purse", at::topBand(kButtonHeight, {32, 272, 32, 0}));
    coin(purse, at::left({0, 0}, {36, 36}));
    menu.Coins = label(purse, "Coins", {}, theme::Heading.sized(28).shrinking(16),
                       at::left({50, 0}, {130, 48}));
    menu.CoinsBar = progressBar(purse, "CoinsBar", at::fill({190, 26, 0, 26}), kFullCoinBar);

    Object& links = row(card, "Links", at::bottomBand(kButtonHeight, Insets::all(32)));
    button(links, {"Missions", HANDLER(menu, OnMissionClick), Kind::Plain, icons::Flag}, {});
    button(links, {"Ranking", HANDLER(menu, OnLeaderboardClick), Kind::Plain, icons::Chart}, {});
    button(panel, {"Continue", HANDLER(menu, OnBackClick), Kind::Accent, icons::Play},
           at::bottomRight({0, 0}, {260, kButtonHeight}));
}

// A second way to pick a country, besides the flag grid. It reports the number to SelectedCountry,
// whereas the grid calls FlagSelect.
void addCountryList(const Page& page, Menu& menu) {
    const Popup popup = page.popup("CountryList", "Your country", {}, {1080, 660});
    countryList(popup.body, {}, 324,
                [&](int number) { return HANDLER(menu, SelectedCountry, number); });
    popup.button({"Cancel", HANDLER(menu, OnCountryListCloseClick)});
    menu.CountryList = popup.root;
}

void addPopups(const Page& page, Menu& menu) {
    // Sits in the page's corner, outside the views, so it doesn't depend on which of them is
    // showing. It starts hidden.
    menu.NoInternet = hidden(button(page.corner,
                                    {"No internet connection", HANDLER(menu, InternetClick),
                                     Kind::Plain, icons::Offline},
                                    at::size(340, kButtonHeight))
                                 .object());
    addCountryList(page, menu);
    const Popup question =
        page.popup("DeletePanel", "Delete this profile?",
                   "Its coins, level, items and missions\nwill be gone for good.");
    question.button({"No", HANDLER(menu, OnNoClick)});
    question.button({"Yes, delete", HANDLER(menu, OnYesClick), Kind::Danger});
    menu.DeletePanel = question.root;
    // The title is kept besides the popup itself, so the controller can reach the question's text
    // as well as the whole panel.
    menu.deleteQuestion = question.title;
}

}  // namespace

void buildProfileMenu(Scene& scene) {
    const Page page = widgets::page(scene, {});
    page.root.add<ProfileManager>();
    auto& menu = page.controller<Menu>();
    // The page is created without a title, because one header serves all the views. The controller
    // gets the title object to name the current one.
    menu.ProfileTitle = page.title;
    icon(page.header, icons::Person, 36, theme::Accent, at::leftBand(kButtonHeight));
    // The three back buttons differ in their handlers, and the controller holds each under its own
    // member, so a step back can mean something else in each view.
    menu.ProfileBackPanel = page.back(HANDLER(menu, OnBackClick)).object();
    menu.NameEntryBackPanel = page.back(HANDLER(menu, OnNameEntryBackClick)).object();
    menu.CountryBackPanel = page.back(HANDLER(menu, OnCountryBackClick)).object();

    addFirstVisit(page, menu);
    addSlots(page, menu);
    addStatistics(page, menu);
    addNameEntry(page, menu);
    addFlagGrid(page, menu);
    addPopups(page, menu);
    menu.Ads = adverts::addInterstitial(page.root);
}

}  // namespace snooker
