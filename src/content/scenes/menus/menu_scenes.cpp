/*
 * Appends the scenes of the menus to a list that the caller owns, pairing a scene's name with the
 * function that builds it. The first four entries also carry a number from scenes::index, and the
 * last two leave that place empty to reach the note after it.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "shared/scenes.hpp"

namespace snooker {

void addMenuScenes(SceneList& list) {
    using namespace scenes;
    // Insertion at the end keeps what the list already holds and the order of the entries below.
    // Nothing looks for duplicates, so a second call would add them all again.
    list.insert(
        list.end(),
        {
            {Startup, buildStartup, scenes::index::Startup},
            {MenuLoading, buildMenuLoading, scenes::index::MenuLoading},
            {MenuRoom, buildMenuRoom, scenes::index::MenuRoom},
            {MatchLoading, buildMatchLoading, scenes::index::MatchLoading},
            {MainMenu, buildMainMenu},
            {ProfileMenu, buildProfileMenu},
            {OptionsMenu, buildOptionsMenu},
            {TutorialMenu, buildTutorialMenu},
            {MissionsMenu, buildMissionsMenu},
            {QuickPlayMenu, buildQuickPlayMenu},
            {SinglePlayerMenu, buildSinglePlayerMenu},
            {TournamentOptionsMenu, buildTournamentOptionsMenu},
            {PracticeOptionsMenu, buildPracticeOptionsMenu},
            {SelectionMenu, buildSelectionMenu},
            {TournamentMenu, buildTournamentMenu},
            {LegendMenu, buildLegendMenu},
            {"MultiplayerOptions", buildSteppedOptions, {}, "An older panel of match options"},
            {"FirstTimePanels",
             buildFirstTimePanels,
             {},
             "Panels that are shown only the first time"},
        });
}

}  // namespace snooker
