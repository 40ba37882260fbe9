// A game that ends without a word while a new profile is being made.
#include "drive/temporary_folder.hpp"
#include "support/drive_process.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace snooker::test {
namespace {

/// Ann plays, with her flag, her entry and her coins.
constexpr const char* kAnnPlays[] = {
    "set IsFirstTime 1",       "set IsFirstProfile 1",     "set CurrentProfile 1",
    "set ProfileName \"Ann\"", "set ProfileName0 \"Ann\"", "set Country0 7",
    "set CurrentCountry 7",    "set Registered 1",         "set TotalCoins1 5000",
};

/// How far the new profile had come: its slot chosen, or also its name and flag.
void beginCleo(DriveProcess& game, bool isNamed) {
    game.pressWhenShown("OnCreateProfile2Click");
    game.waitForButton("onSelectCountryClick");
    if (!isNamed) return;
    const nlohmann::json shown = game.ask("widgets");
    for (const auto& widget : shown["widgets"]) {
        if (widget["kind"] != "input" || !widget["usable"]) continue;
        const auto& rect = widget["rect"];
        const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
        const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
        game.ask(fmt::format("touch down {} {}", x, y));
        game.ask(fmt::format("touch up {} {}", x, y));
    }
    game.ask("type \"Cleo\"");
    game.pressWhenShown("onSelectCountryClick");
    game.waitForButton("SelectedCountry");
    game.ask("press SelectedCountry 30");
    game.pressWhenShown("OnProfileSubmit");
    game.waitForButton("FlagSelect");
    game.ask("press FlagSelect 30");
    game.waitForButton("OnNextClick");
}

TEST(ProfileKill, AGameKilledWhileANewProfileIsMadeComesBackToTheOneBefore) {
    for (const bool isNamed : {false, true}) {
        SCOPED_TRACE(isNamed ? "named" : "slot chosen");
        const TemporaryFolder folder;
        {
            DriveProcess game({"--data-dir", folder.path()}, [] {});
            for (const char* setting : kAnnPlays) game.ask(setting);
            beginCleo(game, isNamed);
            ASSERT_EQ(game.ask("get CurrentProfile")["value"], 2);
            game.kill();
        }
        DriveProcess game({"--data-dir", folder.path()}, [] {});
        game.waitForButton("OnBackClick");
        for (const auto& [key, value] :
             {std::pair<std::string, nlohmann::json>{"CurrentProfile", 1},
              {"ProfileName", "Ann"},
              {"CurrentCountry", 7},
              {"Registered", 1},
              {"ProfileName1", nullptr}}) {
            EXPECT_EQ(game.ask("get " + key)["value"], value) << key;
        }
        EXPECT_TRUE(game.shows("5000"));
    }
}

}  // namespace
}  // namespace snooker::test
