/*
 * Leads from the choice of a scenario through its story to the match. SelectLevel stores the
 * number under CurrentMatchLevel and onAcceptClick reads it back, so the store links the two
 * steps. A locked scenario turns off to the main menu instead.
 */
#include "modes/legend_menu.hpp"

#include "shared/legends.hpp"

namespace snooker {
namespace {

/// Its reds are stored as soon as it is chosen; the others' wait for Accept.
constexpr int kComebackLevel = 3;

}  // namespace

void LegendManager::onCreate() {
    Level2->icon = StarImg[isLegendLocked(2) ? 0 : 1];
    Level3->icon = StarImg[isLegendLocked(3) ? 0 : 1];
}

void LegendManager::SelectLevel(int level) {
    store().set(keys::CurrentMatchLevel, level);
    showObjective(true);
    if (isLegendLocked(level)) return leaveToUnlock(level);
    // Keeps info[level - 1] in range: with three stories, levels 1 to 3 pass.
    if (level < 1 || level > std::ssize(info)) return;

    const Story& story = info[level - 1];
    titleText->text = story.title;
    objText->text = story.objective;
    histText->text = story.history;
    infoImg->texture = story.picture;

    const LegendScenario& scenario = kLegendScenarios.at(level - 1);
    scenario.storeFrames();
    if (level == kComebackLevel) store().set(keys::REDCOUNT, scenario.stagedReds);
}

void LegendManager::leaveToUnlock(int level) {
    // Both flags are written, so one left from an earlier choice is cleared: level 3 stores 0 and
    // 1.
    store().set(keys::isLegend1, level == 2 ? 1 : 0);
    store().set(keys::isLegend2, level == 3 ? 1 : 0);
    store().set(keys::IsLegend, 1);
    store().set(keys::FromQuickPlay, 1);
    store().zero(keys::isFromPause);
    switchTo(scenes::MainMenu);
}

void LegendManager::onAcceptClick() {
    // Scenarios count from 1 and the table from 0, so level 3 reads entry 2.
    const LegendScenario& scenario = kLegendScenarios.at(store().get(keys::CurrentMatchLevel) - 1);
    store().set(keys::REDCOUNT,
                scenario.isStagedFrame() ? scenario.stagedReds : scenario.laterReds);
    startMatch();
}

void LegendManager::onBackClick() {
    leaveAfter(kLeaveSeconds, [this] { switchTo(scenes::MainMenu); });
}

void LegendManager::showObjective(bool show) {
    LevelMenu->setActive(!show);
    ObjectiveMenu->setActive(show);
}

}  // namespace snooker
