// The real program, started as a player starts it.
#include "drive/temporary_folder.hpp"
#include "shared/keys.hpp"
#include "shared/scenes.hpp"
#include "support/full_disk.hpp"
#include "support/played_game.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace snooker::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Each test has its own folder, which holds the scripts, what they make and the game's data. Tests
// without a script run the game in this process instead.
class Program : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
    };

    /// Runs a shell script in the test's folder, in which `$game` starts the game and `$drive` the
    /// driver.
    Outcome run(const std::string& script) {
        std::ofstream(folder.path() + "/script") << script;
        const fs::path programs = fs::canonical("/proc/self/exe").parent_path();
        // The display variables are removed, so a script meets no display unless it brings one
        // through xvfb-run or SDL_VIDEODRIVER. The variables set here are exported, so a nested
        // bash sees $game too. Error output is joined to standard output.
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
            "game='{}' drive='{}' XDG_DATA_HOME=\"$PWD\" bash script 2>&1",
            folder.path(), (programs / "snooker").string(), (programs / "snooker-drive").string());
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        // All output is read before pclose waits, so the script cannot stall on a full pipe. The
        // int keeps EOF apart from the byte 0xFF.
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        return {WEXITSTATUS(pclose(pipe)), output};
    }

    TemporaryFolder folder;
};

