/*
 * Turns changes of state into lifecycle calls. setEnabled() and retire() set a flag and call
 * refresh(), which compares running_ with what the flags and the object now ask for and makes only
 * the calls that are due. retired_ is never cleared here, and it bars both running and new
 * routines.
 */
#include "engine/core/component.hpp"

#include "engine/core/guarded.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// Takes the action by value, so the coroutine's frame owns it throughout the wait.
Routine runLater(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

}  // namespace

void detail::startRoutineOn(Component& component, Routine routine) {
    component.startRoutine(std::move(routine));
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refresh();
}

void Component::destroy() {
    doomed_ = true;
    world().anyDoomed_ = true;
}

RoutineId Component::startRoutine(Routine routine) {
    if (retired_ || !object_->isActiveInHierarchy()) return RoutineId::None;
    return world().routines_.start(*this, std::move(routine));
}

RoutineId Component::after(float delay, std::function<void()> action) {
    return startRoutine(runLater(delay, std::move(action)));
}

void Component::stopRoutine(RoutineId id) {
    world().routines_.stop(id);
}

void Component::stopRoutines() {
    world().routines_.stopAllOf(*this);
}

const MessageTable& Component::messages() const {
    static const MessageTable none;
    return none;
}

void Component::refresh() {
    // Not yet on its object, or still being set up by a builder.
    if (object_ == nullptr || order_ >= world().firstUnfinished_) return;

    // Does not ask for enabled_: a disabled component on an active object is still created, and
    // onCreate() precedes the first onEnable().
    if (!created_ && !retired_ && object_->isActiveInHierarchy()) {
        created_ = true;
        guarded(*this, [this] { onCreate(); });
    }

    const bool shouldRun = created_ && !retired_ && enabled_ && object_->isActiveInHierarchy();
    if (running_ == shouldRun) return;
    // Set before the callback, so that a setEnabled() inside it compares with the new state and
    // does not repeat the call.
    running_ = shouldRun;
    ++world().structureVersion_;
    if (running_ && !started_) world().toStart_.push_back(this);
    guarded(*this, [this] { running_ ? onEnable() : onDisable(); });
}

void Component::retire() {
    if (retired_) return;
    retired_ = true;
    // With retired_ set this can only disable, so onDisable() comes before onDestroy().
    refresh();
    if (created_) guarded(*this, [this] { onDestroy(); });
    stopRoutines();
}

}  // namespace engine
