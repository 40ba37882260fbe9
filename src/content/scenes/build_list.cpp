#include "content/scenes/build_list.hpp"

namespace snooker {

SceneList snookerScenes() {
    SceneList list;
    return list;
}

SceneList revolverScenes() {
    SceneList list;
    return list;
}

}  // namespace snooker
