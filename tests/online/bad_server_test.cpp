// The leaderboard's screens against a server that is late, broken or hostile.
#include "frontend/flags.hpp"
#include "online/leaderboard/score_rows.hpp"
#include "online/leaderboard_game.hpp"

namespace snooker::test {
namespace {

using namespace testing;

// Name, rank and country go into the JSON as they are, so a caller can pass any type: "1" becomes
// a number, and a string has to bring its own quotes. The doubled braces are how fmt writes a
// single one.
std::string player(std::string_view name, std::string_view rank = "1",
                   std::string_view country = "7") {
    return fmt::format(
        R"({{"id":"1","name":{},"score":9,"uid":"x","country":{},"rank":{},"total":40,"level":2}})",
        name, country, rank);
}

/// A reply that serves for each of the lists.
std::string everyList(const std::string& rows) {
    return fmt::format(R"({{"scores":[{0}],"national":[{0}],"international":[{0}],"break":[{0}]}})",
                       rows);
}

// Joins the copies with commas and adds no trailing one, so the result fits straight into an
// array. The first copy is always there, which means a count below 1 still gives one row.
std::string repeated(const std::string& row, int count) {
    std::string rows = row;
    for (int i = 1; i < count; ++i) rows += ',' + row;
    return rows;
}

struct BadServer : Test {
    // Both members exist by the time this body runs, so the server already has an address to give
    // to the game.
    BadServer() { game.use(server); }

    /// Presses a button whose request the server holds back, and waits until that has arrived.
    void pressAndStall(const std::string& request, std::string_view handler,
                       const Handler::Argument& argument = {}) {
        // The hold comes before the press, or the reply could be back before it took effect.
        server.hold(request);
        game.press(handler, argument);
        ASSERT_TRUE(game.waitUntil([&] { return !server.requests(request).empty(); }));
    }

