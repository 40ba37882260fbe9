/*
 * Builds the missions page as a scrolling grid with one plate for each achievement number from 1
 * to kAchievementCount. A plate joins the achievement's title with its line from kTasks and
 * returns its tick, which the builder appends to the controller's TickObject. The controller is
 * thus handed the ticks in number order, along with the tally in the corner.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/widgets/page.hpp"
#include "modes/missions_menu.hpp"
#include "shared/achievements.hpp"

namespace snooker {
namespace {

using namespace widgets;

// Serves both as the text on a plate and as the mark by which addMission knows that the plate
// should be dimmed.
constexpr std::string_view kNotOnOffer = "Not on offer yet";

/// What earns each achievement, in the order of their numbers.
constexpr std::array<std::string_view, kAchievementCount> kTasks{
    "Pot the pink after a red",
    "Pot the black after a red",
    "Pot the blue after a red",
    "Pot the green after a red",
    "Pot the brown after a red",
    "Pot the yellow after a red",
    "Pot two reds with one shot",
    "Pot three reds with one shot",
    "Pot a ball with a thunderous shot",
    kNotOnOffer,
    "Pot the white",
    "See your opponent pot the white",
    "Win a match with five or six frames",
    "Win a match with seven frames or more",
    "Commit a foul",
    "Lose a match",
    "Score 20 in a frame",
    "Score 50 in a frame",
    "Score 75 in a frame",
    "Score 100 in a frame",
    "Score 150 in a frame",
    "Score 200 in a frame",
    kNotOnOffer,
    kNotOnOffer,
    kNotOnOffer,
    "Pot two balls in one visit",
    "Pot four balls in one visit",
    "Pot six balls in one visit",
    kNotOnOffer,
    kNotOnOffer,
    "Win a match of nine frames or more",
};

/// Returns its tick.
Object& addMission(Object& grid, int number) {
    // Numbers start at 1 and the array at 0, so number 11 reads index 10, "Pot the white". A
    // number of 0 would wrap to a huge index, which `at` answers with an exception instead of a
    // stray read.
    const std::string_view task = kTasks.at(static_cast<std::size_t>(number - 1));
    Object& plate = shape(grid, "Mission", theme::PanelLook).object();
    // The views are compared by their characters, so any entry with this wording is dimmed. Number
    // 10 is the first such one.
    if (task == kNotOnOffer) plate.get<Widget>().opacity = 0.55F;
    label(plate, "Title", std::string(achievementTitle(number)), theme::Label.sized(20),
          at::fill({80, 0, 12, 24}));
    label(plate, "Task", std::string(task), theme::Note.sized(15).shrinking(12),
          at::fill({80, 28, 12, 0}));

    Object& medal =
        shape(plate, "Medal", theme::SunkenLook.rounded(kRound), at::left({16, 0}, {50, 50}))
            .object();
    icon(medal, icons::Medal, 28, theme::Quiet.withAlpha(0.6F));
    // The number becomes part of the name, as in "Tick7", so the ticks of different plates don't
    // share one.
    Object& tick =
        shape(medal, fmt::format("Tick{}", number), theme::AccentLook.rounded(kRound)).object();
    icon(tick, icons::Check, 32, theme::OnAccent);
    return tick;
}

}  // namespace

void buildMissionsMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Missions");
    auto& menu = page.controller<MissionMenuUIController>();
    page.back(HANDLER(menu, OnBackClick));
    label(page.corner, "Reward", "5 coins for each", theme::Note.aligned(Align::End),
          at::size(200, 0));
    // The count has no text yet; the controller receives the label to fill it in.
    menu.tally =
        label(panel(page.corner, "Tally", at::size(176, 0)), "Count", {}, theme::Label.centered());
    menu.tally->icon = icons::Trophy;

    const Scroller grid = tileGrid(page.content, "Missions", {}, {384, 84}, Axis::Vertical, 0, 12);
    for (int number = 1; number <= kAchievementCount; ++number) {
        // Appending in step with the loop puts the tick of mission n at index n - 1, so the loop
        // must keep its order and skip no number.
        menu.TickObject.emplace_back(addMission(grid.items, number));
    }
}

}  // namespace snooker
