/*
 * Serves the given body as a web reply to a running game, opens the leaderboard and presses its
 * tabs, then requires a way back and no logged error.
 */
#include "fuzz/targets.hpp"
#include "online/leaderboard_game.hpp"

namespace snooker::fuzz {
namespace {

bool hasRows(std::string_view body) {
    return std::ranges::any_of(std::array{"scores", "national", "international", "break"},
                               [body](const char* key) {
                                   const auto rows = leaderboard::parseRows(body, key);
                                   return rows && !rows->empty();
                               });
}

}  // namespace

void leaderboardReply(std::string_view body) {
    // Bodies without rows under any of the four keys end here, before a game is started.
    if (!hasRows(body)) return;

    test::FakeServer server;
    server.answer("", {std::string(body)});
    test::LeaderboardGame game(scenes::MainMenu);
    game.use(server);
    game.setLockstep(true);
    game.frames(3);

    game.load(scenes::LeaderBoard);
    // In lockstep a frame then lasts half a second of game time, so the 12 frames below cover
    // about six seconds, or six requests.
    setTimeScale(kFramesPerSecond / 2);  // The screen asks for one list a second.
    game.frames(12);
    setTimeScale(1);
    for (const char* tab : {"onNational", "onInternational", "onBreak", "OnNextClick"}) {
        if (game.canPress(tab)) game.press(tab);
    }
    require(game.canPress("onBackClick"), "the screen has a way back");
    require(game.takeErrors() == 0, "no error is logged");
}

}  // namespace snooker::fuzz
