// The running components of one kind, for the part of the engine that serves them.
#pragma once

#include "engine/core/component.hpp"

#include <algorithm>
#include <vector>

namespace engine {

/// Base of a component that the engine looks for by kind: `class Camera : public Listed<Camera>`.
/// A subclass that overrides onEnable or onDisable calls these too.
template <class T>
class Listed : public Component {
public:
    /// Those that are running, in the order in which they were added to the world.
    static const std::vector<T*>& all() { return list_; }

    void onEnable() override {
        const auto isBefore = [](const T* a, const T* b) { return a->order() < b->order(); };
        T* self = static_cast<T*>(this);
        list_.insert(std::upper_bound(list_.begin(), list_.end(), self, isBefore), self);
    }
    void onDisable() override { std::erase(list_, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> list_;
};

}  // namespace engine
