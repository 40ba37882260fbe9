/*
 * Adds root objects to a scene, finds scenes in a list, and passes load requests to the world; the
 * three ways to load differ only in the mode they ask for.
 */
#include "engine/core/scene.hpp"

#include "engine/core/world.hpp"

namespace engine {

Object& Scene::add(std::string objectName, Vec3 position) {
    Object& object = world().makeObject(std::move(objectName), *this);
    object.setLocalPosition(position);
    return object;
}

const SceneEntry* findScene(const SceneList& list, const SceneId& id) {
    const auto found = std::ranges::find_if(list, [&id](const SceneEntry& entry) {
        // A build index, if given, decides alone: 0 matches the entry whose index is 0, and
        // entries without one never match.
        return id.buildIndex ? entry.buildIndex == id.buildIndex : entry.name == id.name;
    });
    // Points into the list, so it holds only while the list is unchanged.
    return found == list.end() ? nullptr : &*found;
}

void loadScene(const SceneId& id) {
    world().requestLoad(id, World::LoadMode::Whole);
}

void loadSceneAdditive(const SceneId& id) {
    world().requestLoad(id, World::LoadMode::Additive);
}

std::shared_ptr<const SceneLoad> loadSceneInBackground(const SceneId& id) {
    return world().requestLoad(id, World::LoadMode::Background);
}

}  // namespace engine
