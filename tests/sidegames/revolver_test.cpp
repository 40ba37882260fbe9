/*
 * Plays the revolver game through its buttons, pressing handlers by name and checking what the
 * screen, the store and the log show afterwards. The fixture opens a level or an endless game,
 * loads the chambers and closes the cylinder. Luck is steered by moving the game's random stream
 * on until the next spin will stop at the wanted chamber, so a test decides which pull fires.
 * Progress and settings live in store keys, which the tests write before they load a scene that
 * depends on them.
 */
#include "content/art/revolver_art.hpp"
#include "engine/ui/image.hpp"
#include "sidegames/revolver_choices.hpp"
#include "support/played_game.hpp"

#include <gmock/gmock.h>

namespace snooker::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Revolver : public testing::Test {
protected:
    // IsplayerFirst at 1 skips the tutorial. A level needs at least as many bullets as its number,
    // so level 4 fills chambers 1 to 4 and leaves 5 and 6 empty.
    void startLevel(int level) {
        store().set(keys::IsplayerFirst, 1);
        store().set(keys::DWL_LevelNo, level);
        game.load(scenes::Dustwheel);
        loadFirstChambers(level);
    }

    void loadFirstChambers(int count) {
        for (int chamber = 1; chamber <= count; ++chamber) {
            game.pressWhenShown("BulletInsert", chamber);
        }
        game.pressWhenShown("OnclickBullet");
        game.wait(1);
    }

    void startEndless(int bulletChamber) {
        game.load(scenes::RiriviVizeZor);
        game.wait(5.5);
        if (game.canPress("BulletInsert", bulletChamber)) game.press("BulletInsert", bulletChamber);
        game.press("OnclickBullet");
        game.wait(1);
    }

    /// Waits for the luck that stops the cylinder at that chamber, then spins.
    void spinTo(int chamber) {
        while (RandomStream(rng()).integer(1, revolver::kChambers) != chamber) rng().real();
        // The loop tries the draw on a temporary copy of the stream and moves the real one on by a
        // step until the copy gives the chamber. The spin has to make the next draw, so nothing
        // that uses rng() may come in between.
        game.press("Shuffle");
        game.wait(1);
    }

    void pullOn(int chamber) {
        spinTo(chamber);
        game.press("OnTriggerGun");
    }

    /// The log's lines that start with `prefix`, without it.
    std::vector<std::string> logged(std::string_view prefix) {
        std::vector<std::string> found;
        // This takes the lines out of the log, so a second call sees only newer ones, whatever the
        // prefix was. An error in the log fails the test even if its line does not match.
        for (const auto& [level, text] : game.takeLog()) {
            EXPECT_NE(level, LogLevel::Error) << text;
            if (text.starts_with(prefix)) found.push_back(text.substr(prefix.size()));
        }
        return found;
    }

    PlayedGame game{Options{.game = GameKind::Revolver}};
};

TEST_F(Revolver, TheMenuLeadsThroughTheTutorialToLevelOne) {
    game.pressWhenShown("PlaySelected");
    game.pressWhenShown("MenuSelected");
    game.pressWhenShown("ModeSelected", 1);
    game.pressWhenShown("OkBtnClick");
    game.pressWhenShown("HandSelected", 2);
    game.pressWhenShown("GunSelected", 3);
    ASSERT_TRUE(game.reaches(scenes::Dustwheel));
    EXPECT_EQ(store().get(keys::GameMode), 0);

    game.pressWhenShown("BulletInsert", 4);
    EXPECT_TRUE(game.object("Gun3").isActive());
    for (const auto& [handler, line] : {std::pair{"OnclickBullet", "Tap on Cylinder"},
                                        {"Shuffle", "Tap on Trigger"},
                                        {"OnTriggerGun", "Tap again"},
                                        {"Shuffle", "Tap on Trigger"},
                                        {"OnTriggerGun", "Congratulations"}}) {
        game.pressWhenShown(handler);
        EXPECT_TRUE(game.shows(line)) << line;
    }
    game.wait(3);
    EXPECT_TRUE(game.shows("Please load <color=red>1</color> bullet."));
}

