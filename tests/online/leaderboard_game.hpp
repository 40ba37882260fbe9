// A player with a profile, and ways to look at the leaderboard as that player does.
#pragma once

#include "engine/core/world.hpp"
#include "online/leaderboard/leaderboard_screen.hpp"
#include "shared/leaderboard_protocol.hpp"
#include "support/fake_server.hpp"
#include "support/menu_game.hpp"

#include <gmock/gmock.h>

namespace snooker::test {

using engine::test::FakeServer;

/// Talks to the real service in this process, unless it is told to use a fake one.
class LeaderboardGame : public MenuGame {
public:
    using MenuGame::MenuGame;

    static void use(const FakeServer& server) {
        settings().set(leaderboard::setting::Address, server.address());
        settings().set(leaderboard::setting::Secret, "fourteen-chars");
    }

    /// Runs frames until every request has its reply.
    void settle() {
        frames();
        EXPECT_TRUE(waitUntil([] { return web().openRequests() == 0; }));
        frames(2);
    }

    /// Runs frames without slowing down for an open request.
    void hurry(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) engine().frame();
    }

    /// Opens the screen and lets it ask for all its lists.
    ScoreManager& openLeaderboard() {
        load(scenes::LeaderBoard);
        wait(4.2);
        settle();
        return *findComponent<ScoreManager>();
    }

    void createSecondProfile(std::string name) {
        load(scenes::ProfileMenu);
        pressWhenShown("OnCreateProfile2Click");
        typeText(std::move(name));
        pressWhenShown("onSelectCountryClick");
        pressWhenShown("SelectedCountry", kCountry);
        pressWhenShown("OnProfileSubmit");
        pressWhenShown("FlagSelect", kCountry);
        press("OnNextClick");
    }

    int takeErrors() {
        return static_cast<int>(std::ranges::count(takeLog(), LogLevel::Error, &LogLine::level));
    }
};

/// The texts of each row of a list, such as "1 Ann 250".
inline std::vector<std::string> rowsOf(const Ref<Object>& list) {
    std::vector<std::string> rows;
    for (const Object* row : list->children()) {
        std::string& line = rows.emplace_back();
        for (const Object* cell : row->children()) {
            const Text* text = cell->find<Text>();
            if (text != nullptr && !text->text.empty())
                line += (line.empty() ? "" : " ") + text->text;
        }
    }
    return rows;
}

}  // namespace snooker::test
