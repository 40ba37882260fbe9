// Variables that outlive scenes but not the run of the game.
#pragma once

#include <functional>
#include <utility>

namespace engine {

namespace detail {
void addRunStatic(std::function<void()> reset);
void resetRunStatics();
}  // namespace detail

/// The type of every mutable static of the game: `static inline RunStatic<bool> CanFollow{false}`.
/// It takes its first value again with each new World, so a game started for the second time in
/// one process plays as it did the first time.
template <class T>
class RunStatic {
public:
    RunStatic() : RunStatic(T()) {}
    explicit RunStatic(T first) : value_(first) {
        detail::addRunStatic([this, first] { value_ = first; });
    }
    RunStatic(const RunStatic&) = delete;

    RunStatic& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    /// For a RunStatic<Ref<X>>, reaches the X.
    T& operator->() { return value_; }

private:
    T value_;
};

}  // namespace engine
