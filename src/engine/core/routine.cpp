/*
 * Runs coroutines from wait to wait. Awaiting stores a Wait or an inner routine in the promise;
 * isDue tests it, and resume carries on from there, innermost routine first.
 */
#include "engine/core/routine.hpp"

#include "engine/core/game_clock.hpp"

namespace engine {
namespace {
/// 0.3f is a hair over 0.3, and must not last a frame longer for that.
constexpr double kTimeSlack = 1e-5;
}  // namespace

Wait seconds(float duration) {
    // Started at time 2, 0.3f gives an end near 2.29999, so a frame at 2.3 ends the wait.
    return {.gameTime = gameClock().time() + duration - kTimeSlack};
}

Wait realSeconds(float duration) {
    return {.realTime = gameClock().realTime() + duration - kTimeSlack};
}

Wait nextFrame() {
    return {};
}

Wait until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

void Routine::resume() {
    promise_type& promise = handle_.promise();
    if (promise.inner.handle_) {
        promise.inner.resume();
        if (!promise.inner.isDone()) return;
        // The swap leaves the finished inner routine in the temporary, which destroys it. The
        // outer one then goes on within the same call.
        promise.inner = Routine(Handle{});
    }
    handle_.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
}

bool Routine::isDue() const {
    const promise_type& promise = handle_.promise();
    if (promise.inner.handle_) return promise.inner.isDue();
    const GameClock& clock = gameClock();
    const Wait& wait = promise.wait;
    // The frame test makes even a wait of zero seconds last until the next frame. The condition
    // comes last and is called only once the times have passed.
    return clock.time() >= wait.gameTime && clock.frame() > promise.waitFrame &&
           clock.realTime() >= wait.realTime && (!wait.condition || wait.condition());
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    waitFrame = gameClock().frame();
    return {};
}

Routine::promise_type::InnerAwaiter Routine::promise_type::await_transform(Routine routine) {
    // The inner routine starts at once. If it ends without waiting, `inner` stays empty and the
    // outer one goes on without being suspended.
    routine.resume();
    if (!routine.isDone()) inner = std::move(routine);
    return {*this};
}

bool Routine::promise_type::InnerAwaiter::await_ready() const {
    return !outer.inner.handle_;
}

}  // namespace engine
