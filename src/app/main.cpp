/*
 * Runs the game in a window: settles the options, builds the game and its display, opens the first
 * scene, loops until the loop ends, then checks that progress was saved.
 */
#include "app/game.hpp"
#include "engine/runtime/display.hpp"
#include "engine/runtime/main_loop.hpp"

#include <random>

namespace snooker {
namespace {

void play(Options options) {
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = userDataFolder();
    options.engine.seed = std::random_device{}();
    options.engine.isAttended = true;

    // Comes before the window, so that an unknown scene name ends the program without one
    // appearing.
    Game game(options);
    Display display({.title = options.game == GameKind::Snooker ? "Snooker" : "Revolver",
                     .size = options.engine.size,
                     .fullScreen = options.fullScreen});
    screen().setPixels(display.window().pixels());
    game.open();
    runInWindow(game.engine(), display);
    // The exception becomes exit code 1 in runProgram.
    if (!store().saveFailure().empty()) {
        throw std::runtime_error(fmt::format(
            "the game could not be saved before quitting ({}): its latest progress is lost",
            store().saveFailure()));
    }
}

}  // namespace
}  // namespace snooker

int main(int argc, char** argv) {
    return snooker::runProgram(snooker::Program::Game, argc, argv, snooker::play);
}