TEST_F(Revolver, TheTutorialsCylinderAndTriggerWorkOnlyAtTheirOwnSteps) {
    store().set(keys::DWL_LevelNo, 1);
    game.load(scenes::Dustwheel);
    // A press is skipped where its button is off, so this can run before the tutorial allows
    // either. Six empty pulls win a level, so a tutorial that counted them would bring up
    // LevelWin.
    const auto spinAndPullSixTimes = [this] {
        for (int pull = 0; pull < 6; ++pull) {
            if (game.canPress("Shuffle")) game.press("Shuffle");
            game.wait(1);
            if (game.canPress("OnTriggerGun")) game.press("OnTriggerGun");
        }
        game.wait(6);
    };
    spinAndPullSixTimes();  // Before any bullet is in.
    EXPECT_TRUE(game.shows("Load bullet"));
    EXPECT_FALSE(game.object("LevelWin").isActive());
    EXPECT_EQ(store().get(keys::BestScore), 0);

    game.pressWhenShown("BulletInsert", 2);
    game.pressWhenShown("OnclickBullet");
    game.press("OnTriggerGun");  // The cylinder is to be spun first.
    EXPECT_TRUE(game.shows("Tap on Cylinder to roll"));
    game.press("Shuffle");
    game.wait(1);
    game.press("Shuffle");  // The trigger is to be pulled now.
    EXPECT_TRUE(game.shows("Tap on Trigger to fire"));
    game.press("OnTriggerGun");
    EXPECT_TRUE(game.shows("Tap again"));
}

TEST_F(Revolver, SixEmptyPullsWinALevelAndLevelFiveEndsInTheMenu) {
    const auto winLevel = [this](int level) {
        // Level 4 loads chambers 1 to 4 and level 5 loads 1 to 5, so chamber 6 is empty in both
        // and no pull fires.
        for (int pull = 0; pull < 6; ++pull) pullOn(6);
        game.frames();
        EXPECT_EQ(game.object("Badge").get<Image>().texture, art::western::badge(level - 1));
        EXPECT_EQ(game.object("WonBadge").get<Image>().texture, art::western::badge(level));
        game.pressWhenShown("OnNextClick");
    };
    startLevel(4);
    winLevel(4);
    EXPECT_EQ(store().get(keys::BestScore), 10000);
    EXPECT_EQ(store().get(keys::BadgeAlloted), 0);

    game.pressWhenShown("OnclickBullet");
    EXPECT_TRUE(game.shows("Please Insert Minimum 5 bullet"));
    loadFirstChambers(5);
    EXPECT_EQ(store().get(keys::BadgeAlloted), 1);
    winLevel(5);
    EXPECT_TRUE(game.reaches(scenes::MainMenu));
    // Level 5 adds 50000 to the 10000 of level 4, and the stored level stays at 5 after the win.
    EXPECT_EQ(store().get(keys::BestScore), 60000);
    EXPECT_EQ(store().get(keys::DWL_LevelNo), 5);
}

TEST_F(Revolver, ACylinderClosedShortOfTheLevelsBulletsCountsThemInTheRightNumber) {
    for (const auto& [level, loaded, notice] :
         {std::tuple{1, 0, "Please Insert Minimum 1 bullet for Play The Game."},
          {3, 2, "Please Insert Minimum 3 bullets for Play The Game."}}) {
        store().set(keys::IsplayerFirst, 1);
        store().set(keys::DWL_LevelNo, level);
        game.load(scenes::Dustwheel);
        for (int chamber = 1; chamber <= loaded; ++chamber) {
            game.pressWhenShown("BulletInsert", chamber);
        }
        game.pressWhenShown("OnclickBullet");
        EXPECT_TRUE(game.shows(notice)) << notice;
    }
}

