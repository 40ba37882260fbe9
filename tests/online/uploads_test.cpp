// Uploads whose outcome comes late, after the player has left the screen that sent them.
#include "online/client/uploads.hpp"
#include "drive/temporary_folder.hpp"
#include "frontend/match_setup.hpp"
#include "online/leaderboard_game.hpp"
#include "support/drive_process.hpp"
#include "support/head_start.hpp"
#include "support/scripted_player.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>

namespace snooker::test {
namespace {

using namespace testing;

// Picks out the upload that follows the win, whether it is accepted or refused: the 95 points
// already sent plus the 10 of the match make 105.
constexpr std::string_view kFailure = "uscore=105";

// Ann is registered and her 95 points all count as sent, so a later score upload can only come
// from the match she wins. The tests hold the server's reply, leave the screen, and then release
// it to see what the late outcome changes.
struct LateReply : Test {
    LateReply() {
        LeaderboardGame::use(server);
        store().set(keys::ID, "Ann1");
        store().set(keys::Registered, 1);
        store().set(keys::TotalPoints[1], 95);
        // Equal to the total, so nothing is unsent before the match.
        store().set(keys::SCORE[1], 95);
        store().set(keys::CurrentLevel[1], 5);  // So that no level-up popup comes between.
    }

    /// Wins a match worth 10 points, and leaves the table while its score upload is held back.
    void winAndLeave() {
        // Has to come before the match, or the reply could arrive while the table is still open.
        server.hold(std::string(kFailure));
        storeDefaultMatchOptions(kShortRack, false);
        game.load(scenes::GamePlay);
        game.object("Manager").add<HeadStart>(You);
        // A failed ASSERT in a helper returns from the helper only, so the test that called it
        // still runs on.
        ASSERT_TRUE(ScriptedPlayer(game).playFrame().isFinished);
        game.pressWhenShown("OnContinueClick");
        // The upload must have reached the server before the table is left, otherwise no request
        // would be waiting for its reply.
        ASSERT_TRUE(game.waitUntil([&] { return !server.requests(kFailure).empty(); }));
        game.pressWhenShown("OnQuitPress");
        ASSERT_TRUE(game.waitUntil([&] { return game.isLoaded(scenes::MainMenu); }));
        // Lets the game run on at the main menu with the reply still held, so that the table is
        // long gone when it comes.
        game.hurry(5);
    }

