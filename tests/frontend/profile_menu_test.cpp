/*
 * Makes, selects, deletes and leaves profiles through the menu and checks which stored values move
 * with them. The plain keys describe whoever is playing, while the indexed ones hold each
 * profile's own, so a change of profile has to put one set away and bring the other out. The
 * fixture starts with two profiles and a free third slot, and identity() takes all plain keys that
 * matter here in one go, so a test can compare before and after.
 */
#include "engine/platform/network.hpp"
#include "support/menu_game.hpp"

#include <tuple>

namespace snooker::test {
namespace {

// Returned by value, so what a test keeps from before does not change along with the store.
auto identity() {
    return std::tuple(activeProfile(), store().get(keys::ProfileName),
                      store().get(keys::CurrentCountry), store().get(keys::ID),
                      store().get(keys::Registered), store().get(keys::MyRank),
                      store().get(keys::MatchesWon));
}

/// Ann is playing, in 22nd place with 3 matches won; Bob has the second slot and 1 match won, and
/// the third is free.
struct Profiles : ::testing::Test {
    // Runs after the game member has been made, so the profile menu is already up while these
    // values are written. Names and countries are indexed from 0 and the rest from 1: Bob is 1 in
    // the former and 2 in the latter.
    Profiles() {
        store().set(keys::ID, "id-ann");
        store().set(keys::Registered, 1);
        store().set(keys::MyRank, 22);
        store().set(keys::MatchesWon, 3);
        store().set(keys::MatchesWon[2], 1);
        store().set(keys::ProfileName[1], "Bob");
        store().set(keys::Country[1], 30);
        store().set(keys::ID[2], "id-bob");
        // Keeps the network out of it: what these tests do has to work offline.
        network().fixReachability(Reachability::None);
    }

    // Stops with the name typed and country 200 picked from the list, but nothing submitted, so a
    // caller can go on or back out from there.
    void enterThirdName(std::string name) {
        game.pressWhenShown("OnCreateProfile3Click");
        game.typeText(std::move(name));
        game.pressWhenShown("onSelectCountryClick");
        game.pressWhenShown("SelectedCountry", 200);
    }

