#include "content/scenes/build_list.hpp"

#include "content/scenes/menus/menu_scenes.hpp"
#include "content/scenes/online/online_scenes.hpp"
#include "content/scenes/table/table_scene.hpp"

namespace snooker {

SceneList snookerScenes() {
    SceneList list;
    addMenuScenes(list);
    addOnlineScenes(list);
    addTableScenes(list);
    return list;
}

SceneList revolverScenes() {
    SceneList list;
    return list;
}

}  // namespace snooker
