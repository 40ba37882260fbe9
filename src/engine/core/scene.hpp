// Scenes: named sets of objects, each made by a builder, and the ways to load them.
#pragma once

#include "engine/core/math.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

/// One load of a scene. A builder fills it with objects.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    /// Makes a new root object.
    Object& add(std::string objectName, Vec3 position = kZero);

private:
    std::string name_;
};

struct SceneEntry {
    std::string_view name;
    std::function<void(Scene&)> build;
    /// Its place in the build list, where the game addresses it by that. The game starts at 0.
    std::optional<int> buildIndex = std::nullopt;
    /// What it shows, for a scene that is opened only by hand; `--help` lists these.
    std::string_view summary = {};
};

using SceneList = std::vector<SceneEntry>;

/// A scene by name or by build index.
struct SceneId {
    SceneId(std::string_view sceneName) : name(sceneName) {}
    SceneId(const std::string& sceneName) : name(sceneName) {}
    SceneId(const char* sceneName) : name(sceneName) {}
    SceneId(int index) : buildIndex(index) {}

    std::string name;
    std::optional<int> buildIndex;
};

/// The entry that `id` names, or null.
const SceneEntry* findScene(const SceneList& list, const SceneId& id);

/// How far a load in the background has come.
struct SceneLoad {
    float progress = 0;  ///< 0..1
    bool isDone = false;
};

// A load happens at the end of the frame. An unknown scene is an error in the log.

/// Replaces all that is loaded, but for the objects that are kept across loads.
void loadScene(const SceneId& id);
void loadSceneAdditive(const SceneId& id);
/// Adds the scene after a frame in which a loading screen can show the progress.
std::shared_ptr<const SceneLoad> loadSceneInBackground(const SceneId& id);

}  // namespace engine
