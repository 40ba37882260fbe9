#include "modes/legend_menu.hpp"

#include "shared/legends.hpp"

namespace snooker {

void LegendManager::onCreate() {
    Level2->icon = StarImg[isLegendLocked(2) ? 0 : 1];
    Level3->icon = StarImg[isLegendLocked(3) ? 0 : 1];
}

void LegendManager::SelectLevel(int level) {
    store().set(keys::CurrentMatchLevel, level);
    if (isLegendLocked(level)) return leaveToUnlock(level);

    const Story& story = info.at(level - 1);
    titleText->text = story.title;
    objText->text = story.objective;
    histText->text = story.history;
    infoImg->texture = story.picture;
    showObjective(true);

    const LegendScenario& scenario = kLegendScenarios.at(level - 1);
    scenario.storeFrames();
    store().set(keys::REDCOUNT, scenario.stagedReds);
}

void LegendManager::leaveToUnlock(int level) {
    store().set(keys::isLegend1, level == 2 ? 1 : 0);
    store().set(keys::isLegend2, level == 3 ? 1 : 0);
    store().set(keys::IsLegend, 1);
    store().set(keys::FromQuickPlay, 1);
    store().zero(keys::isFromPause);
    switchTo(scenes::MainMenu);
}

void LegendManager::onAcceptClick() {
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
