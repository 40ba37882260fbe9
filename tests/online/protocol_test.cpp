// What goes over the wire, and when.
#include "online/client/online_id.hpp"
#include "online/client/requests.hpp"
#include "online/leaderboard_game.hpp"

#include <ranges>

namespace snooker::test {
namespace {

using namespace leaderboard;
using namespace testing;

// Sets the game on the profile menu and points its online service at a fake server that records
// each request. A test presets the store, scripts the server's answers, drives the menus, and then
// compares the recorded requests and the stored keys.
struct Protocol : Test {
    Protocol() { game.use(server); }

    FakeServer server;
    LeaderboardGame game{scenes::ProfileMenu};
};

// Pins the exact text of each address, so a change in parameter order, letter case or escaping
// shows up here.
TEST_F(Protocol, EveryRequestIsSentByteForByte) {
    // The second player shows the escaping: a space becomes "+", the two UTF-8 bytes of "ë" become
    // "%c3%ab" in lower case, and "&" and "+" inside an id become "%26" and "%2b", so that they
    // cannot split the query.
    const std::pair<std::string, std::string> requests[] = {
        {url::addScore("Ann", 0, "12", "An6553F1002625A0FF"),
         "addscore.php?uname=Ann&uscore=0&ucountry=12&hash=0e12fbdcb3872c276ef5afd3fb63fb6e"
         "&uid=An6553F1002625A0FF"},
        {url::addScore("Zoë B", 250, "New Zealand", "&+1F"),
         "addscore.php?uname=Zo%c3%ab+B&uscore=250&ucountry=New+Zealand&hash="
         "6614fb4bae00a5f7b96fe3f832d51578"
         "&uid=%26%2b1F"},
        {url::scoreUpdate("&+1F", 1200), "scoreupdate.php?uid=%26%2b1F&uscore=1200"},
        {url::levelUpdate("An1", -3), "levelupdate.php?uid=An1&ulevel=-3"},
        {url::breakUpdate("An1", 147), "breakupdate.php?uid=An1&ubreak=147"},
        {url::deletePlayer("An1"), "deleteplayer.php?uid=An1"},
        {url::myRank("An1"), "my_rank.php?uid=An1"},
        {url::rankText("An1"), "ranking.php?uid=An1"},
        {url::firstPage(), "next.php?"},
        {url::firstPage("An1"), "next.php?uid=An1"},
        {url::pageAfter(16), "next.php?pos=16"},
        {url::national(12), "nationaljson.php?ucountry=12"},
        {url::international(), "internationaljson.php"},
        {url::bestBreaks(), "break.php"},
    };
    for (const auto& [address, expected] : requests) {
        // The addresses are sent for real, not just compared as text, so the base path and any
        // change made on sending are covered too. Polling until nothing is open makes back() the
        // request of this round.
        web().get(address);
        while (web().openRequests() > 0) web().poll();
        EXPECT_EQ(server.requests().back(), "/leaderboard/snooker/" + expected);
    }
}

// Points count as unsent while TotalPoints is ahead of SCORE. Here that is 40 against a SCORE that
// was never set.
TEST_F(Protocol, TheMainMenuSendsUnsentPointsOnceToTheSecondServer) {
    const FakeServer second;
    // This address is the server's bare root, so its requests arrive under "/snooker/", while
    // those to the first server arrive under "/leaderboard/snooker/".
    settings().set(setting::SecondaryAddress, second.address() + "/");
    store().set(keys::ID, "An1");
    store().set(keys::TotalPoints[1], 40);
    // The second visit finds SCORE caught up with the total and must send nothing, which is why
    // exactly one request is expected below.
    for (int visit = 0; visit < 2; ++visit) {
        game.load(scenes::MainMenu);
        game.settle();
    }
    EXPECT_THAT(second.requests(), ElementsAre("/snooker/scoreupdate.php?uid=An1&uscore=40"));
    // Each also holds for an empty list, so the first server may have received nothing at all. The
    // word "score" rules out "addscore" as well as "scoreupdate".
    EXPECT_THAT(server.requests(), Each(Not(HasSubstr("score"))));
}

// Follows the same 40 points through different series of main menu visits. A visit sends only when
// the network is reachable, and the points count as sent only when the service accepts them;
// otherwise they stay for a later visit.
TEST(UnsentPoints, WaitForAMainMenuThatIsOnlineAndAServiceThatTakesThem) {
    constexpr int kOk = 200;
    constexpr int kRefused = 500;
    struct Visit {
        Reachability network;
        // A visit written as just {Mobile} keeps this default and is accepted.
        int status = kOk;  ///< The second server's answer.
    };
    using enum Reachability;
    const struct {
        const char* what;
        std::vector<Visit> visits;  ///< Each opening of the main menu.
        // Counts refused attempts too: "refused, then taken" makes two requests, though the 40
        // points are credited once.
        std::size_t sends;
        int sent;  ///< The points that count as sent at the end.
    } cases[] = {
        {"online", {{Mobile}}, 1, 40},
        {"offline", {{None}}, 0, 0},
        {"offline twice, then on a local network", {{None}, {None}, {LocalNetwork}}, 1, 40},
        {"online, then offline and online again", {{Mobile}, {None}, {Mobile}}, 1, 40},
        {"refused", {{Mobile, kRefused}}, 1, 0},
        {"refused, then taken", {{Mobile, kRefused}, {Mobile}}, 2, 40},
    };
    for (const auto& [what, visits, sends, sent] : cases) {
        SCOPED_TRACE(what);
        LeaderboardGame game{scenes::ProfileMenu};
        // A new server for each case starts with no recorded requests, so the counts below belong
        // to this case alone.
        FakeServer second;
        settings().set(setting::SecondaryAddress, second.address() + "/");
        store().set(keys::ID, "An1");
        store().set(keys::TotalPoints[1], 40);
        for (const auto& [network, status] : visits) {
            // The answer and the network state must be in place before the load, because opening
            // the menu is what triggers the upload.
            second.answer("scoreupdate.php", {.status = status});
            engine::network().fixReachability(network);
            game.load(scenes::MainMenu);
            game.settle();
        }
        EXPECT_EQ(second.requests("uid=An1&uscore=40").size(), sends);
        // SCORE moves only on acceptance. After a 500 it is still 0, which is what makes the next
        // visit try again.
        EXPECT_EQ(store().get(keys::SCORE[1]), sent);
    }
}

// An id is the first two characters of the name, then the seconds since kEpoch, the play time in
// microseconds and a number, each in upper-case hexadecimal without padding. In the first case
// 1,700,000,000 gives 6553F100, 2.5 seconds are 2,500,000 microseconds or 2625A0, and 255 gives
// FF.
TEST(OnlineId, HasWholeCharactersAndThreeNumbersThatWrap) {
    // The time part counts from eight hours after the timestamp's zero, so at exactly this moment
    // it is 0.
    constexpr Timestamp kEpoch = 8 * 3600;
    EXPECT_EQ(formatOnlineId("Ann", kEpoch + 1'700'000'000, 2.5F, 255), "An6553F1002625A0FF");
    // The name is cut by characters, not bytes: "é" takes two bytes in UTF-8 and "日" three, and a
    // cut after two bytes would lose the second character. The three zeros are the three numbers,
    // one digit each.
    EXPECT_EQ(formatOnlineId("é日本", kEpoch, 0, 0), "é日000");
    // A name of one character simply gives a shorter start, followed by 1, 0 and 2.
    EXPECT_EQ(formatOnlineId("Q", kEpoch + 1, 0, 2), "Q102");
    // In 2065, after 4096 seconds and after twelve days of play.
    EXPECT_EQ(formatOnlineId("Ann", kEpoch + 3'000'000'000, 4096, 999'999'999),
              "AnB2D05E00F42400003B9AC9FF");
    // Both the seconds and the microseconds exceed 32 bits here. Each number wraps to at most
    // eight digits, so two one-byte characters and three numbers give 2 + 3 * 8 = 26.
    EXPECT_LE(formatOnlineId("Ann", kEpoch + 9'000'000'000, 1e6F, 999'999'999).size(), 26U);
}

// A ping time, and whether a new profile created at that ping should be registered with the
// service.
struct PingCase {
    int milliseconds;
    bool registers;
};

// Combines the server and game of Protocol with one ping case for each run.
struct NewProfile : Protocol, WithParamInterface<PingCase> {};

TEST_P(NewProfile, RegistersOnlyOverAUsableConnectionAndAlwaysReachesTheMenu) {
    // Must be fixed before the profile is created, since creating it is what starts the decision
    // to register.
    network().fixPingTime(GetParam().milliseconds);
    game.createSecondProfile("Bea");
    // The limit is the point of this check: even a ping of 60'000 ms must not hold the player back
    // from the menu.
    EXPECT_TRUE(game.reaches(scenes::MainMenu, 2.5));
    EXPECT_EQ(isOn(keys::Registered), GetParam().registers);
    // An assertion rather than an expectation, because the code below reads the first request and
    // would go out of range without one.
    ASSERT_EQ(server.requests().size(), GetParam().registers ? 1U : 0U);
    if (!GetParam().registers) return;

    const std::string id = store().get(keys::ID);
    // The id is kept twice, as the current one and under the profile's own number, and both copies
    // must agree or a later switch of profiles would bring back another entry.
    EXPECT_THAT(id, AllOf(StartsWith("Be"), store().get(keys::ID[2])));
    // The id in the request has to be the stored one, as later updates and deletions name the
    // entry by it.
    EXPECT_THAT(server.requests()[0],
                AllOf(HasSubstr("uname=Bea&uscore=0&ucountry=12&"), EndsWith(id)));
    EXPECT_EQ(store().get(keys::NAME), "Bea");
    EXPECT_EQ(store().get(keys::COUNTRY), "12");
}

// The values sit on both sides of each limit: 10 and 400 still register, 9 and 401 do not.
INSTANTIATE_TEST_SUITE_P(Pings, NewProfile,
                         Values(PingCase{9, false}, PingCase{10, true}, PingCase{400, true},
                                PingCase{401, false}, PingCase{60'000, false}),
                         [](const auto& each) { return std::to_string(each.param.milliseconds); });

TEST_F(Protocol, ARefusedRegistrationIsTriedAgainByTheLeaderboardScreen) {
    server.answer("addscore", {.status = 403});
    game.createSecondProfile("Bea");
    EXPECT_TRUE(game.reaches(scenes::MainMenu));
    // Read before the leaderboard opens, because the new attempt there replaces it.
    const std::string firstId = store().get(keys::ID);
    game.openLeaderboard();
    EXPECT_FALSE(isOn(keys::Registered));
    EXPECT_TRUE(isOn(keys::INSERT_AGAIN));
    // Each attempt makes a new id, even after a refusal, and writes it to both places.
    EXPECT_THAT(store().get(keys::ID[2]), AllOf(Ne(firstId), store().get(keys::ID)));
}

// Registered is one flag for whichever profile is current, so a switch has to restore the right
// value for the profile chosen.
TEST_F(Protocol, AProfileWhoseRegistrationFailedIsStillUnregisteredAfterASwitch) {
    store().set(keys::ID, "An1");
    store().set(keys::ID[1], "An1");
    store().set(keys::Registered, 1);
    server.answer("addscore", {.status = 403});
    game.createSecondProfile("Bea");
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    // The refused profile does have an id, so the mere presence of one must not be taken as proof
    // of registration.
    EXPECT_FALSE(store().get(keys::ID[2]).empty());
    // Ann comes first, which turns the flag on, and then Bea, for whom it has to go off again.
    for (const auto& [profile, isRegistered] : {std::pair{1, true}, {2, false}}) {
        game.walk(
            {"OnProfileClick", profile == 1 ? "OnSelectProfile1Click" : "OnSelectProfile2Click"});
        ASSERT_TRUE(game.reaches(scenes::MainMenu));
        EXPECT_EQ(isOn(keys::Registered), isRegistered) << profile;
    }

    // An empty answer restores the server's default, a success.
    server.answer("addscore", {});
    game.openLeaderboard();
    EXPECT_TRUE(isOn(keys::Registered));
    // One request is the refused attempt and the other the retry. Switching between the profiles
    // sent none, and Ann was never registered a second time.
    EXPECT_THAT(server.requests("addscore"),
                ElementsAre(HasSubstr("uname=Bea"), HasSubstr("uname=Bea")));
}

TEST_F(Protocol, AFailedDeleteRecordsTheIdThatWasSent) {
    store().set(keys::ID[1], "An1");
    server.answer("delete", {.status = 500});
    // Holding the reply opens a gap between sending and failing, in which the current id can
    // change.
    server.hold("delete");
    game.pressWhenShown("OnDeleteProfile1Click");
    game.pressWhenShown("OnYesClick");
    // If the failure handler read the current id from the store, it would record this one and the
    // wrong entry would be deleted later.
    store().set(keys::ID, "another profile's");
    server.release();
    game.settle();
    EXPECT_TRUE(isOn(keys::IsDeleted));
    EXPECT_EQ(store().get(keys::PD_NotInConection), "An1");

    // A profile that never had an entry does not take its place.
    store().set(keys::ProfileName[1], "Bea");
    game.load(scenes::ProfileMenu);
    // Profile 2 has a name but no id, so there is nothing to delete online, and the pending "An1"
    // must survive.
    game.walk({"OnDeleteProfile2Click", "OnYesClick"});
    game.settle();
    EXPECT_EQ(store().get(keys::PD_NotInConection), "An1");
}

TEST_F(Protocol, DeletionsMadeOfflineAreEachSentInTurnOnceOnline) {
    // Names are indexed from zero and ids from one: Bea is ProfileName[1] with ID[2], and Cid is
    // ProfileName[2] with ID[3].
    for (const auto& [slot, name] : {std::pair{1, "Bea"}, {2, "Cid"}})
        store().set(keys::ProfileName[slot], name);
    for (const int profile : {1, 2, 3})
        store().set(keys::ID[profile], fmt::format("id{}", profile));
    const auto deletionsSent = [&] { return server.requests("deleteplayer"); };
    network().fixReachability(Reachability::None);
    // The order matters, as the pending ids are sent in the order in which they were deleted: id1,
    // then id2.
    game.walk({"OnDeleteProfile1Click", "OnYesClick", "OnDeleteProfile2Click", "OnYesClick"});
    // Before the service knows of it, slot 2 holds somebody else.
    game.createSecondProfile("Dan");
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    game.settle();
    ASSERT_THAT(deletionsSent(), IsEmpty());

    network().fixReachability(Reachability::LocalNetwork);
    server.answer("uid=id1", {.status = 503});
    game.openLeaderboard();
    // Read only after the leaderboard has opened, because registering there gives Dan the id that
    // counts.
    const std::string danId = store().get(keys::ID[2]);
    // Dan now holds slot 2, so the deletion of id2 must go by the recorded id and not by whatever
    // the slot contains.
    EXPECT_THAT(server.requests("addscore"), ElementsAre(HasSubstr("uid=" + danId)));
    EXPECT_THAT(deletionsSent(), ElementsAre(EndsWith("uid=id1"), EndsWith("uid=id2")))
        << "the second goes although the service refused the first";
    // id2 was accepted and leaves the list; the refused id1 stays for the next opening.
    EXPECT_EQ(store().get(keys::PD_NotInConection), "id1");

    server.answer("uid=id1", {});
    // The first opening sends id1 again and empties the list; the second proves that nothing more
    // is sent.
    game.openLeaderboard();
    game.openLeaderboard();
    EXPECT_THAT(deletionsSent(),
                ElementsAre(EndsWith("uid=id1"), EndsWith("uid=id2"), EndsWith("uid=id1")));
    EXPECT_FALSE(isOn(keys::IsDeleted));
    // Deleting the slot's former owner must leave the new owner's id and registration alone.
    EXPECT_EQ(store().get(keys::ID), danId);
    EXPECT_TRUE(isOn(keys::Registered));
}

// Each row presets the pending list, opens the leaderboard once, and checks which ids were sent
// and which remain. Ids are separated by line breaks, so an old save with a single id reads as a
// list of one.
TEST_F(Protocol, APendingDeletionIsForgottenOnceTheServiceHasTakenIt) {
    struct Row {
        const char* what;
        int isDeleted;
        std::string pending;
        FakeServer::Answer answer;
        std::vector<std::string> sent;
        std::string left;
    };
    // The status alone decides: 202 clears an id whatever the text says, while 404 keeps it. In
    // the last row IsDeleted is 0, so the leftover text is ignored and nothing is sent.
    const Row rows[] = {
        {"an older save's one", 1, "Old1", {"OK"}, {"Old1"}, ""},
        {"any reply below 400", 1, "id1\nid2", {"No such player", 202}, {"id1", "id2"}, ""},
        {"a refusal", 1, "id1\nid2", {.status = 404}, {"id1", "id2"}, "id1\nid2"},
        {"one taken already, in an older save", 0, "Old1", {}, {}, ""},
    };
    for (const Row& row : rows) {
        // All rows share one server, whose record keeps growing, so the requests of earlier rows
        // are skipped by count.
        const std::size_t before = server.requests("deleteplayer").size();
        store().set(keys::IsDeleted, row.isDeleted);
        store().set(keys::PD_NotInConection, row.pending);
        server.answer("deleteplayer", row.answer);
        game.openLeaderboard();
        std::vector<std::string> sent;
        for (const std::string& request :
             server.requests("deleteplayer") | std::views::drop(before))
            sent.push_back(request.substr(request.find("uid=") + 4));
        EXPECT_EQ(sent, row.sent) << row.what;
        // The list has a meaning only while IsDeleted is on; text left behind after that counts as
        // empty.
        EXPECT_EQ(isOn(keys::IsDeleted) ? store().get(keys::PD_NotInConection) : "", row.left)
            << row.what;
    }
}

TEST_F(Protocol, TheOldFormSendsWhatWasTypedOnceBothFieldsAreFilled) {
    // Taps the control with this index among the form's controls of one kind. The list is taken
    // afresh for each tap, and at() throws if there is no such control.
    const auto tapControl = [&](std::string_view kind, std::size_t index) {
        std::vector<ShownWidget> controls = game.widgets();
        // The form's own controls, not the scene caption's button.
        std::erase_if(controls, [&](const ShownWidget& each) {
            return each.kind != kind || each.name != "GUI";
        });
        game.tap(controls.at(index).rect.center());
        game.frames(3);
    };
    // Types into one field and then presses the form's button, so every call is also an attempt to
    // submit.
    const auto fill = [&](std::size_t field, std::string text) {
        tapControl("input", field);
        game.post(TextEvent{std::move(text)});
        game.frames(3);
        tapControl("button", 0);
        game.settle();
    };
    // Starts as registered, so that the failure below can be seen to turn the flag off.
    store().set(keys::Registered, 1);
    store().set(keys::ID[1], "An1");
    server.answer("addscore", {.status = 500});
    game.load("RegistrationForm");
    game.frames(2);

    // Only the first field is filled, so the submission is stopped by the message and nothing is
    // sent.
    fill(0, "Q");
    EXPECT_TRUE(game.shows("Please fieldup the  following Information!!"));
    fill(1, "France");
    EXPECT_TRUE(game.shows("connection Error!!"));
    // Two submissions but one request, which shows that the incomplete one never left the game.
    EXPECT_THAT(server.requests(), ElementsAre(HasSubstr("uname=Q&uscore=0&ucountry=France&")));
    EXPECT_FALSE(isOn(keys::Registered));

    server.answer("addscore", {"OK"});
    // Nothing is typed again: the fields keep their text after an error, and the button alone
    // sends them once more.
    tapControl("button", 0);
    EXPECT_TRUE(game.reaches(scenes::MenuLoading));
    EXPECT_TRUE(isOn(keys::Registered));
    EXPECT_THAT(server.requests().back(), EndsWith("&uid=" + store().get(keys::ID)));
    EXPECT_EQ(store().get(keys::NAME), "Q");
    EXPECT_EQ(store().get(keys::COUNTRY), "France");

    // The form's entry is not Ann's: choosing her brings back her own.
    EXPECT_EQ(store().get(keys::ID[1]), "An1");
    game.load(scenes::ProfileMenu);
    game.pressWhenShown("OnSelectProfile1Click");
    EXPECT_EQ(store().get(keys::ID), "An1");
}

}  // namespace
}  // namespace snooker::test