    LeaderboardGame game{scenes::ProfileMenu};
    FakeServer server;
};

TEST_F(LateReply, AFailureAfterTheTableIsLeftLeavesThePointsForTheNextChance) {
    // Set before the match, because the answer must be in place when the upload arrives.
    server.answer("scoreupdate", {.status = 503});
    winAndLeave();
    server.release();
    game.settle();
    EXPECT_EQ(store().get(keys::SCORE[1]), 95) << "the service has not taken the 105 points";
    EXPECT_FALSE(isOn(keys::Registered)) << "the failure is noted, though the table is gone";
    // Taken as a base, so that the check below counts only what the next visit to the main menu
    // adds.
    const std::size_t sent = server.requests(kFailure).size();

    server.answer("scoreupdate", {});
    game.load(scenes::MainMenu);  // The next chance: the main menu sends what is unsent.
    game.settle();
    // Exactly one more: the total of 105 is sent again as a whole, not as the 10 points that were
    // missing.
    EXPECT_EQ(server.requests(kFailure).size(), sent + 1);
    EXPECT_EQ(store().get(keys::SCORE[1]), 105);
}

// The bookkeeping for an accepted upload must not depend on the table that started it, or the same
// points would be sent again later.
TEST_F(LateReply, ASuccessAfterTheTableIsLeftCountsThePointsAsSent) {
    winAndLeave();
    server.release();
    game.settle();
    EXPECT_EQ(store().get(keys::SCORE[1]), 105);
    EXPECT_TRUE(isOn(keys::Registered));
    EXPECT_TRUE(isOn(keys::LevelUpdated));
    EXPECT_FALSE(leaderboard::hasUnsentScore());
}

// The reply belongs to Ann, but Bob is current when it arrives. Registered describes the current
// profile, so a failure of hers must not clear it for him.
TEST_F(LateReply, AFailureForAProfileLeftMeanwhileLeavesTheNextOneRegistered) {
    store().set(keys::ProfileName[1], "Bob");
    // Having an id of his own is what makes Bob count as registered once he is chosen.
    store().set(keys::ID[2], "Bob2");
    server.answer("scoreupdate", {.status = 503});
    winAndLeave();
    game.walk({"OnProfileClick", "OnSelectProfile2Click"});
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    server.release();
    game.settle();
    EXPECT_TRUE(isOn(keys::Registered)) << "Bob's entry is sound: registering again would part it";
    // Her SCORE remains behind her total of 105, so the points are still seen as unsent.
    EXPECT_EQ(store().get(keys::SCORE[1]), 95) << "Ann's points wait for her next chance";
}

TEST_F(LateReply, ADeletionStaysPendingUntilTheServiceConfirmsIt) {
    store().set(keys::ProfileName[1], "Bob");
    store().set(keys::ID[2], "Bob2");
    server.answer("deleteplayer", {.status = 503});
    server.hold("deleteplayer");
    // Choosing the first profile leaves the profile menu while the reply to the deletion is still
    // held.
    game.walk({"OnDeleteProfile2Click", "OnYesClick", "OnSelectProfile1Click"});
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    server.release();
    game.settle();
    EXPECT_TRUE(isOn(keys::IsDeleted));
    // The id is still on record after the refusal, though Bob's profile has gone from the game.
    EXPECT_EQ(store().get(keys::PD_NotInConection), "Bob2");

    server.answer("deleteplayer", {});
    game.openLeaderboard();  // Which sends the pending deletion again.
    // One request from the menu and one from the leaderboard, both with the same id.
    EXPECT_THAT(server.requests("deleteplayer.php?uid=Bob2"), SizeIs(2));
}

// Uses a real process, since only killing one shows what was already on disk. The pending list
// must shrink as each deletion is confirmed: if it were saved only at the end, id1 would be sent
// twice.
TEST(KilledGame, ADeletionCutShortIsSentAgainAndOneTakenIsNot) {
    FakeServer server;
    // Shared by both runs and declared before them, so it outlives the processes and hands the
    // first one's save to the second.
    const TemporaryFolder folder;
    const std::string services = folder.path() + "/services.json";
    // The doubled braces are fmt's escape for the single braces of the JSON object.
    std::ofstream(services) << fmt::format(
        R"({{"leaderboard.address": "{}", "leaderboard.secret": "fourteen-chars"}})",
        server.address());
    // Both runs open directly on the leaderboard, the screen that sends pending deletions.
    const auto start = [&] {
        return std::make_unique<DriveProcess>(
            std::vector<std::string>{"--scene", std::string(scenes::LeaderBoard), "--data-dir",
                                     folder.path(), "--services", services},
            [] {});
    };
    const auto pending = [](DriveProcess& game) {
        return game.ask("get PD_NotInConection")["value"].get<std::string>();
    };

    // Only the reply to id2 is held; id1 is answered normally and can be crossed off.
    server.hold("uid=id2");
    auto game = start();
    // The raw string keeps \n as two characters, so the command stays on one line on its way to
    // the process.
    for (const char* line :
         {"set Registered 1", "set IsDeleted 1", R"(set PD_NotInConection "id1\nid2")"})
        game->ask(line);
    // Once id2 has arrived, the kill falls between its sending and its reply.
    ASSERT_TRUE(game->waitUntil([&] { return !server.requests("uid=id2").empty(); }));
    game->kill();
    server.release();

    game = start();
    EXPECT_EQ(pending(*game), "id2") << "the service's reply to id2 never came";
    ASSERT_TRUE(game->waitUntil([&] { return game->ask("get IsDeleted")["value"] == 0; }));
    // id1 was confirmed before the kill and appears once. id2 appears twice, since without a reply
    // the game cannot know that it was taken.
    EXPECT_THAT(server.requests("deleteplayer"),
                ElementsAre(EndsWith("uid=id1"), EndsWith("uid=id2"), EndsWith("uid=id2")));
}

/// Ann, not registered, with 10 points and her level unsent, at the leaderboard screen.
struct LateScreenReply : LateReply {
    // The counts below follow this order: registration, score, level. The longer path in the
    // middle leaves out score updates sent to an address without that folder, as the main menu's
    // are in the protocol tests.
    static constexpr std::array kUploads = {"addscore", "/leaderboard/snooker/scoreupdate",
                                            "levelupdate"};
    /// Once the screen has started its uploads.
    static constexpr double kUploadsSentSeconds = 1.5;

    // Runs after the base constructor and undoes part of its setup: no id, not registered, level
    // unsent, and a total of 105 against the 95 already sent.
    LateScreenReply() {
        store().set(keys::ID, "");
        store().zero(keys::Registered, keys::LevelUpdated);
        store().set(keys::TotalPoints[1], 105);
    }

    /// Opens the screen from the profile menu and goes back there while every reply is held, once
    /// the screen has sent its registration and uploads.
    void visitAndLeave() {
        server.hold("");
        game.pressWhenShown("OnLeaderboardClick");
        ASSERT_TRUE(game.reaches(scenes::LeaderBoard));
        // Leaving earlier could mean that no upload is under way, and the test would then prove
        // nothing.
        game.wait(kUploadsSentSeconds);
        game.pressWhenShown("onBackClick");
        ASSERT_TRUE(game.waitUntil([&] { return !game.isLoaded(scenes::LeaderBoard); }));
        ASSERT_TRUE(game.reaches(scenes::ProfileMenu));
        game.hurry(5);
    }

