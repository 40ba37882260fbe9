// What the match flow does in the legend scenarios only.
#include "rules/match_flow.hpp"

#include "engine/ui/text.hpp"
#include "rules/match_rules.hpp"
#include "rules/match_state.hpp"
#include "shared/legends.hpp"
#include "shared/scenes.hpp"

namespace snooker {

void GameDefination::presetLegendBreaks() {
    const LegendScenario* legend = runningLegend();
    if (legend == nullptr || !legend->isStagedFrame()) return;
    for (const int side : {0, 1}) store().set(bestBreakKey(side), legend->scores[side]);
    // Where the player has yet to score, the opponent's lead is one famous break.
    if (legend->scores[0] == 0) showBestBreak(1, legend->scores[1]);
}

void GameDefination::runLegendClock() {
    const auto clock = legendClock(legendTimer, deltaTime());
    if (!clock) return;
    LegendTimerObj->setActive(true);
    legendTimer = clock->left;
    minLabel->text = fmt::format("{:02}", clock->minutes);
    secLabel->text = fmt::format("{:02}", clock->seconds);
    if (clock->runsOut) ShowLostGameOverStats();
}

void GameDefination::OnLegYesClick() {
    const LegendScenario* legend = runningLegend();
    (legend != nullptr ? *legend : kLegendScenarios[kMaximumBreakLevel - 1]).storeFrames();
    resumeInto(scenes::GamePlay);
}

void GameDefination::OnLegNoClick() {
    store().set(keys::FromTournament, 0);
    resumeInto(scenes::MenuRoom);
}

void GameDefination::OnLegFBClick() {
    store().set(keys::Share, 2);
}

}  // namespace snooker
