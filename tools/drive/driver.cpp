/*
 * Owns a running game and moves it on frame by frame. start() makes the game but not its first
 * scene; engine() opens that on first use, and most other calls reach it through frames(), where a
 * count of 0 means just that. quit() undoes both, so restart() can run the pair again on the same
 * options, and close() adds the report of a failed save.
 */
#include "drive/driver.hpp"

#include "engine/runtime/display.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace snooker {
namespace {

void finishWebRequests() {
    constexpr std::chrono::microseconds kPollEvery{200};
    // A reply may lead to a new request, which is then waited for as well.
    while (web().openRequests() > 0) {
        std::this_thread::sleep_for(kPollEvery);
        web().poll();
    }
}

}  // namespace

Driver::Driver(Options options)
    : logRedirect_([this](LogLevel level, std::string_view text) {
          // Log lines may come from other threads, so takeLog takes the same lock. The mutex and
          // the list are declared before the redirect, and so exist before it and outlive it.
          const std::scoped_lock lock(logMutex_);
          log_.push_back({level, std::string(text)});
      }),
      options_(std::move(options)) {
    // The path is kept in the options, so a restart finds the same folder.
    if (options_.engine.dataFolder.empty()) options_.engine.dataFolder = folder_.emplace().path();
    start();
}

Driver::~Driver() {
    quit();
}

void Driver::start() {
    game_.emplace(options_);
    network().fixReachability(Reachability::LocalNetwork);
    localNetwork().confineToLoopback();
    audio().observer = [this](const Clip& clip, float volume) {
        sounds_.push_back({std::string(clip.name), volume});
    };
}

void Driver::close() {
    // The game is gone by the time this throws, so the destructor's own quit() finds nothing left
    // to do.
    const std::string failure = quit();
    if (failure.empty()) return;
    throw std::runtime_error(fmt::format(
        "the game could not be saved before quitting ({}): its latest progress is lost", failure));
}

std::string Driver::quit() {
    std::string failure;
    // The reason is read before the game is destroyed below.
    if (game_ && !game_->engine().quit()) failure = store().saveFailure();
    display_.reset();
    game_.reset();
    isOpen_ = false;
    return failure;
}

void Driver::restart(std::int64_t secondsLater) {
    quit();
    // Offsets add up: restarts by 60 and then 30 seconds leave the calendar 90 ahead.
    options_.engine.clockOffset += secondsLater;
    ++options_.engine.seed;
    start();
}

void Driver::moveClock(std::int64_t seconds) {
    // Kept in the options too, so that a later restart does not undo the move.
    options_.engine.clockOffset += seconds;
    calendar().advance(seconds);
}

Engine& Driver::engine() {
    if (!std::exchange(isOpen_, true)) game_->open();
    return game_->engine();
}

void Driver::frames(int count) {
    Engine& running = engine();
    for (int i = 0; i < count; ++i) {
        // The wait comes before the frame that may take the replies, not after the one that sent
        // the request: a picture taken after a frame comes as soon as a window would show it.
        if (!isInLockstep_ && running.isAwaitingNetwork()) {
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
        }
        running.frame();
        if (isInLockstep_) finishWebRequests();
    }
}

void Driver::wait(double seconds) {
    frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool Driver::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    frames(0);
    // The condition is tested before the first frame and after each one: with 2 frames allowed it
    // is tested up to 3 times.
    for (long left = std::lround(mostSeconds * kFramesPerSecond); !condition(); --left) {
        if (left <= 0) return false;
        frames();
    }
    return true;
}

void Driver::load(std::string_view scene) {
    if (findScene(world().sceneList(), scene) == nullptr) {
        throw std::runtime_error(fmt::format("there is no scene \"{}\"", scene));
    }
    // Set without opening the game, or frames() below would open the first scene over the one
    // asked for.
    isOpen_ = true;
    loadScene(scene);
    world().performLoads();
    ui().layOut();
    frames();
}

bool Driver::isLoaded(std::string_view scene) {
    frames(0);
    return std::ranges::count(world().loadedScenes(), scene) > 0;
}

Object& Driver::object(std::string_view name) {
    frames(0);
    if (Object* active = findObject(name)) return *active;
    for (const auto& object : world().objects()) {
        if (object->name == name) return *object;
    }
    throw std::runtime_error(fmt::format("there is no object \"{}\"", name));
}

void Driver::place(std::string_view name, Vec3 position) {
    if (!isFinite(position)) throw std::runtime_error("the position is not finite");
    Object& placed = object(name);
    placed.setPosition(position);
    if (auto* body = placed.find<Body>()) body->sleep();
}

std::vector<Driver::LogLine> Driver::takeLog() {
    const std::scoped_lock lock(logMutex_);
    return std::exchange(log_, {});
}

std::vector<Driver::Sound> Driver::takeSounds() {
    return std::exchange(sounds_, {});
}

Bitmap Driver::picture() {
    frames(0);
    // The display is reused until quit() drops it, so its size is the screen's at the first
    // picture.
    if (!display_) {
        display_ = std::make_unique<Display>(
            Window::Options{.size = screen().pixels(), .offscreen = true});
    }
    display_->draw();
    return display_->picture();
}

}  // namespace snooker
