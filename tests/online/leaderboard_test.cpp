// The game against the real service, which it starts itself.
#include "frontend/match_setup.hpp"
#include "leaderboard_service/standings.hpp"
#include "online/leaderboard/score_rows.hpp"
#include "online/leaderboard_game.hpp"
#include "support/head_start.hpp"
#include "support/scripted_player.hpp"

#include <filesystem>
#include <fstream>

namespace snooker::test {
namespace {

using namespace testing;

struct Leaderboard : Test {
    /// A second view of the service's file.
    [[nodiscard]] leaderboard::Standings stored() const { return leaderboard::Standings(file); }

    /// R1, R2 and so on, with 404, 394... points. The first two play for Ann's country.
    void addRivals(int count) const {
        // A rival added again under a uid that is already stored does not become a second entry,
        // so a test may call this twice with a larger count.
        leaderboard::Standings standings = stored();
        for (int n = 1; n <= count; ++n) {
            // The steps of 10 leave gaps for Ann's own score. R3 is the only rival with a break,
            // and the first from another country.
            standings.add({.uid = fmt::format("r{}", n),
                           .name = fmt::format("R{}", n),
                           .country = n <= 2 ? game.kCountry : 1,
                           .score = 414 - 10 * n,
                           .bestBreak = n == 3 ? 80 : 0});
        }
    }

