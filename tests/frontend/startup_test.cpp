/*
 * Drives the menus through a scripted game and checks what each screen leaves behind: stored
 * defaults and flags, the overlay that opens, the music and click options, the tutorial pages and
 * the first-time panels. The tests and the screens share one store and one game clock. The order
 * of steps therefore matters: flags are written before the frames that read them, and sounds are
 * taken just before the clicks under test.
 */
#include "engine/audio/audio_source.hpp"
#include "frontend/menu_room.hpp"
#include "support/menu_game.hpp"

namespace snooker::test {
namespace {

TEST(Startup, WritesTheDefaultsOnceAndClearsTheLaunchFlagsEachTime) {
    PlayedGame game;
    ASSERT_TRUE(game.reaches(scenes::ProfileMenu, 5));
    EXPECT_FALSE(game.isLoaded(scenes::MenuLoading));
    EXPECT_EQ(Wallet(3).coins(), 200);
    EXPECT_EQ(store().get(keys::CurrentLevel[2]), 1);
    EXPECT_EQ(activeProfile(), 0);
    EXPECT_TRUE(isOn(keys::mySound));

    // 35 differs from the default of 200, so a restart that wrote the defaults again would show in
    // the check of Wallet(2).
    store().set(keys::TotalCoins[2], 35);
    store().set(keys::FromTournament, 1);
    game.restart();
    EXPECT_TRUE(game.reaches(scenes::ProfileMenu, 5));
    EXPECT_EQ(Wallet(2).coins(), 35);
    EXPECT_FALSE(isOn(keys::FromTournament));
}

TEST(MenuRoom, OpensTheOverlayThatTheFlagsAskFor) {
    // The tournament flag wins over the challenge flag, but a trial match beside it leads back to
    // the profiles.
    const struct {
        std::vector<IntKey> flags;
        std::string_view overlay;
    } cases[] = {
        {{}, scenes::MainMenu},
        {{keys::FromTournament, keys::FromChallenge}, scenes::TournamentMenu},
        {{keys::FromTournament, keys::IsTrialMatch}, scenes::ProfileMenu},
    };
    for (const auto& each : cases) {
        MenuGame game;
        for (const IntKey& flag : each.flags) store().set(flag, 1);
        // The clock starts stopped, so the check for 1 below proves that the room sets it going
        // again.
        setTimeScale(0);
        EXPECT_TRUE(game.reaches(each.overlay, 0.2)) << each.overlay;
        EXPECT_EQ(gameClock().timeScale(), 1);
    }
}

TEST(Options, SwitchTheClickAndTheMusic) {
    MenuGame game;
    // The buttons named "On" are those shown while an option is on, so pressing them switches it
    // off.
    game.walk({"OnOptionsClick", "OnMusicOnClick", "OnSoundOnClick"});
    const auto& music = game.object(kMusicObject).get<AudioSource>();
    EXPECT_FALSE(music.isLooping());
    EXPECT_FALSE(isOn(keys::myMusic));
    // Taking the sounds here leaves only those of the next two clicks, which must be silent.
    game.takeSounds();
    game.walk({"OnBackClick", "OnOptionsClick"});
    EXPECT_TRUE(game.takeSounds().empty());

    game.pressWhenShown("OnResetClick");
    EXPECT_TRUE(music.isLooping());
    EXPECT_TRUE(isOn(keys::mySound));
    EXPECT_TRUE(game.canPress("OnSoundOnClick"));
}

TEST(Tutorial, StopsAtBothEndsAndLeadsIntoRealPractice) {
    MenuGame game(scenes::TutorialMenu);
    game.pressWhenShown("OnTutorialClick");
    EXPECT_FALSE(game.canPress("OnPrevClick"));
    game.walk({"OnNextClick", "OnNextClick"});
    EXPECT_TRUE(game.shows("3 OF 3"));
    EXPECT_FALSE(game.canPress("OnNextClick"));

    game.walk({"OnQuitClick", "OnTutorialClick", "OnPracticeClick"});
    EXPECT_TRUE(game.reaches(scenes::PracticeOptionsMenu, 0.1));
    EXPECT_TRUE(isOn(keys::Practice));
}

TEST(FirstTimePanels, AreShownOnce) {
    PlayedGame game("FirstTimePanels");
    game.frames();
    EXPECT_TRUE(game.shows("A new installation") && game.shows("A star for"));
    // The second load finds the store as the first left it, hence the other texts.
    game.load("FirstTimePanels");
    game.frames();
    EXPECT_TRUE(game.shows("has run before") && game.shows("Welcome back"));
}

}  // namespace
}  // namespace snooker::test
