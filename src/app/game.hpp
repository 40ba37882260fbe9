// One run of the program: the engine with a game's scenes, and the services beside it.
#pragma once

#include "app/options.hpp"
#include "leaderboard_service/local_leaderboard.hpp"

namespace snooker {

class Game {
public:
    /// Throws, with one line for the player, if the options cannot be met.
    explicit Game(const Options& options);

    /// Loads the first scene.
    void open();
    [[nodiscard]] Engine& engine() { return engine_; }

private:
    Game(const Options& options, SceneList scenes);

    SceneId firstScene_;
    Engine engine_;
    leaderboard::LocalLeaderboard leaderboard_;
};

}  // namespace snooker
