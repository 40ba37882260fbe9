/*
 * Picks a game's scenes and its first scene at construction, and loads that scene later, in open.
 */
#include "app/game.hpp"

#include "content/scenes/build_list.hpp"
#include "content/scenes/launch_notice.hpp"

namespace snooker {
namespace {

SceneId chooseFirstScene(const Options& options, const SceneList& scenes) {
    if (options.scene.empty()) return 0;
    if (findScene(scenes, options.scene) == nullptr) {
        throw std::runtime_error(fmt::format("there is no scene \"{}\"", options.scene));
    }
    return options.scene;
}

}  // namespace

Game::Game(const Options& options)
    : Game(options, options.game == GameKind::Snooker ? snookerScenes() : revolverScenes()) {}

// The name is looked up before the list is moved into the engine, which rests on firstScene_ being
// declared before engine_.
Game::Game(const Options& options, SceneList scenes)
    : firstScene_(chooseFirstScene(options, scenes)),
      engine_(options.engine, std::move(scenes)),
      leaderboard_(options.engine.dataFolder) {}

void Game::open() {
    loadScene(firstScene_);
    // Performs the load just asked for, so that the notice comes after it.
    world().performLoads();
    if (!store().notice().empty()) showLaunchNotice(store().noticeTitle(), store().notice());
    watchSaving();
    ui().layOut();
}

}  // namespace snooker
