// The world: owns every object, and runs the components, routines and scene loads of a frame.
#pragma once

#include "engine/core/game_clock.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine_runner.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/service.hpp"

#include <array>
#include <memory>
#include <vector>

namespace engine {

/// Services that components use when they go (physics, the store) must outlive the World.
class World : public Service<World> {
public:
    explicit World(SceneList scenes = {});
    ~World();

    /// One frame: start of new components, physics steps, frames, routines, late frames,
    /// destruction and scene loads. `input` runs first, and `solve` in each physics step after the
    /// components' own step.
    void runFrame(const std::function<void()>& input = {}, const std::function<void()>& solve = {});
    void runGui() { run(Component::Gui, &Component::onGui); }
    void tellPause(bool paused);
    void tellQuit();

    [[nodiscard]] const SceneList& sceneList() const { return sceneList_; }
    /// The names of the scenes that still have an object, in the order of their loading.
    [[nodiscard]] std::vector<std::string> loadedScenes() const;
    /// Adds a scene at once. Each message that it sends to an object that does not answer it is an
    /// error in the log.
    Scene& build(std::string_view name, const std::function<void(Scene&)>& builder);

    enum class LoadMode { Whole, Additive, Background };
    std::shared_ptr<const SceneLoad> requestLoad(const SceneId& id, LoadMode mode);
    /// Does the loads that were asked for, as the end of each frame does.
    void performLoads();

    /// Every object, active or not, oldest first.
    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// Changes whenever an object or component comes, goes, is switched or gets another parent.
    [[nodiscard]] std::uint64_t structureVersion() const { return structureVersion_; }

    void requestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool isQuitRequested() const { return quitRequested_; }

private:
    friend class Component;
    friend class Object;
    friend class Scene;
    friend Object& instantiate(const Template&, Object&);

    static constexpr std::uint64_t kNoneUnfinished = UINT64_MAX;

    struct PendingLoad {
        const SceneEntry* entry;
        LoadMode mode;
        std::shared_ptr<SceneLoad> state;
    };

    Object& makeObject(std::string name, Scene& scene);
    void admit(Component& component);
    /// Runs `fill`, and only then creates the components that it added.
    void assemble(const std::function<void()>& fill);
    void startNewComponents();
    void run(Component::Phase phase, void (Component::*callback)());
    void tellAll(const std::function<void(Component&)>& call);
    [[nodiscard]] bool hasObjects(const Scene& scene) const;
    void destroyDoomed();
    /// Makes the last calls of the doomed components; false when there were none.
    bool retireDoomed();
    static void doomTree(Object& object);
    void removeDoomed();
    void doomScenes(bool evenKeptObjects);

    GameClock clock_;
    SceneList sceneList_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Object>> objects_;
    RoutineRunner routines_;

    std::array<std::vector<Component*>, Component::PhaseCount> phases_;
    std::vector<Component*> toStart_;
    std::vector<Component*> assembling_;
    std::vector<PendingLoad> loads_;

    std::uint64_t nextOrder_ = 1;
    /// Components from this order on are still being set up by a builder.
    std::uint64_t firstUnfinished_ = kNoneUnfinished;
    std::uint64_t structureVersion_ = 1;
    bool anyDoomed_ = false;
    bool quitRequested_ = false;
};

inline World& world() {
    return World::current();
}

/// The first component of that type on an active object, or null.
template <class T>
T* findComponent() {
    for (const auto& object : world().objects()) {
        if (!object->isActiveInHierarchy()) continue;
        if (T* match = object->find<T>()) return match;
    }
    return nullptr;
}

}  // namespace engine