    MenuGame game{scenes::ProfileMenu};
};

TEST_F(Profiles, ANewOneNeedsThreeCharactersAndAFlag) {
    enterThirdName("日本");
    // Two characters, although they take six bytes in UTF-8: the limit counts characters. The next
    // typing adds three more to them.
    EXPECT_FALSE(game.canPress("OnProfileSubmit"));
    game.typeText("<b>");
    game.pressWhenShown("OnProfileSubmit");
    EXPECT_FALSE(game.canPress("OnNextClick"));
    // The flag differs from the country 200 picked before, and the checks below show that the flag
    // is what counts.
    game.pressWhenShown("FlagSelect", 7);
    game.press("OnNextClick");

    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    // Starts the game again, so the values below are those that were saved.
    game.restart();
    EXPECT_EQ(activeProfile(), 3);
    EXPECT_EQ(store().get(keys::ProfileName[2]), "日本<b>");
    EXPECT_EQ(store().get(keys::Country[2]), 7);
    EXPECT_EQ(store().get(keys::CurrentCountry), 7);
    EXPECT_EQ(store().get(keys::MyRank), 0);
    EXPECT_EQ(store().get(keys::MatchesWon), 0);
    // Ann's matches are put away under her own number, while the plain count starts at 0 for the
    // new player.
    EXPECT_EQ(store().get(keys::MatchesWon[1]), 3);
}

TEST_F(Profiles, BackingOutOrQuittingLeavesTheActiveOneAsItWas) {
    const auto before = identity();
    game.walk({"OnDeleteProfile2Click", "OnNoClick"});
    EXPECT_EQ(identity(), before);

    enterThirdName("Cleo");
    // Goes as far as a picked flag before turning back, the last point where nothing may have been
    // decided yet.
    game.pressWhenShown("OnProfileSubmit");
    game.pressWhenShown("FlagSelect", 7);
    game.walk({"OnCountryBackClick", "OnNameEntryBackClick"});
    EXPECT_EQ(identity(), before);

    enterThirdName("Cleo");
    game.pressWhenShown("OnProfileSubmit");
    // Quits in the middle, after the name was submitted, which must not leave a name in the third
    // slot either.
    game.restart();
    EXPECT_EQ(identity(), before);
    EXPECT_EQ(store().get(keys::ProfileName[2]), "");
}

TEST_F(Profiles, SelectingOneBringsItsNameFlagAndId) {
    game.pressWhenShown("OnSelectProfile2Click");
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    // Bob's own name, flag, id and one match won. The rank is 0 and not Ann's 22, which must not
    // pass to him.
    EXPECT_EQ(identity(), std::tuple(2, "Bob", 30, "id-bob", 1, 0, 1));
    EXPECT_EQ(store().get(keys::MatchesWon[1]), 3);
}

TEST_F(Profiles, DeletingOneResetsOnlyThatOne) {
    // Both profiles get the same goods, so a reset that reaches too far shows up in the first one.
    for (const int profile : {1, 2}) {
        store().set(keys::TotalCoins[profile], 900);
        store().set(keys::CueUnlockTex[profile][52], 1);
        store().set(keys::Ach[profile][31], 1);
    }
    game.walk({"OnDeleteProfile2Click", "OnYesClick"});
    EXPECT_EQ(store().get(keys::ProfileName[1]), "");
    EXPECT_EQ(Wallet(2).coins(), 200);
    EXPECT_FALSE(isOn(keys::CueUnlockTex[2][52]) || isOn(keys::Ach[2][31]));
    EXPECT_EQ(Wallet(1).coins(), 900);
    EXPECT_TRUE(isOn(keys::CueUnlockTex[1][52]) && isOn(keys::Ach[1][31]));

    // Deleting leaves nobody active, which reads as 0, and there is no way back to the menu until
    // a slot is chosen.
    EXPECT_EQ(activeProfile(), 0);
    EXPECT_FALSE(game.canPress("OnBackClick"));
    game.pressWhenShown("ToggleView");
    EXPECT_EQ(activeProfile(), 2);

    // Bob's one match must not turn up again for whoever takes his slot next.
    EXPECT_EQ(store().get(keys::MatchesWon[2]), 0);
    game.walk({"OnNameEntryBackClick", "OnSelectProfile1Click"});
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    EXPECT_EQ(store().get(keys::MatchesWon), 3);
}

TEST_F(Profiles, MissionsTickTheActiveOnesAchievementsAndLeadBack) {
    // Two achievements of Ann's and one of Bob's: number 5 must stay without a tick while she is
    // playing.
    for (const IntKey& key : {keys::Ach[1][1], keys::Ach[1][31], keys::Ach[2][5]})
        store().set(key, 1);
    game.pressWhenShown("OnMissionClick");
    ASSERT_TRUE(game.reaches(scenes::MissionsMenu));
    EXPECT_TRUE(game.object("Tick1").isActive() && game.object("Tick31").isActive());
    EXPECT_FALSE(game.object("Tick5").isActive());
    game.pressWhenShown("OnBackClick");
    EXPECT_TRUE(game.reaches(scenes::ProfileMenu, 1));
    // The mark that leads back to the profiles is used up, so it cannot steer a later visit to the
    // missions.
    EXPECT_FALSE(isOn(keys::isFromProfile));
}

TEST(FirstVisit, TheFlagChosenThereIsTheFirstProfilesOwn) {
    PlayedGame game(scenes::ProfileMenu);
    game.pressWhenShown("onSelectCountryClick");
    game.pressWhenShown("SelectedCountry", 30);
    game.pressWhenShown("OnPlayClick");
    ASSERT_TRUE(game.reaches(scenes::GamePlay));
    game.load(scenes::ProfileMenu);
    // Selecting loads the slot's own country over the plain key, so 30 comes back here just
    // because the first visit stored it in the slot as well.
    game.pressWhenShown("OnSelectProfile1Click");
    EXPECT_EQ(store().get(keys::CurrentCountry), 30);
}

}  // namespace
}  // namespace snooker::test