TEST_F(Revolver, AShotLosesTheLevelWhateverIsPulledAfterItAndTheTorchGoesOutWithTheScene) {
    startLevel(1);
    // Chamber 1 holds the bullet. Four empty pulls and the shot make five, so the extra press
    // below is the sixth, which would win the level if the shot were counted as survived.
    for (int pull = 0; pull < 4; ++pull) pullOn(3);
    pullOn(1);
    game.press("OnTriggerGun");  // The sixth pull, before the panel is up.
    game.pressWhenShown("OnClickReStart");
    game.frames();
    EXPECT_THAT(logged("android.hardware.Camera: "),
                ElementsAre("list", "open 0", "getParameters", "setFlashMode torch",
                            "setParameters", "startPreview", "stopPreview", "release"));

    loadFirstChambers(1);
    game.press("OnPauseClick");
    for (const char* handler : {"OnVibrateClick", "OnflashLightClick", "OnBackClick"}) {
        game.pressWhenShown(handler);
    }
    game.wait(0.5);
    for (int pull = 0; pull < 4; ++pull) pullOn(3);
    pullOn(1);
    game.press("OnTriggerGun");
    game.wait(6);
    EXPECT_FALSE(game.object("LevelWin").isActive());
    // The empty prefix matches every line, so nothing at all may have been logged. The earlier
    // call took out the torch lines of the first shot, and the two switches pressed in the pause
    // panel silence both effects for the second.
    EXPECT_THAT(logged(""), IsEmpty()) << "neither torch nor vibration";
}

TEST_F(Revolver, AFreeSpinSpinsAgainAndACharmTakesOutTheFirstBullet) {
    store().set(keys::Freespin, 1);
    store().set(keys::LuckyCharmFreeSkip, 1);
    startLevel(2);
    spinTo(2);
    game.press("OnFreeSpinClick");
    game.press("OnLuckyCharmClick");
    EXPECT_TRUE(game.shows("X :1"));
    // The charm took the bullet out of chamber 1, the first one loaded, and left the one in
    // chamber 2, so this pull is empty.
    pullOn(1);
    EXPECT_TRUE(game.shows("Phew!"));

    game.press("OnFreeSpinClick");
    EXPECT_TRUE(game.shows("You don't have any free Spin"));
    EXPECT_EQ(store().get(keys::Freespin) + store().get(keys::LuckyCharmFreeSkip), 0);
    spinTo(2);
    pullOn(5);  // Armed and without a credit, the cylinder stays on the bullet.
    game.wait(1);
    EXPECT_TRUE(game.shows("OUT OF LUCK"));
    EXPECT_THAT(logged("Vibrate"), testing::SizeIs(1));
}

TEST_F(Revolver, AClosedCylinderKeepsItsBulletsAndAFadedAlertIsReadableAgain) {
    store().set(keys::IsplayerFirst, 1);
    game.load(scenes::Dustwheel);  // With no level stored.
    game.pressWhenShown("BulletInsert", 1);
    game.pressWhenShown("OnclickBullet");
    EXPECT_FALSE(game.canPress("BulletRemove"));

    const Image& alert = game.object("Alert").get<Image>();
    game.press("OnFreeSpinClick");
    game.wait(2.5);
    // The alert is halfway through its fade here. The next message has to set it back to 1 at
    // once, as no wait precedes the last check.
    EXPECT_NEAR(alert.color.a, 0.5, 0.02);
    game.wait(1);
    game.press("OnLuckyCharmClick");
    EXPECT_EQ(alert.color.a, 1);
}

TEST_F(Revolver, ASwitchThatIsTappedAsThePausePanelClosesShowsItsNewState) {
    startLevel(1);
    game.press("OnPauseClick");
    game.pressWhenShown("OnBackClick");
    // Pressed with no wait after OnBackClick, so the panel is still closing. Opened again, it must
    // offer the opposite button for vibration and the unchanged one for the flashlight.
    game.press("OnVibrateClick");
    game.wait(1);
    game.press("OnPauseClick");
    game.wait(1);
    EXPECT_TRUE(game.canPress("OffVibrateClick"));
    EXPECT_TRUE(game.canPress("OnflashLightClick"));
}