    LeaderboardGame game{scenes::LeaderBoard};
    FakeServer server;
};

// A named reply body and the number of rows that the individual list must show for it.
struct Reply {
    const char* name;
    std::string (*body)();
    std::size_t rows;
};

// The garbage needs its length of 9 spelled out, because it contains a zero byte at which a plain
// literal would end. Broken values cost rows but never the screen: of the three WrongTypes entries
// one row remains, and a list of 400 is cut at 300. The last body is one byte over the limit and
// so yields nothing.
const Reply kReplies[] = {
    {"Nothing", [] { return std::string(); }, 0},
    {"Garbage", [] { return std::string("<html>\xFF\0\xFE", 9); }, 0},
    {"NoArray", [] { return std::string(R"({"scores":7,"national":{},"break":null})"); }, 0},
    {"WrongTypes", [] { return everyList(player("[1]", "1") + ',' + player("true", "{}") + ",5"); },
     1},
    {"FractionalRank",
     [] {
         // Rows a and c are both well formed, yet one row in all is expected, so a fractional rank
         // costs more than its own row.
         return everyList(player("\"a\"") + ',' + player("\"b\"", "12.5") + ',' + player("\"c\""));
     },
     1},
    {"Deep", [] { return everyList(player(std::string(50'000, '[') + std::string(50'000, ']'))); },
     1},
    {"TooManyRows", [] { return everyList(repeated(player("1"), 400)); }, 300},
    {"TooLong", [] { return std::string(Web::kMostReplyBytes + 1, ' '); }, 0},
};

struct AnyReply : BadServer, WithParamInterface<Reply> {};

TEST_P(AnyReply, LeavesTheScreensRunningAndBackWorking) {
    const std::string body = GetParam().body();
    server.answer("", {body});
    const ScoreManager& screen = game.openLeaderboard();
    EXPECT_EQ(rowsOf(screen.INDIVIDUAL_ROOT).size(), GetParam().rows);
    EXPECT_FALSE(game.shows("Loading"));
    // The player's own panel may be open only if it has a row to show.
    EXPECT_EQ(screen.MyRankPanel->isActive(), !rowsOf(screen.MY_RANK).empty());

    game.press("onBackClick");
    ASSERT_TRUE(game.reaches(scenes::MainMenu));
    game.settle();
    game.passLanding();
    EXPECT_TRUE(game.canPress("OnQuickPlayClick"));
    // Only the reply that is too long has to be logged as an error.
    if (body.size() > Web::kMostReplyBytes) {
        EXPECT_GT(game.takeErrors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, AnyReply, ValuesIn(kReplies),
                         [](const auto& each) { return each.param.name; });

TEST_F(BadServer, MarkupIsShownAsItCameAndACountryOutOfRangeHasNoFlag) {
    server.answer("", {everyList(player(R"("<color=red>A\nB")", "1", "\"7\"") + ',' +
                                 player("2", "2", "5000") + ',' + player("3", "3", "-1"))});
    const auto& rows = game.openLeaderboard().INDIVIDUAL_ROOT->children();
    const auto row = [&](int index) -> SetScore_IND& {
        return rows.at(index)->get<SetScore_IND>();
    };
    // The line break in the name has become a space, and the tag stays readable because markup is
    // off for this text.
    EXPECT_EQ(row(0).uName->text, "<color=red>A B");
    EXPECT_FALSE(row(0).uName->markup);
    // A country sent as the string "7" counts like the number 7. The 5000 has no flag and leaves
    // an empty texture, while -1 ends up with flag 1.
    EXPECT_TRUE(row(0).countryID->texture == flagOf(7));
    EXPECT_TRUE(row(1).countryID->texture == Texture());
    EXPECT_TRUE(row(2).countryID->texture == flagOf(1));
}

TEST_F(BadServer, ARankTextKeepsTheEntryPanelToItsFourLines) {
    server.answer("", {everyList(player("1"))});
    server.answer("ranking.php", {"12\n\x1b[2J\r\x07seven"});
    const ScoreManager& screen = game.openLeaderboard();
    game.press("informationUpdate");
    EXPECT_THAT(screen.userInformation->text, HasSubstr("Rank : 12 ")) << "a reply of one line";
    // Three line breaks make four lines, so none of those in the reply got through.
    EXPECT_EQ(std::ranges::count(screen.userInformation->text, '\n'), 3);
    // The byte is taken as unsigned, since a signed char would make the bytes of accented letters
    // negative and count them as control characters.
    EXPECT_TRUE(std::ranges::none_of(screen.userInformation->text, [](unsigned char byte) {
        return byte < ' ' && byte != '\n';
    }));
}

TEST_F(BadServer, ALateReplyForAnotherPageOrCountryAddsNoRows) {
    server.answer("", {everyList(player("\"Shown\""))});
    for (const char* late : {"pos=8", "ucountry=30"})
        server.answer(late, {everyList(player("\"Late\""))});
    const ScoreManager& screen = game.openLeaderboard();
    // The held reply is let go only after the newer list is on screen, so it is sure to arrive
    // last, when it could do harm.
    const auto releaseOnceShown = [&](const auto& list) {
        ASSERT_TRUE(game.waitUntil([&] { return !rowsOf(list).empty(); }));
        server.release();
        game.settle();
    };

    // The second page is held back while the player moves on to the third, whose first rank is 2 *
    // 8 + 1 = 17 even though the reply itself says 1.
    pressAndStall("pos=8", "OnNextClick");
    game.press("OnNextClick");
    releaseOnceShown(screen.INDIVIDUAL_ROOT);
    EXPECT_THAT(rowsOf(screen.INDIVIDUAL_ROOT), ElementsAre("17 Shown 9"));

    game.walk({"onNational", "onSelectCountryClick"});
    // The same again with countries: the reply for 30 is still open when 31 is chosen.
    pressAndStall("ucountry=30", "SelectedCountry", 30);
    game.press("onSelectCountryClick");
    game.press("SelectedCountry", 31);
    releaseOnceShown(screen.NATIONAL_ROOT);
    EXPECT_THAT(rowsOf(screen.NATIONAL_ROOT), ElementsAre("1 Shown 9 2"));
}

TEST_F(BadServer, ALongListOpensAtItsEnd) {
    server.answer("", {everyList(repeated(player("1"), 30))});
    const ScoreManager& screen = game.openLeaderboard();
    for (const auto& [tab, view] : {std::pair{"onNational", screen.scrollRect_Nat},
                                    {"onInternational", screen.scrollRect_Int},
                                    {"onBreak", screen.scrollRect_Brk}}) {
        game.press(tab);
        // The offset must be above 0 as well, because a list that fits its view has a range of 0
        // and would pass without scrolling.
        EXPECT_THAT(view->offset(), AllOf(Gt(0), FloatEq(view->range()))) << tab;
    }
}

TEST_F(BadServer, ATabChosenWhileTheListsLoadStaysOpen) {
    server.answer("", {everyList(player("1"))});
    game.pressWhenShown("onNational");
    // The break list has not been asked for yet, which proves that the tab was pressed while the
    // lists were still loading.
    ASSERT_THAT(server.requests("break.php"), IsEmpty());
    game.wait(3);
    EXPECT_TRUE(game.canPress("onSelectCountryClick"));
}

TEST_F(BadServer, AStallIsGivenUpAfterTenSeconds) {
    server.hold("");
    store().set(keys::isFromProfile, 1);
    // One second before the request and ten of waiting make 11, so there is no notice at 10.9
    // seconds and there is one at 11.1.
    game.hurry(10.9F);  // The first list is asked for after one second.
    EXPECT_FALSE(game.canPress("dismissAlert"));
    game.hurry(0.2F);
    EXPECT_TRUE(game.canPress("dismissAlert"));
    EXPECT_FALSE(findComponent<ScoreManager>()->MyRankPanel->isActive());
    game.press("onBackClick");
    game.hurry(0.4F);
    EXPECT_TRUE(game.isLoaded(scenes::ProfileMenu));

    game.load(scenes::MainMenu);
    // The main menu asks without that first second, so its limit falls between 9.9 and 10.1
    // seconds.
    game.hurry(9.9F);
    EXPECT_FALSE(game.shows("Unavailable"));
    game.hurry(0.2F);
    EXPECT_TRUE(game.shows("Unavailable") && game.shows("internet connection"));
    game.hurry(3);
    EXPECT_FALSE(game.shows("internet connection"));
    EXPECT_EQ(game.takeErrors(), 2);
}

TEST_F(BadServer, OfflineTheScreenSendsNothingAndItsNoticeLeadsBack) {
    network().fixReachability(Reachability::None);
    game.wait(5);
    EXPECT_FALSE(game.canPress("onIndividual"));
    EXPECT_EQ(store().get(keys::ID), "");
    game.press("dismissAlert");
    EXPECT_TRUE(game.isLoaded(scenes::MainMenu));
}

}  // namespace
}  // namespace snooker::test
