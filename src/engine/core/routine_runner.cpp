/*
 * Starts, resumes and ends routines on behalf of their components. Ending one only clears its
 * owner; the entry stays until sweep, so a routine may stop itself or others while the list is
 * being walked.
 */
#include "engine/core/routine_runner.hpp"

#include "engine/core/guarded.hpp"

namespace engine {

RoutineId RoutineRunner::start(Component& owner, Routine routine) {
    const RoutineId id{++lastId_};
    entries_.push_back({id, &owner, std::move(routine)});
    // Runs up to the first wait before the id is returned, so the id may name a routine that has
    // already ended.
    advance(entries_.back(), true);
    return id;
}

void RoutineRunner::stop(RoutineId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) entry.owner = nullptr;
    }
}

void RoutineRunner::stopAllOf(const Component& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) entry.owner = nullptr;
    }
}

void RoutineRunner::resumeDue() {
    // Routines started during this loop are reached by it too, but their wait began in this frame
    // and is not yet due.
    for (Entry& entry : entries_) {
        if (entry.owner != nullptr) advance(entry, false);
    }
}

void RoutineRunner::sweep() {
    entries_.remove_if([](const Entry& entry) { return entry.owner == nullptr; });
}

void RoutineRunner::advance(Entry& entry, bool isNew) {
    // Stays false when the routine throws, so a failed routine is ended and not resumed again.
    bool goesOn = false;
    guarded(*entry.owner, [&] {
        if (isNew || entry.routine.isDue()) entry.routine.resume();
        goesOn = !entry.routine.isDone();
    });
    if (!goesOn) entry.owner = nullptr;
}

}  // namespace engine
