// A game that ends without a word at any step of making a new profile.
#include "drive/temporary_folder.hpp"
#include "support/drive_process.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace snooker::test {
namespace {

using Json = nlohmann::json;

/// Ann plays, with her flag, her entry, her matches and her coins.
constexpr const char* kAnnPlays[] = {
    "set IsFirstTime 1",       "set IsFirstProfile 1",     "set CurrentProfile 1",
    "set ProfileName \"Ann\"", "set ProfileName0 \"Ann\"", "set Country0 7",
    "set CurrentCountry 7",    "set Registered 1",         "set ID \"id-ann\"",
    "set ID1 \"id-ann\"",      "set MatchesWon 4",         "set TotalCoins1 5000",
};

void typeIntoTheField(DriveProcess& game, std::string_view text) {
    // Held by name because the loop walks a part of the reply, which has to live as long as the
    // loop does.
    const Json shown = game.ask("widgets");
    for (const Json& widget : shown["widgets"]) {
        if (widget["kind"] != "input" || !widget["usable"]) continue;
        const Json& rect = widget["rect"];
        // The rectangle is left, bottom or top edge, width and height, so half the size added to
        // the corner gives the middle: 100 and 40 wide is touched at 120.
        const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
        const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
        game.ask(fmt::format("touch down {} {}", x, y));
        game.ask(fmt::format("touch up {} {}", x, y));
    }
    // The text goes between quotes as it is, so it must not contain a quote itself.
    game.ask(fmt::format("type \"{}\"", text));
}

// Waiting for a button of the next page keeps the following step from pressing something that is
// not there yet.
void pressAndWaitFor(DriveProcess& game, const char* handler, const char* next) {
    game.pressWhenShown(handler);
    game.waitForButton(next);
}

bool showsMainMenu(DriveProcess& game) {
    const Json scenes = game.ask("scenes");
    const Json& loaded = scenes["loaded"];
    // Looks through all loaded scenes, as the main menu may be loaded together with others.
    return std::ranges::find(loaded, Json("MainMenu")) != loaded.end();
}

/// The steps of making Cleo in the second slot, each one as far as a kill may find it.
struct Step {
    // Goes into the trace, so a failure names the step the game was killed after.
    const char* name;
    void (*take)(DriveProcess&);
    // Whether a kill right after this step must find the new profile; if not, everything has to be
    // Ann's as before.
    bool isCleoMade;
};

// The order is the player's own path: each step starts on the page the one before it left open.
// Pressing Next does not wait for anything, so that kill falls into the change of scene and still
// has to find Ann; the last step waits until the main menu is loaded, and from then on Cleo has to
// be there whole.
const Step kSteps[] = {
    {"slot chosen",
     [](DriveProcess& game) {
         pressAndWaitFor(game, "OnCreateProfile2Click", "onSelectCountryClick");
     },
     false},
    {"name typed and country listed",
     [](DriveProcess& game) {
         typeIntoTheField(game, "Cleo");
         pressAndWaitFor(game, "onSelectCountryClick", "SelectedCountry");
         game.ask("press SelectedCountry 30");
     },
     false},
    {"name given",
     [](DriveProcess& game) { pressAndWaitFor(game, "OnProfileSubmit", "FlagSelect"); }, false},
    {"flag picked",
     [](DriveProcess& game) {
         game.ask("press FlagSelect 30");
         game.waitForButton("OnNextClick");
     },
     false},
    {"Next pressed", [](DriveProcess& game) { game.ask("press OnNextClick"); }, false},
    {"done",
     [](DriveProcess& game) { ASSERT_TRUE(game.waitUntil([&] { return showsMainMenu(game); })); },
     true},
};

TEST(ProfileKill, AGameKilledWhileANewProfileIsMadeComesBackWithTheOldOneOrTheNewOneWhole) {
    // One round for each place to be killed at. Round 2, for example, takes steps 0, 1 and 2 in a
    // new folder, kills the game and starts it again.
    for (std::size_t killed = 0; killed < std::size(kSteps); ++killed) {
        const Step& last = kSteps[killed];
        SCOPED_TRACE(last.name);
        // Declared outside the inner block because the second process has to read what the first
        // one left there.
        const TemporaryFolder folder;
        {
            DriveProcess game({"--data-dir", folder.path()}, [] {});
            // Written through the running game, so the steps that follow see Ann as the active
            // player.
            for (const char* setting : kAnnPlays) game.ask(setting);
            for (std::size_t step = 0; step <= killed; ++step) kSteps[step].take(game);
            // Ends the process without a quit, so just what had reached the folder by now can come
            // back.
            game.kill();
        }
        DriveProcess game({"--data-dir", folder.path()}, [] {});
        game.waitForButton("OnBackClick");
        // Asks the restarted game itself, so the values compared are those it has loaded. A key
        // that was never stored is expected as null.
        const auto expect = [&game](const std::string& key, const Json& value) {
            EXPECT_EQ(game.ask("get " + key)["value"], value) << key;
        };
        // Ann's own keys hold whoever plays.
        expect("ProfileName0", "Ann");
        expect("Country0", 7);
        expect("TotalCoins1", 5000);
        expect("ID1", "id-ann");
        if (last.isCleoMade) {
            // Names and countries count their slots from 0, so ProfileName1 is Cleo's, while
            // MatchesWon1 and Registered1 count from 1 and are Ann's. Her 4 matches have moved
            // there, and the plain MatchesWon starts at 0 for Cleo.
            for (const auto& [key, value] : {std::pair<std::string, Json>{"CurrentProfile", 2},
                                             {"ProfileName", "Cleo"},
                                             {"ProfileName1", "Cleo"},
                                             {"CurrentCountry", 30},
                                             {"Country1", 30},
                                             {"MatchesWon", 0},
                                             {"MatchesWon1", 4},
                                             {"Registered1", 1}}) {
                expect(key, value);
            }
            EXPECT_TRUE(game.shows("Cleo"));
        } else {
            // The plain keys still describe Ann, and no name was written to the second slot: a
            // half-made profile would show up there first.
            for (const auto& [key, value] : {std::pair<std::string, Json>{"CurrentProfile", 1},
                                             {"ProfileName", "Ann"},
                                             {"CurrentCountry", 7},
                                             {"Registered", 1},
                                             {"ID", "id-ann"},
                                             {"MatchesWon", 4},
                                             {"ProfileName1", nullptr}}) {
                expect(key, value);
            }
            EXPECT_TRUE(game.shows("5000"));
        }
    }
}

}  // namespace
}  // namespace snooker::test
