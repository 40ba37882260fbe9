/*
 * Runs each frame in a fixed order: the world with its input and physics, the store's commit, then
 * the layout and the GUI.
 */
#include "engine/runtime/engine.hpp"

namespace engine {

Engine::Engine(const Options& options, SceneList scenes)
    : settings_(options.servicesFile),
      store_(options.dataFolder),
      random_(options.seed),
      calendar_(options.clockOffset),
      device_(options.isAttended ? Device::Kind::Real : Device::Kind::Simulated),
      audio_(options.isAttended ? Audio::Output::Device : Audio::Output::Silent),
      world_(std::move(scenes)) {
    screen_.setPixels(options.size);
}

void Engine::frame(InputTime until) {
    // Handed to the world, which calls it within its own frame.
    const auto takeInput = [this, until] {
        web_.poll();
        localNetwork_.poll();
        input_.beginFrame(until);
        ui_.dispatchInput();
    };
    world_.runFrame(takeInput, [this] { physics_.step(); });
    store_.commit();

    // Follows the world's frame, so that it lays out what the components have just changed.
    ui_.layOut();
    ui_.beginGui();
    world_.runGui();
    ui_.endGui();
}

void Engine::setPaused(bool paused) {
    // exchange() returns the former state, so a repeated call tells nobody.
    if (std::exchange(isPaused_, paused) == paused) return;
    world_.tellPause(paused);
    store_.commit();
}

bool Engine::quit() {
    // Comes before the save, so that what components store on closing is included.
    world_.tellQuit();
    return store_.saveNow();
}

bool Engine::isAwaitingNetwork() const {
    return web_.openRequests() > 0 || network_.openPings() > 0 ||
           localNetwork_.role() != LocalLink::Role::None;
}

}  // namespace engine