TEST_F(Program, WhatKeepsItFromStartingIsOneClearLine) {
    // The rows share one folder and run in order: the row that copies share starts the bin/snooker
    // made by the row before it.
    const std::pair<const char*, const char*> cases[] = {
        {"$game --colour green", "--colour"},
        {"$game --game darts", "darts"},
        {"$game --size 1280", "WxH"},
        {"$game --scene Nowhere", "there is no scene \"Nowhere\""},
        {"echo '{\"leaderboard\":' > bad.json; $game --services bad.json", "not valid JSON"},
        {"mkdir bin; cp $game bin; bin/snooker", "missing asset"},
        {"cp -r \"${game%/*}/../share\" .; rm share/snooker/art; "
         "SDL_VIDEODRIVER=offscreen timeout 120 bin/snooker --game revolver",
         "missing asset"},
        {"touch file; $game --data-dir file/below", "file/below"},
        {"$game", "no display"},
    };
    for (const auto& [script, expected] : cases) {
        const Outcome outcome = run(script);
        EXPECT_NE(outcome.exitCode, 0) << script;
        EXPECT_THAT(outcome.output, HasSubstr(expected)) << script;
        // One newline in both streams together means a single message, so the shell commands in a
        // row have to be silent.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

// kill -0 only asks whether the game still runs, so the clicks repeat until it ends, and wait
// hands on its exit code. If no click reaches Quit, timeout stops the game and the code is 124,
// not 0.
TEST_F(Program, AClickInTheRealWindowPressesAButton) {
    // The revolver game's menu has Quit in its top left corner. The window fills the display.
    std::ofstream(folder.path() + "/click") << R"(
        timeout 120 $game --game revolver --scene MainMenu --size 640x360 &
        while kill -0 $! 2>/dev/null; do xdotool mousemove 34 30 click 1; sleep 0.3; done
        wait $!)";
    const Outcome outcome = run("xvfb-run -a -s '-screen 0 640x360x24' bash click");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(Program, ADamagedStoreIsToldOfOnTheScreen) {
    const Options options{.engine = {.dataFolder = folder.path()}};
    { const Store fresh(folder.path()); }
    // Every file is overwritten, so no good copy is left to go back to; the next test touches
    // store.db alone.
    for (const auto& file : fs::directory_iterator(folder.path())) {
        std::ofstream(file.path()) << std::string(4096, 'x');
    }

    Driver game(options);
    game.wait(5);
    EXPECT_TRUE(game.shows(store().notice()));
    game.press("OnCloseNotice");
    EXPECT_FALSE(game.isLoaded("LaunchNotice"));
}

TEST_F(Program, ADamagedOrMissingStoreGivesWayToItsLastGoodCopyOnTheScreen) {
    const Options options{.engine = {.dataFolder = folder.path()}};
    const std::string file = folder.path() + "/store.db";
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { std::ofstream(file) << std::string(4096, 'x'); }, "Saved game damaged"},
        {[&] { fs::remove(file); }, "Saved game missing"},
    };
    for (const auto& [fault, title] : faults) {
        {
            // The block ends the first game before the fault, so that it cannot write the file
            // again afterwards.
            Driver game(options);
            game.wait(1);
            store().set(keys::TotalCoins[1], 4'321);
        }
        fault();

        Driver game(options);
        game.wait(5);
        EXPECT_THAT(store().notice(), HasSubstr("gone back to its last good copy"));
        EXPECT_TRUE(game.shows(store().notice()));
        EXPECT_TRUE(game.shows(title));
        // The coins were set just before the first game closed, so the copy has to be as new as
        // that.
        EXPECT_EQ(store().get(keys::TotalCoins[1]), 4'321);
    }
}

TEST_F(Program, AFailedSaveIsToldOfAtOnceOverEveryScene) {
    Driver game({.engine = {.dataFolder = folder.path()}});
    ASSERT_TRUE(game.waitUntil([&] { return game.canPress("OnPlayClick"); }));
    game.wait(0.5);
    {
        // The block bounds the full disk: the message has to outlast the change of scene inside
        // it, and gives way to the other message after it.
        const engine::test::FullDisk full;
        game.press("OnPlayClick");  // Names the first profile, and starts the trial match.
        game.wait(0.1);
        EXPECT_TRUE(game.shows("Your progress cannot be saved: the disk is full"));
        game.wait(3);
        EXPECT_TRUE(game.isLoaded(scenes::GamePlay));
        EXPECT_TRUE(game.shows("Your progress cannot be saved"));
        EXPECT_EQ(store().get(keys::IsFirstProfile), 1);
    }
    game.wait(1.1);
    EXPECT_TRUE(game.shows("Your progress is saved again."));
    game.press("OnCloseNotice");
    EXPECT_FALSE(game.shows("Your progress"));
    game.restart();
    EXPECT_EQ(store().get(keys::IsFirstProfile), 1);
    // Failed saves are logged as errors and let through here; an error with any other text fails
    // the test.
    for (const auto& line : game.takeLog()) {
        if (line.level == LogLevel::Error) {
            EXPECT_THAT(line.text, HasSubstr("Cannot save"));
        }
    }
}

TEST_F(Program, QuittingWithWhatCannotBeSavedTriesOnceMoreAndSaysSo) {
    // XDG_DATA_HOME is the test's folder, and the game's data lies in snooker below it. The store
    // is made before the limit applies.
    const std::string data = folder.path() + "/snooker";
    { const Store empty(data); }

    // No file of the game may grow: what a full disk does.
    const Outcome outcome =
        run("xvfb-run -a -s '-screen 0 640x360x24' "
            "bash -c \"ulimit -f 0; $game --size 640x360 & sleep 5; kill -TERM \\$!; wait \\$!; "
            "echo exit \\$?\"");
    // The escaped dollars are left for the inner bash, which prints the game's exit code after
    // TERM. It is looked for in the text because the script's own code is that of the echo.
    EXPECT_THAT(outcome.output, HasSubstr("exit 1"));
    EXPECT_THAT(outcome.output, HasSubstr("Saving what could not be saved before"));
    EXPECT_THAT(outcome.output,
                HasSubstr("snooker: the game could not be saved before quitting (the disk is full "
                          "or cannot be written to): its latest progress is lost"));
    EXPECT_EQ(Store(data).get(keys::IsFirstTime), 0) << "the first run's defaults are lost";
}

TEST_F(Program, TheDriverSaysWhatItCouldNotSaveAtTheEndOfItsInput) {
    const std::string data = folder.path() + "/data";
    { const Store empty(data); }
    // The subshell keeps the limit to the driver, away from printf and echo, and as the last part
    // of the pipe it gives $? the driver's code. The driver's standard output is dropped, so the
    // second run can be compared with exactly one line.
    const auto script = [](const char* limit) {
        return fmt::format(
            "printf 'set probe 7\\nwait 1\\n' | (ulimit -f {}; $drive --data-dir "
            "data >/dev/null); echo exit $?",
            limit);
    };

    Outcome outcome = run(script("0"));
    EXPECT_THAT(outcome.output, HasSubstr("exit 1"));
    EXPECT_THAT(outcome.output,
                HasSubstr("snooker-drive: the game could not be saved before quitting (the disk is "
                          "full or cannot be written to): its latest progress is lost"));
    outcome = run(script("unlimited"));
    EXPECT_EQ(outcome.output, "exit 0\n");
    EXPECT_EQ(Store(data).value("probe"), StoredValue(7));
}

}  // namespace
}  // namespace snooker::test
