/*
 * Builds the four pages on which a match is set up. Three of them share the rows made by
 * addChoices, whose parts are stored in a MatchOptions; the fourth steps through its values with
 * arrows. optionSheet sizes its panel from a row count given beforehand, so that count must equal
 * the rows added afterwards. The sheet and the rows for reds, frames and cloth stand outside the
 * unnamed namespace, so other scenes can use them too.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/scenes/menus/option_sheet.hpp"
#include "modes/match_options.hpp"
#include "modes/stepped_options.hpp"

namespace snooker {
namespace {

using namespace widgets;

constexpr float kRowHeight = 72;
constexpr float kPadding = 28;
const Placement kRow = at::size(0, kRowHeight);

// Adds four rows, or three without frames; the caller's count for optionSheet has to agree.
void addChoices(Object& rows, MatchOptions& menu, bool withFrames) {
    addRedsChoice(rows, menu);
    if (withFrames) addFramesChoice(rows, menu);
    addClothChoice(rows, menu);
    menu.CueLevels = choiceRow(rows, "Cue power",
                               {{"Level 1", HANDLER(menu, OnCueLevel1Click)},
                                {"Level 2", HANDLER(menu, OnCueLevel2Click)},
                                {"Level 3", HANDLER(menu, OnCueLevel3Click)},
                                {"Level 4", HANDLER(menu, OnCueLevel4Click)}},
                               kRow);
}

void addCueSale(const Page& page, PaidMatchOptions& menu) {
    page.balance();
    // Starts at 1, since the first level has no lock: LockIcon[0] belongs to CueLevels[1], and
    // four levels get three locks. The segments are found through CueLevels, so addChoices must
    // have run by now.
    for (std::size_t power = 1; power < menu.CueLevels.size(); ++power) {
        Object& segment = *menu.CueLevels[power]->object().parent();
        menu.LockIcon.emplace_back(
            icon(segment, icons::Lock, 22, colors::Black, at::left({14, 0}, {28, 28})).object());
    }
    const Popup popup = page.popup("PopUp", "A stronger cue");
    popup.button({"Close", HANDLER(menu, OnCloseClick)});
    menu.PopUp = popup.root;
    menu.CoinsText = popup.message;
    menu.BuyBtn = popup.button({"Buy", HANDLER(menu, OnBuyClick), Kind::Accent}).object();
}

MultiplayerOptions::Selector stepper(Object& rows, std::string title,
                                     const std::vector<std::string>& values, Handler down,
                                     Handler up) {
    // Uses the title while it is still whole; the next line moves it away, so the two cannot
    // change places.
    Object& line = group(rows, title, kRow);
    label(line, "Title", std::move(title), theme::Label);
    Object& well = shape(line, "Well", theme::SunkenLook, at::rightBand(520)).object();
    MultiplayerOptions::Selector selector;
    for (const std::string& value : values) {
        // The values lie on top of one another in the well, kept in the order given. None is
        // hidden here, so whoever holds the selector has to show one at a time.
        selector.values.emplace_back(label(well, "Value", value, theme::Label.centered()).object());
    }
    selector.down =
        iconButton(well, icons::Left, std::move(down), at::left({4, 0}, {64, 64})).object();
    selector.up =
        iconButton(well, icons::Right, std::move(up), at::right({4, 0}, {64, 64})).object();
    return selector;
}

}  // namespace

Object& optionSheet(const Page& page, int rows) {
    // n rows have n - 1 gaps, so one gap is taken off again. Four rows give 4 * 72 + 3 * kGap + 2
    // * 28 = 344 + 3 * kGap. This holds only while the column below spaces its rows by kGap.
    const float height =
        static_cast<float>(rows) * (kRowHeight + theme::kGap) - theme::kGap + 2 * kPadding;
    Object& plate = panel(page.content, "Sheet", at::center({0, 44}, {1000, height}));
    return column(plate, "Rows", at::fill(Insets::axes(40, kPadding)));
}

void addRedsChoice(Object& rows, MatchOptions& menu) {
    // The first choice reads 6, although its handler is named OnBall5Click.
    menu.BallCount = choiceRow(rows, "Reds",
                               {{"6", HANDLER(menu, OnBall5Click)},
                                {"10", HANDLER(menu, OnBall10Click)},
                                {"15", HANDLER(menu, OnBall15Click)}},
                               kRow);
}

void addFramesChoice(Object& rows, MatchOptions& menu) {
    menu.Frames = choiceRow(rows, "Frames",
                            {{"1", HANDLER(menu, OnFrame1Click)},
                             {"3", HANDLER(menu, OnFrame3Click)},
                             {"5", HANDLER(menu, OnFrame5Click)},
                             {"7", HANDLER(menu, OnFrame7Click)},
                             {"9", HANDLER(menu, OnFrame9Click)}},
                            kRow);
}

void addClothChoice(Object& rows, MatchOptions& menu) {
    menu.Clothe = choiceRow(
        rows, "Cloth",
        {{"Smooth", HANDLER(menu, OnSmoothClick)}, {"Rough", HANDLER(menu, OnRoughClick)}}, kRow);
}

void buildSinglePlayerMenu(Scene& scene) {
    // The function has to be qualified: the variable `page` is already in scope in its own
    // initialiser and would hide it.
    const Page page = widgets::page(scene, "Match options");
    auto& menu = page.controller<SinglePlayerMenu>();
    page.back(HANDLER(menu, OnSinglePlayerBack));
    addChoices(optionSheet(page, 4), menu, true);
    page.next("Next", HANDLER(menu, OnSinglePlayerPress), icons::Forward);
    addCueSale(page, menu);
}

void buildTournamentOptionsMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Tournament options");
    auto& menu = page.controller<TournamentOptions>();
    page.back(HANDLER(menu, OnBackClick));
    // Three rows, as the frames are left out here.
    addChoices(optionSheet(page, 3), menu, false);
    page.next("Next", HANDLER(menu, OnNextPress), icons::Forward);
    addCueSale(page, menu);
}

void buildPracticeOptionsMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Practice");
    auto& menu = page.controller<PracticeOptionsMenu>();
    page.back(HANDLER(menu, OnBackClick));
    Object& rows = optionSheet(page, 5);
    // Four rows, with aim assist as the fifth. No addCueSale follows, so this page shows no
    // balance and no locks on the cue levels.
    addChoices(rows, menu, true);
    menu.AimAssist = choiceRow(
        rows, "Aim assist",
        {{"On", HANDLER(menu, OnAimOnClick)}, {"Off", HANDLER(menu, OnAimOffClick)}}, kRow);
    page.next("Next", HANDLER(menu, OnSinglePlayerPress), icons::Forward);
}

void buildSteppedOptions(Scene& scene) {
    const Page page = widgets::page(scene, "Match options");
    auto& menu = page.controller<MultiplayerOptions>();
    page.back(HANDLER(menu, OnSinglePlayerBack));
    page.next("Play", HANDLER(menu, OnSinglePlayerPress));

    std::vector<std::string> frames;
    // Taking the texts from kFrameCounts keeps each one at the index of its count.
    for (const int count : MultiplayerOptions::kFrameCounts)
        frames.push_back(std::to_string(count));
    Object& rows = optionSheet(page, 5);
    menu.difficulty =
        stepper(rows, "Difficulty", {"Easy", "Medium", "Hard"}, HANDLER(menu, OnDifficulitySetPrev),
                HANDLER(menu, OnDifficulitySetNext));
    menu.frames = stepper(rows, "Frames", frames, HANDLER(menu, OnFramesSetPrev),
                          HANDLER(menu, OnFramesSetNext));
    menu.cloth = stepper(rows, "Cloth", {"Smooth", "Rough"}, HANDLER(menu, OnClothSetPrev),
                         HANDLER(menu, OnClothSetNext));
    // Off comes first here, so the value at index 0 reads Off; the practice page lists On first.
    menu.aim = stepper(rows, "Aim assist", {"Off", "On"}, HANDLER(menu, OnAimSetPrev),
                       HANDLER(menu, OnAimSetNext));
    menu.chalk = stepper(rows, "Automatic chalk", {"Off", "On"}, HANDLER(menu, OnChalkSetPrev),
                         HANDLER(menu, OnChalkSetNext));
    // The usual band would lie over the Play button. On the page, it leaves with the page.
    widgets::label(page.content, "Caption",
                   "An older panel of match options. The arrows step through each one.",
                   theme::Note, at::bottomLeft({0, 0}, {800, theme::kButtonHeight}));
}

}  // namespace snooker
