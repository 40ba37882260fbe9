/*
 * Drives the frame and settles when components start and when they go. A component gets its number
 * in admit, passes through toStart_ into the phase lists, and is called from there in the order of
 * the numbers. Doomed objects are only marked at first; retireDoomed then makes the last calls,
 * and removeDoomed frees the memory after them. Scene loads come last in the frame, when no phase
 * list is being walked.
 */
#include "engine/core/world.hpp"

#include "engine/core/guarded.hpp"
#include "engine/core/log.hpp"
#include "engine/core/run_static.hpp"
#include "engine/core/target.hpp"

namespace engine {
namespace {
/// What a background load reports in the frame before its scene is built.
constexpr float kProgressBeforeBuild = 0.5F;
}  // namespace

World::World(SceneList scenes) : sceneList_(std::move(scenes)) {
    detail::resetRunStatics();
}

World::~World() {
    // The Service base goes after this body, so world() still works in the components' last calls.
    doomScenes(true);
    destroyDoomed();
}

void World::runFrame(const std::function<void()>& input, const std::function<void()>& solve) {
    clock_.beginFrame();
    if (input) input();
    startNewComponents();
    // A frame may hold several steps or none, depending on the clock. Forces added in onStep are
    // there for the solve of the same step.
    while (clock_.nextStep()) {
        run(Component::Step, &Component::onStep);
        if (solve) solve();
    }
    run(Component::Frame, &Component::onFrame);
    routines_.resumeDue();
    run(Component::LateFrame, &Component::onLateFrame);
    routines_.sweep();
    destroyDoomed();
    performLoads();
}

void World::tellPause(bool paused) {
    tellAll([paused](Component& component) { component.onPause(paused); });
}

void World::tellQuit() {
    tellAll([](Component& component) { component.onQuit(); });
}

void World::tellAll(const std::function<void(Component&)>& call) {
    // Gathered before any call, since a callback that makes an object would upset a walk over
    // objects_. Whether the object is active is asked only when its turn comes, so an earlier
    // callback can still silence a later one.
    std::vector<Component*> all;
    for (const auto& object : objects_) {
        for (const auto& component : object->components_) all.push_back(component.get());
    }
    std::ranges::sort(all, {}, &Component::order);
    for (Component* component : all) {
        if (component->object().activeInHierarchy_) guarded(*component, [&] { call(*component); });
    }
}

std::vector<std::string> World::loadedScenes() const {
    std::vector<std::string> names;
    for (const auto& scene : scenes_) {
        if (hasObjects(*scene)) names.push_back(scene->name());
    }
    return names;
}

bool World::hasObjects(const Scene& scene) const {
    return std::ranges::any_of(objects_,
                               [&scene](const auto& object) { return object->scene_ == &scene; });
}

Scene& World::build(std::string_view name, const std::function<void(Scene&)>& builder) {
    Scene& scene = *scenes_.emplace_back(std::make_unique<Scene>(std::string(name)));
    assemble([&] { builder(scene); });
    // Checked after assemble, so targets that components set while they are being created count
    // too. A scene left without objects is dropped by the next removeDoomed, and the returned
    // reference with it.
    for (const std::string& unanswered : unansweredMessages(scene)) logError("{}", unanswered);
    return scene;
}

std::shared_ptr<const SceneLoad> World::requestLoad(const SceneId& id, LoadMode mode) {
    auto state = std::make_shared<SceneLoad>();
    if (const SceneEntry* entry = findScene(sceneList_, id)) {
        // A whole load would remove whatever was asked for before it.
        if (mode == LoadMode::Whole) loads_.clear();
        // The entry points into sceneList_, which must therefore not change while a load is
        // pending.
        loads_.push_back({entry, mode, state});
    } else {
        logError("there is no scene {}", id.buildIndex ? std::to_string(*id.buildIndex) : id.name);
    }
    return state;
}

void World::performLoads() {
    // The list is taken out first, so a load requested by a builder or a last call waits for the
    // next pass. A background load asked for in frame 7 is put back at the end of that frame with
    // progress 0.5, and is built at the end of frame 8.
    for (PendingLoad& load : std::exchange(loads_, {})) {
        if (load.mode == LoadMode::Background && load.state->progress == 0) {
            load.state->progress = kProgressBeforeBuild;
            loads_.push_back(std::move(load));
            continue;
        }
        if (load.mode == LoadMode::Whole) {
            // The old objects get their last calls and are freed before the new scene is built, so
            // the two never overlap. Kept roots stay, with their children.
            doomScenes(false);
            destroyDoomed();
        }
        build(load.entry->name, load.entry->build);
        *load.state = {.progress = 1, .isDone = true};
    }
}

Object& World::makeObject(std::string name, Scene& scene) {
    ++structureVersion_;
    return *objects_.emplace_back(std::unique_ptr<Object>(new Object(std::move(name), scene)));
}

void World::admit(Component& component) {
    component.order_ = nextOrder_++;
    // With no assembly open the limit is UINT64_MAX, and the component is refreshed at once. If an
    // assembly began when nextOrder_ was 5, components 5, 6 and so on wait until it ends.
    if (component.order_ >= firstUnfinished_) {
        assembling_.push_back(&component);
    } else {
        component.refresh();
    }
}

void World::assemble(const std::function<void()>& fill) {
    if (firstUnfinished_ != kNoneUnfinished) {  // Part of a larger assembly, which will finish it.
        fill();
        return;
    }
    firstUnfinished_ = nextOrder_;
    try {
        fill();
    } catch (...) {
        // Reopens the way for later assemblies, and forgets the waiting components so that none of
        // those will refresh them.
        firstUnfinished_ = kNoneUnfinished;
        assembling_.clear();
        throw;
    }
    // Closed before the refreshes, so a component added during one is admitted at once and not
    // left waiting in a list that nobody empties.
    firstUnfinished_ = kNoneUnfinished;
    for (Component* component : std::exchange(assembling_, {})) component->refresh();
}

void World::startNewComponents() {
    // An onStart may bring further components, so this goes on until a round leaves none.
    while (!toStart_.empty()) {
        std::vector<Component*> batch = std::exchange(toStart_, {});
        std::ranges::sort(batch, {}, &Component::order);
        for (Component* component : batch) {
            if (component->started_ || !component->running_) continue;
            // Set before the call, so that an onStart that fails is not tried again.
            component->started_ = true;
            // It joins the list of every phase at the place of its number; run drops it from those
            // it takes no part in.
            for (auto& list : phases_) {
                list.insert(
                    std::ranges::upper_bound(list, component->order_, {}, &Component::order),
                    component);
            }
            guarded(*component, [component] { component->onStart(); });
        }
    }
}

void World::run(Component::Phase phase, void (Component::*callback)()) {
    // Starting inserts into the phase lists, so it has to be over before the loop walks one.
    startNewComponents();
    bool anyLeft = false;
    for (Component* component : phases_[phase]) {
        if (!component->running_) continue;
        guarded(*component, [&] { (component->*callback)(); });
        anyLeft |= !component->takesPartIn(phase);
    }
    if (anyLeft) {
        // Erased after the loop, as doing it inside would break the iteration.
        std::erase_if(phases_[phase], [phase](Component* c) { return !c->takesPartIn(phase); });
    }
}

void World::doomScenes(bool evenKeptObjects) {
    for (const auto& object : objects_) {
        // Only roots are tested: a child goes with its root, even if the child itself is marked as
        // kept.
        if (object->parent_ == nullptr && (evenKeptObjects || !object->keptAcrossLoads_)) {
            object->destroy();
        }
    }
}

void World::doomTree(Object& object) {
    object.doomed_ = true;
    for (Object* child : object.children_) doomTree(*child);
}

void World::destroyDoomed() {
    if (!std::exchange(anyDoomed_, false)) return;
    // A component's last calls may make or destroy more.
    while (retireDoomed()) {
    }
    // Swept while the retired components still exist, before removeDoomed frees them.
    routines_.sweep();
    removeDoomed();
}

bool World::retireDoomed() {
    std::vector<Component*> leaving;
    for (const auto& object : objects_) {
        if (object->doomed_) doomTree(*object);
    }
    for (const auto& object : objects_) {
        for (const auto& component : object->components_) {
            // Leaving out the retired ones lets the loop in destroyDoomed end: a pass that finds
            // nobody new returns false.
            if ((object->doomed_ || component->doomed_) && !component->retired_) {
                leaving.push_back(component.get());
            }
        }
    }
    std::ranges::sort(leaving, {}, &Component::order);
    for (Component* component : leaving) component->retire();
    return !leaving.empty();
}

void World::removeDoomed() {
    const auto isRetired = [](const auto& component) { return component->retired_; };
    const auto isDoomed = [](const auto& object) { return object->doomed_; };

    // The bare pointers go first, because the test reads through them and the components are freed
    // just below. Scenes come after objects_, since hasObjects looks there.
    for (auto& list : phases_) std::erase_if(list, isRetired);
    std::erase_if(toStart_, isRetired);
    for (const auto& object : objects_) {
        std::erase_if(object->components_, isRetired);
        std::erase_if(object->children_, isDoomed);
    }
    std::erase_if(objects_, isDoomed);
    std::erase_if(scenes_, [this](const auto& scene) { return !hasObjects(*scene); });
    ++structureVersion_;
}

}  // namespace engine