    void answerLate() {
        server.release();
        game.settle();
    }

    [[nodiscard]] std::vector<std::size_t> uploadsSoFar() const {
        std::vector<std::size_t> counts;
        for (const char* upload : kUploads) counts.push_back(server.requests(upload).size());
        return counts;
    }

    /// How many of each upload the next visit sends, with every reply a success.
    std::vector<std::size_t> nextVisitSends() {
        // Clears any refusal that the test had set, so that this visit can succeed.
        for (const char* upload : kUploads) server.answer(upload, {});
        const std::vector<std::size_t> before = uploadsSoFar();
        // Works from the profile menu and from the main menu, as both have a button of this name.
        game.pressWhenShown("OnLeaderboardClick");
        EXPECT_TRUE(game.reaches(scenes::LeaderBoard));
        game.wait(kUploadsSentSeconds);
        game.settle();
        std::vector<std::size_t> sent = uploadsSoFar();
        // Subtracts the earlier counts in place, so {1, 1, 1} before and {2, 2, 2} after give {1,
        // 1, 1}.
        std::ranges::transform(sent, before, sent.begin(), std::minus{});
        return sent;
    }

    /// The online id that the screen's first registration sent.
    [[nodiscard]] std::string registeredId() const {
        const std::string request = server.requests("addscore").at(0);
        // The id is the last parameter, so everything after "uid=" belongs to it.
        return request.substr(request.find("uid=") + std::string_view("uid=").size());
    }
};

TEST_F(LateScreenReply, ASuccessAfterTheScreenIsLeftRegistersOnceAndCountsAsSent) {
    visitAndLeave();
    visitAndLeave();  // Back while the first registration still awaits its reply.
    answerLate();
    EXPECT_TRUE(isOn(keys::Registered)) << "the service has taken the registration";
    EXPECT_EQ(store().get(keys::INSERT_AGAIN), 0);
    // The second visit must notice the registration still under way and wait for it instead of
    // starting another.
    EXPECT_THAT(server.requests("addscore"), SizeIs(1)) << "a second id would be a second entry";
    EXPECT_EQ(store().get(keys::ID), registeredId());
    // The id is stored under the profile's number too, so it survives a change of profile.
    EXPECT_EQ(store().get(keys::ID[1]), registeredId());
    EXPECT_EQ(store().get(keys::SCORE[1]), 105);
    EXPECT_TRUE(isOn(keys::LevelUpdated));

    // All three uploads have been credited, so a further visit has nothing left to send.
    EXPECT_THAT(nextVisitSends(), ElementsAre(0, 0, 0));
}

TEST_F(LateScreenReply, AFailureAfterTheScreenIsLeftIsSentAgainAtTheNextVisit) {
    for (const char* upload : kUploads) server.answer(upload, {.status = 503});
    visitAndLeave();
    answerLate();
    EXPECT_FALSE(isOn(keys::Registered));
    // Marks the registration as one to be repeated, which the next visit then does.
    EXPECT_EQ(store().get(keys::INSERT_AGAIN), 1);
    EXPECT_EQ(store().get(keys::SCORE[1]), 95);
    EXPECT_FALSE(isOn(keys::LevelUpdated));

    EXPECT_THAT(nextVisitSends(), ElementsAre(1, 1, 1));
    EXPECT_TRUE(isOn(keys::Registered));
    // registeredId() still reads the first, refused request, while the store now holds the id of
    // the second.
    EXPECT_NE(store().get(keys::ID), registeredId()) << "each registration has a new id";
    EXPECT_EQ(store().get(keys::SCORE[1]), 105);
    EXPECT_TRUE(isOn(keys::LevelUpdated));
}

TEST_F(LateScreenReply, ASuccessForAProfileLeftMeanwhileLeavesTheNextOneToRegister) {
    store().set(keys::ProfileName[1], "Bob");
    visitAndLeave();
    // Bob becomes the current profile while all of Ann's replies are still held.
    game.pressWhenShown("OnSelectProfile2Click");
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    answerLate();
    EXPECT_FALSE(isOn(keys::Registered)) << "Bob has not registered yet";
    EXPECT_FALSE(isOn(keys::LevelUpdated)) << "nor sent his level";
    // Her success is filed under her own number, not under the current id, which is Bob's business
    // by now.
    EXPECT_EQ(store().get(keys::ID[1]), registeredId()) << "Ann has, when she comes back";

    // Bob registers and sends his level, but he has no points, so no score upload goes out.
    EXPECT_THAT(nextVisitSends(), ElementsAre(1, 0, 1));
    EXPECT_THAT(server.requests("addscore").back(), HasSubstr("uname=Bob"));
}

}  // namespace
}  // namespace snooker::test
