// The command line of `snooker` and `snooker-drive`.
#pragma once

#include "engine/runtime/engine.hpp"
#include "shared/game.hpp"

#include <functional>
#include <string>

namespace snooker {

enum class GameKind { Snooker, Revolver };

struct Options {
    GameKind game = GameKind::Snooker;
    std::string scene;  ///< Empty for the game's first scene.
    Engine::Options engine;
    bool fullScreen = false;
};

enum class Program { Game, Driver };

/// Reads the command line and calls `run` with it. Returns the exit code: whatever goes wrong is
/// one line on standard error.
int runProgram(Program program, int argc, const char* const* argv,
               const std::function<void(Options)>& run);

}  // namespace snooker
