// The engine's parts exist once in a running game and are reached from anywhere.
#pragma once

#include <cassert>

namespace engine {

/// Base of such a part. Whoever owns it (the Engine, or a test) decides how long it lives; each
/// has a free function, such as `world()`, that returns `current()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        assert(current_ != nullptr);
        return static_cast<T&>(*current_);
    }
    static bool exists() { return current_ != nullptr; }

protected:
    Service() {
        assert(current_ == nullptr);
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace engine
