// Routines: steps of a component that wait and go on later, written as coroutines.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for. Every wait lasts until the next frame at least.
struct Wait {
    double gameTime = 0;              ///< Ends no earlier than this game time...
    double realTime = 0;              ///< ...and this real time...
    std::function<bool()> condition;  ///< ...and, if there is one, when this holds.
};

/// Game seconds: the wait stands still at time scale 0.
Wait seconds(float duration);
Wait realSeconds(float duration);
Wait nextFrame();
/// Tests `condition` once a frame, also at time scale 0.
Wait until(std::function<bool()> condition);

/// The result of a coroutine. It does nothing until it is handed to Component::startRoutine, or
/// awaited by another routine. Take parameters by value: the caller is gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the next wait, and throws what the body throws.
    void resume();
    [[nodiscard]] bool isDone() const { return handle_.done(); }
    /// Whether its present wait is over.
    [[nodiscard]] bool isDue() const;

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    /// Suspends an outer routine for as long as an inner one runs.
    struct InnerAwaiter {
        promise_type& outer;

        [[nodiscard]] bool await_ready() const;
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next);
    InnerAwaiter await_transform(Routine routine);

    Wait wait;
    std::int64_t waitFrame = 0;
    Routine inner{Handle{}};
    std::exception_ptr failure;
};

/// Names a started routine, to stop it.
enum class RoutineId : std::uint64_t { None = 0 };

}  // namespace engine