TEST_F(Revolver, AnEndlessGameRunsThroughItsTitlesToTheGameOverPanel) {
    store().set(keys::GunSelect, 2);
    startEndless(1);
    for (int pull = 1; pull <= 48; ++pull) {
        pullOn(4);
        game.wait(0.5);
        EXPECT_EQ(game.shows("Nutter!"), pull >= 16 && pull < 20) << pull;
    }
    game.wait(1);
    EXPECT_TRUE(game.shows("God!"));
    EXPECT_EQ(game.object("Town").get<Image>().texture, art::western::town(4));
    EXPECT_EQ(game.object("Host").get<Image>().texture,
              art::western::host(art::western::Mood::Frantic));
    const std::vector<std::string> reports = logged("Achievement ");
    EXPECT_EQ(reports.size(), 15);
    EXPECT_THAT(reports, Contains("survived-48: 100%"));

    pullOn(1);
    game.press("OnTriggerGun");
    game.pressWhenShown("OnQuitClick");
    // The 48 empty pulls are worth 15 points and 30 coins each; neither the shot nor the press
    // after it adds more.
    EXPECT_EQ(store().get(keys::BestScore), 48 * 15);
    EXPECT_EQ(store().get(keys::CoinsCollection), 48 * 30);
}

TEST_F(Revolver, WithoutASpinPullsGoRoundAndACharmSavesOne) {
    store().set(keys::GunSelect, 99);
    store().set(keys::LuckyCharmFreeSkip, 1);
    startEndless(3);
    // startEndless() left the cylinder closed, so three taps open, close and open it again.
    for (int tap = 0; tap < 3; ++tap) game.press("OnclickBullet");
    game.wait(2);
    EXPECT_TRUE(game.canPress("BulletInsert", 1)) << "a cylinder that is opened again stays";
    game.press("OnclickBullet");
    game.wait(1);

    // Without a spin the chambers come up in turn. The bullet in chamber 3 is due at the third
    // pull, where the charm saves the player, and six pulls later at the ninth. The eight survived
    // pulls give the 80 points.
    for (int pull = 1; pull <= 9; ++pull) {
        if (pull == 3) game.press("OnLuckyCharmClick");
        game.press("OnTriggerGun");
    }
    game.wait(1);
    EXPECT_TRUE(game.shows("GAME OVER"));
    EXPECT_EQ(store().get(keys::BestScore), 80);
}

TEST_F(Revolver, EveryDeadEndOfTheMenuLeadsBack) {
    const auto walk = [this](std::initializer_list<const char*> handlers) {
        for (const char* handler : handlers) {
            game.pressWhenShown(handler);
            game.wait(0.6);
        }
    };
    walk({"ProfileMenu", "OnCloseClick", "BonusMenu", "OnCloseClick", "MoreGames", "PlaySelected",
          "Multiplayer", "BuyCoinBtnMultiPlayer", "OnCloseClick"});

    // Without stored coins the Multiplayer button led to the offer to buy some; with 100 it gets
    // as far as the network check.
    store().set(keys::PlayerCoins, 100);
    network().fixReachability(Reachability::Mobile);
    walk({"PlaySelected", "Multiplayer"});
    EXPECT_TRUE(game.shows("NO WI-FI"));
    network().fixReachability(Reachability::LocalNetwork);
    walk({"OnCloseClick", "Multiplayer", "OkBtnMultiPlayer", "Join", "OnCloseClick", "Host"});
    EXPECT_TRUE(game.isLoaded(scenes::Multiplayer));
    walk({"OnMenuClick", "QuitGame"});
    EXPECT_TRUE(world().isQuitRequested());
}

}  // namespace
}  // namespace snooker::test