    // The game has to be declared before the path, which is built from its data folder.
    LeaderboardGame game{scenes::ProfileMenu};
    std::string file = game.options().engine.dataFolder + "/leaderboard.db";
};

TEST_F(Leaderboard, TheScreenRegistersCatchesUpAndFillsAllFourTabs) {
    // Ann's 390 points fall between R2 with 394 and R3 with 384, so rank 3 shows that her stored
    // points were sent when she registered.
    addRivals(3);
    store().set(keys::TotalPoints[1], 390);
    store().set(keys::CurrentLevel[1], 4);
    store().set(keys::HIGHSCORE, 52);
    const ScoreManager& screen = game.openLeaderboard();

    EXPECT_TRUE(isOn(keys::Registered) && isOn(keys::LevelUpdated));
    EXPECT_EQ(store().get(keys::MyRank), 3);
    EXPECT_THAT(rowsOf(screen.MY_RANK), ElementsAre("3 Ann 390"));
    EXPECT_THAT(rowsOf(screen.INDIVIDUAL_ROOT),
                ElementsAre("1 R1 404", "2 R2 394", "3 Ann 390", "4 R3 384"));
    const auto colorOfRow = [&](int index) {
        return screen.INDIVIDUAL_ROOT->children()[index]->get<SetScore_IND>().uName->style.color;
    };
    // The player's own row is told apart by its colour, which has almost no blue, unlike that of
    // the row above it.
    EXPECT_LT(colorOfRow(2).b, 0.1F);
    EXPECT_GT(colorOfRow(1).b, 0.5F);
    game.press("informationUpdate");
    EXPECT_TRUE(game.shows("Welcome : Ann\nScore : 390\nRank : 3\nCountry : 12"));

    game.press("onInternational");
    // A country's total is the sum of its players: 404 + 394 + 390 = 1188 for three, against R3's
    // 384 alone.
    EXPECT_THAT(rowsOf(screen.INTERNATIONAL_ROOT),
                ElementsAre("1 Armenia 3 1188", "2 United Kingdom 1 384"));
    EXPECT_TRUE(game.shows("1188") && !game.shows("My Rank 3"));
    game.press("onBreak");
    // R1 and R2 have no break and are left out, so this list is shorter than the others.
    EXPECT_THAT(rowsOf(screen.BREAK_ROOT), ElementsAre("1 R3 80", "2 Ann 52"));
    EXPECT_TRUE(game.shows("80") && !game.shows("1188"));
    game.press("onNational");
    // The last number is the level, 4 for Ann from her profile and 1 for the rivals.
    EXPECT_THAT(rowsOf(screen.NATIONAL_ROOT),
                ElementsAre("1 R1 404 1", "2 R2 394 1", "3 Ann 390 4"));
    game.press("onIndividual");
    EXPECT_TRUE(game.shows(" My Rank 3"));
}

TEST_F(Leaderboard, NoDataShowsForAnEmptyCountryAndNotForAScoreOf404) {
    addRivals(1);
    const ScoreManager& screen = game.openLeaderboard();
    game.press("onNational");
    // Nobody plays for country 200. In Ann's country there are two, herself and R1, whose score of
    // 404 must not be taken for a missing page.
    for (const auto& [country, players] : {std::pair{200, 0U}, {game.kCountry, 2U}}) {
        game.press("onSelectCountryClick");
        game.press("SelectedCountry", country);
        game.settle();
        EXPECT_EQ(rowsOf(screen.NATIONAL_ROOT).size(), players);
        EXPECT_EQ(screen.NoData->isActiveInHierarchy(), players == 0);
    }
}

TEST_F(Leaderboard, EightPlayersFillOnePageAndANinthOpensTheNext) {
    // Seven rivals and Ann make exactly eight, so there must be no page number and no way forward.
    addRivals(7);
    EXPECT_EQ(game.openLeaderboard().CurrentPage->text, "");
    EXPECT_FALSE(game.canPress("OnNextClick") || game.canPress("OnPrevClick"));

    // Only R8 is new here, which makes nine players and pushes Ann with her 0 points onto a page
    // of her own.
    addRivals(8);
    const ScoreManager& screen = game.openLeaderboard();
    game.press("OnNextClick");
    game.settle();
    EXPECT_THAT(rowsOf(screen.INDIVIDUAL_ROOT), ElementsAre("9 Ann 0"));
    // The three labels joined read 1 and 2, so no third page is offered.
    EXPECT_EQ(screen.PrevPage->text + screen.CurrentPage->text + screen.NextPage->text, "12");
    EXPECT_FALSE(game.canPress("OnNextClick"));

    game.press("OnPrevClick");
    game.settle();
    EXPECT_THAT(rowsOf(screen.INDIVIDUAL_ROOT), AllOf(SizeIs(8), Contains("1 R1 404")));
    EXPECT_FALSE(game.canPress("OnPrevClick"));
    EXPECT_EQ(screen.scrollRect_Ind->range(), 0) << "a page must show without scrolling";
}

TEST_F(Leaderboard, AWonMatchSendsItsResultsAndALostEntryIsRegisteredAgain) {
    // Plays a short frame with a head start, so that the scripted player wins it, and waits until
    // its results have been sent. The time scale is then put back to 1 for the scenes that follow.
    const auto winAMatch = [&] {
        storeDefaultMatchOptions(kShortRack, false);
        game.load(scenes::GamePlay);
        game.object("Manager").add<HeadStart>(You);
        ASSERT_TRUE(ScriptedPlayer(game).playFrame().isFinished);
        game.pressWhenShown("OnContinueClick");
        game.settle();
        setTimeScale(1);
    };
    store().set(keys::TotalPoints[1], 95);
    game.openLeaderboard();
    const std::string id = store().get(keys::ID);
    winAMatch();
    // The file is read directly, so this checks what the service stored and not what the game
    // shows. The win added 10 points to 95, and the level went up to 2.
    const leaderboard::Entry entry = stored().find(id).value().entry;
    EXPECT_EQ(entry.score, 105);
    EXPECT_EQ(entry.level, 2);
    EXPECT_THAT(entry.bestBreak, AllOf(Gt(0), store().get(keys::HIGHSCORE)));

    // The entry vanishes behind the game's back. The next result finds nobody to belong to, which
    // clears Registered, and opening the board then enters the player anew with all 115 points.
    stored().remove(id);
    winAMatch();
    EXPECT_FALSE(isOn(keys::Registered));
    EXPECT_THAT(rowsOf(game.openLeaderboard().MY_RANK), ElementsAre("1 Ann 115"));
}

TEST_F(Leaderboard, AProfileKeepsItsEntryUntilItIsDeletedEvenOffline) {
    game.openLeaderboard();
    game.createSecondProfile("Bea");
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    // Going back to the first profile must find the entry it had, not the one made for Bea in
    // between.
    game.walk({"OnProfileClick", "OnSelectProfile1Click"});
    EXPECT_THAT(rowsOf(game.openLeaderboard().MY_RANK), ElementsAre("1 Ann 0"));

    game.load(scenes::ProfileMenu);
    game.walk({"OnDeleteProfile1Click", "OnYesClick"});
    game.settle();
    EXPECT_THAT(stored().byScore(0, 8), ElementsAre(Field(&leaderboard::Entry::name, "Bea")));
    // The mark for a pending deletion is cleared once the service has carried it out.
    EXPECT_FALSE(isOn(keys::IsDeleted));

    network().fixReachability(Reachability::None);
    game.walk({"OnDeleteProfile2Click", "OnYesClick"});
    game.settle();
    // Offline the entry has to stay, and the id of the deleted profile is kept so that the
    // deletion can be made up for later.
    EXPECT_TRUE(stored().find(store().get(keys::ID[2])));
    // The pending deletion must outlast a restart and is done by the time the board has opened.
    game.restart();
    game.openLeaderboard();
    EXPECT_FALSE(stored().find(store().get(keys::ID[2])));
}

TEST_F(Leaderboard, EachProfileHasOneEntryWhoeverPlayedBeforeIt) {
    const auto visitAs = [&](std::string_view select) {
        game.load(scenes::ProfileMenu);
        game.pressWhenShown(select);
        return rowsOf(game.openLeaderboard().INDIVIDUAL_ROOT);
    };
    game.createSecondProfile("Bea");
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    // Both have 0 points, so the order tells nothing of their play. What counts is that there are
    // two entries, one for each profile.
    EXPECT_THAT(visitAs("OnSelectProfile1Click"), ElementsAre("1 Bea 0", "2 Ann 0"));

    game.load(scenes::ProfileMenu);
    game.walk({"OnDeleteProfile2Click", "OnYesClick"});
    game.settle();
    // Deleting Bea's profile takes her entry along and leaves Ann's as the only one.
    EXPECT_THAT(visitAs("OnSelectProfile1Click"), ElementsAre("1 Ann 0"));
}

TEST_F(Leaderboard, AProfileMadeOfflineSendsNothingToAnotherOnesEntry) {
    // These points are Ann's and are sent while she is the current player. If Bea's offline
    // profile took over Ann's id, her 10 points would later land on this entry.
    store().set(keys::TotalPoints[1], 300);
    game.openLeaderboard();
    network().fixReachability(Reachability::None);
    game.createSecondProfile("Bea");
    ASSERT_TRUE(game.reaches(scenes::MainMenu));

    network().fixReachability(Reachability::Mobile);
    store().set(keys::TotalPoints[2], 10);
    // Opening the main menu with the connection back gives the new profile its chance to register.
    game.load(scenes::MainMenu);
    game.settle();
    EXPECT_THAT(rowsOf(game.openLeaderboard().INDIVIDUAL_ROOT),
                ElementsAre("1 Ann 300", "2 Bea 10"));
}

TEST_F(Leaderboard, TheServiceStartsOnlyWhenNeededAndSurvivesADamagedFile) {
    game.wait(2);
    // Two seconds in the profile menu must not create the service's file.
    EXPECT_FALSE(std::filesystem::exists(file));
    // The stream is a temporary, so the file is written and closed before the service opens it.
    std::ofstream(file) << std::string(5000, 'x');
    EXPECT_THAT(rowsOf(game.openLeaderboard().MY_RANK), ElementsAre("1 Ann 0"));
    // The unreadable file is set aside whole, with its 5000 bytes, and the board starts again with
    // an empty one.
    EXPECT_EQ(std::filesystem::file_size(file + ".damaged-1"), 5000U);
}

TEST_F(Leaderboard, TheLandingPanelShowsTheBestAtEveryOpeningOfTheMainMenu) {
    addRivals(3);
    // The profile takes over R3's identity, so its own rank must come out as 3.
    store().set(keys::ID, "r3");
    game.load(scenes::MainMenu);
    const auto showsBest = [this](std::string_view player, std::string_view players) {
        game.settle();
        const LoadMain& landing = *findComponent<LoadMain>();
        EXPECT_EQ(landing.FirstRankPlayerName->text + ' ' + landing.FirstRankPlayerScore->text,
                  player);
        EXPECT_EQ(landing.TotalPlayerCount->text, players);
        // The panel covers the menu until it is passed, so the button below must not work yet.
        EXPECT_FALSE(game.canPress("OnQuickPlayClick"));
        game.passLanding();
        EXPECT_TRUE(game.canPress("OnQuickPlayClick"));
    };
    showsBest("R1 404", "2");
    EXPECT_EQ(store().get(keys::MyRank), 3);

    // A new leader is written straight to the file while the panel is closed. Coming back to the
    // main menu must fetch the figures again, which moves the player from rank 3 to 4.
    stored().add({.uid = "r0", .name = "R0", .country = game.kCountry, .score = 999});
    game.walk({"OnOptionsClick", "OnBackClick"});
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    showsBest("R0 999", "3");
    EXPECT_EQ(store().get(keys::MyRank), 4);
}

}  // namespace
}  // namespace snooker::test
