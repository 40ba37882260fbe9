/*
 * Drives the main menu and its neighbours through their buttons and checks both what is on screen
 * and what the store holds afterwards. Tests prepare the store or the settings, press handlers by
 * name through MenuGame, let frames or seconds pass, and then look. Preparation has to come before
 * the scene is loaded or the button is pressed, since the menus react at those moments. The last
 * tests go over the flag pictures and over damaged stored values.
 */
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "frontend/flags.hpp"
#include "shared/countries.hpp"
#include "support/menu_game.hpp"

#include <gmock/gmock.h>

namespace snooker::test {
namespace {

TEST(MainMenu, ShowsTheProfilesStanding) {
    MenuGame game(scenes::MainMenu, 1240);
    store().set(keys::TotalPoints[1], 250);
    store().set(keys::SCORE[1], 250);
    store().set(keys::CurrentLevel[1], 3);
    game.passLanding();
    EXPECT_TRUE(game.shows("LEVEL 3") && game.shows("1240"));
    // The bar shows progress within the level and not the total: 250 points at level 3 put it at
    // 50.
    EXPECT_EQ(game.object("Level").get<Slider>().value(), 50);
    EXPECT_EQ(game.object("Flag").get<Image>().texture, flagOf(MenuGame::kCountry));
}

TEST(MainMenu, ShowsTheCoinsThatArePaidWhileItIsOpen) {
    MenuGame game(scenes::MainMenu);
    settings().set("ads.videoAccount", "unit");
    game.pressWhenShown("OnFreeCoinsClick");
    game.wait(5.1);  // The whole video.
    EXPECT_TRUE(game.shows("Congratulations"));
    EXPECT_EQ(game.object("CoinsBar").get<Slider>().value(), 500);
    EXPECT_TRUE(game.shows("500"));

    // Written straight to the wallet, without any button, so the label has to follow the balance
    // itself: 500 and 100 show as 600 one frame later.
    Wallet().earn(100);  // Whatever pays, the menu shows it.
    game.frames();
    EXPECT_TRUE(game.shows("600"));
}

TEST(MainMenu, AndTheProfilesShowOneInterstitialAfterAMatchWasQuit) {
    for (const auto scene : {scenes::MainMenu, scenes::ProfileMenu}) {
        MenuGame game(scene);
        for (const char* unit : {"ads.interstitialUnit", "ads.videoAccount"})
            settings().set(unit, "unit");
        // Set once for two loads. The first load shows the advertisement and uses the mark up, so
        // the second must show none; without that it would come back on each visit.
        store().set(keys::isFromPause, 1);
        for (const bool isExpected : {true, false}) {
            game.load(scene);
            game.wait(1.6);
            EXPECT_EQ(game.canPress("OnAdCloseClick"), isExpected) << scene;
        }
    }
}

TEST(MainMenu, TwoQuickTapsOpenOneOverlay) {
    MenuGame game(scenes::MainMenu);
    game.passLanding();
    // Taken before the overlay opens, so that the second tap lands where the button stood when the
    // player aimed at it.
    const Vec2 legends = game.object("OnLegendClick").position();
    game.press("OnOptionsClick");
    game.tap(legends);
    game.wait(1);
    EXPECT_THAT(world().loadedScenes(), ::testing::ElementsAre(scenes::OptionsMenu));
    EXPECT_FALSE(isOn(keys::IsLegend));
}

TEST(MainMenu, SellsTheChallengeOnlyToWhoCanStillPay) {
    MenuGame game(scenes::MainMenu, 650);
    game.pressWhenShown("OnSeasonClick");
    game.frames();
    // Takes one coin away while the question is open. The price of 650 was covered when it was
    // asked, so this shows that the balance is checked again on Yes.
    store().set(keys::TotalCoins[1], 649);
    game.pressWhenShown("OnYesClick");
    EXPECT_TRUE(game.shows("enough coins"));
    EXPECT_FALSE(isOn(keys::IsMPUnlocked) || game.canPress("OnYesClick"));

    // Back to exactly 650, which is enough and leaves nothing.
    Wallet().earn(1);
    game.walk({"OnOkClick", "OnSeasonClick", "OnYesClick"});
    EXPECT_TRUE(isOn(keys::IsMPUnlocked));
    EXPECT_EQ(Wallet().coins(), 0);
    EXPECT_FALSE(game.isLoaded(scenes::MainMenu));
    EXPECT_TRUE(game.isLoaded(scenes::ChallengeMenu));
}

TEST(Flags, EveryCountryHasOneAndNoOtherNumber) {
    for (int number = 1; number <= kCountryCount; ++number) {
        EXPECT_GT(flagOf(number).bitmap().width(), 100) << country(number).name;
    }
    // Flags are numbered from 1 to the country count, so zero and both outer neighbours give an
    // empty texture, not another country's flag.
    for (const int number : {-1, 0, kCountryCount + 1}) EXPECT_FALSE(flagOf(number));
    // Stores and servers hold these numbers.
    EXPECT_EQ(countryNumber("in"), 100);
    EXPECT_EQ(countryNumber("zw"), 241);
}

TEST(Menus, SurviveStoredValuesOutOfRange) {
    // One value below, one above and one at the limit of int, where adding one to it would
    // overflow.
    for (const int value : {-7, 99, INT_MAX}) {
        MenuGame game;
        for (const IntKey& key :
             {keys::CurrentProfile, keys::CurrentCountry, keys::Country[0], keys::CurrentTable,
              keys::CurrentRound, keys::REDCOUNT, keys::CurrentLevel[value]}) {
            // The level key is indexed by the same bad value, because that value has just become
            // the current profile's number.
            store().set(key, value);
        }
        for (const auto scene :
             {scenes::MainMenu, scenes::ProfileMenu, scenes::MissionsMenu, scenes::SinglePlayerMenu,
              scenes::SelectionMenu, scenes::TournamentMenu}) {
            game.load(scene);
            game.passLanding();
            // A scene passes when it leaves the player at least one thing to press; how it looks
            // with such values is not checked.
            EXPECT_TRUE(std::ranges::any_of(game.widgets(), &ShownWidget::usable)) << scene;
        }
    }
}

}  // namespace
}  // namespace snooker::test
