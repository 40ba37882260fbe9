/*
 * Puts together the scene lists of two games, one for snooker and one for the revolver game. The
 * snooker list is filled by a function from each group of scenes, while the revolver list is
 * written out in place. Each call returns a new list, and no state is kept here.
 */
#include "content/scenes/build_list.hpp"

#include "content/scenes/dev/aim_scenes.hpp"
#include "content/scenes/dev/debug_scenes.hpp"
#include "content/scenes/dev/effect_scenes.hpp"
#include "content/scenes/dev/menu_objects_scene.hpp"
#include "content/scenes/dev/physics_scenes.hpp"
#include "content/scenes/dev/pocket_finder_scene.hpp"
#include "content/scenes/dev/prototype_scenes.hpp"
#include "content/scenes/menus/menu_scenes.hpp"
#include "content/scenes/online/online_scenes.hpp"
#include "content/scenes/revolver/revolver_scenes.hpp"
#include "content/scenes/shop/shop_scenes.hpp"
#include "content/scenes/table/table_scene.hpp"
#include "content/scenes/versus/versus_scenes.hpp"
#include "shared/scenes.hpp"

namespace snooker {

SceneList snookerScenes() {
    SceneList list;
    // Every group adds to this same list, so a new group needs its own call here to be included.
    addMenuScenes(list);
    addShopScenes(list);
    addOnlineScenes(list);
    addTableScenes(list);
    addVersusScenes(list);
    addEffectScenes(list);
    addMenuObjectsScene(list);
    addPocketFinderScene(list);
    addAimScenes(list);
    addPhysicsScenes(list);
    addPrototypeScenes(list);
    addDebugScenes(list);
    return list;
}

SceneList revolverScenes() {
    // Each row pairs a scene with its builder, which is only named here and not run. Both
    // multiplayer scenes share one builder but still need a row each.
    return {{scenes::RevolverSplash, saloon::buildSplash, 0},
            {scenes::MainMenu, saloon::buildMenu},
            {scenes::RevolverRelay, saloon::buildRelay},
            {scenes::Dustwheel, saloon::buildLevelMode},
            {scenes::RiriviVizeZor, saloon::buildEndlessMode},
            {scenes::Multiplayer, saloon::buildUnavailableMode},
            {scenes::MultiplayerWiFiMode, saloon::buildUnavailableMode}};
}

}  // namespace snooker
