// The scenes from the launch to the start of a match.
#pragma once

#include "shared/game.hpp"

namespace snooker {

// Adds to the end of the list and clears nothing, so scenes that were put there earlier stay in
// front.
void addMenuScenes(SceneList& list);

// The builders share one signature because addMenuScenes stores them side by side in one list.
// Changing it for one of them would break its entry there.
void buildStartup(Scene& scene);
void buildMenuLoading(Scene& scene);
void buildMatchLoading(Scene& scene);
void buildMenuRoom(Scene& scene);
void buildFirstTimePanels(Scene& scene);

void buildMainMenu(Scene& scene);
void buildProfileMenu(Scene& scene);
void buildOptionsMenu(Scene& scene);
void buildTutorialMenu(Scene& scene);
void buildMissionsMenu(Scene& scene);

void buildQuickPlayMenu(Scene& scene);
void buildSinglePlayerMenu(Scene& scene);
void buildTournamentOptionsMenu(Scene& scene);
void buildPracticeOptionsMenu(Scene& scene);
void buildSteppedOptions(Scene& scene);
void buildSelectionMenu(Scene& scene);
void buildTournamentMenu(Scene& scene);
void buildLegendMenu(Scene& scene);

}  // namespace snooker
