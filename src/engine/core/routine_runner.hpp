// Keeps the started routines and resumes those that are due.
#pragma once

#include "engine/core/routine.hpp"

#include <list>

namespace engine {

class Component;

class RoutineRunner {
public:
    RoutineId start(Component& owner, Routine routine);
    /// A routine that stops itself runs on to its next wait.
    void stop(RoutineId id);
    void stopAllOf(const Component& owner);
    /// Resumes the routines whose wait is over, oldest first.
    void resumeDue();
    /// Frees the routines that have ended. None may be running.
    void sweep();

private:
    struct Entry {
        RoutineId id;
        Component* owner;  ///< Null once it has ended.
        Routine routine;
    };

    static void advance(Entry& entry, bool isNew);

    std::list<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
