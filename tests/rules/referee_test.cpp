// What a shot scores, costs and leaves on.
#include "engine/ui/text.hpp"
#include "rules/refereed_table.hpp"

namespace snooker::test {
namespace {

constexpr int kWhite = kCueBallNumber;
const Stroke kRed = potting(1);
const Stroke kAllReds{1, {1, 2, 3, 4, 5, 6}};
const Stroke kMiss{};

/// Strokes from the start of a 6-red hotseat frame, and the table after the last.
struct Ruling {
    // GoogleTest takes the test's name from it, so it has to be unique among the rows and hold
    // nothing but letters, digits and underscores.
    const char* name;
    std::vector<Stroke> strokes;
    std::array<int, 2> scores;
    int side;
    BALL_TYPE ballOn;
};

void PrintTo(const Ruling& ruling, std::ostream* out) {
    *out << ruling.name;
}

// Penalties go to the other side's score. In SecondSideScoresForItself the first stroke touches a
// red and pots nothing, so side 1 comes to the table and makes 1 + 5 = 6 with a red and the blue.
// In InOffDoesNotExcuseTheNextMiss side 0 pots the cue ball and gives away 4, then side 1 touches
// nothing and gives 4 back, which leaves 4 to 4 with side 0 at the table. A foul flag carried over
// from the first stroke would lose the second penalty.
const Ruling kRulings[] = {
    {"SafetyPassesTheTurn", {{1}}, {0, 0}, 1, E_RED_BALL},
    {"RedLeavesAnyColourOn", {kRed}, {1, 0}, 0, E_COLOR_BALL},
    {"TwoRedsScoreTwo", {{1, {1, 2}}}, {2, 0}, 0, E_COLOR_BALL},
    {"ColourLeavesARedOn", {kRed, potting(kPink)}, {7, 0}, 0, E_RED_BALL},
    {"MissedColourLeavesARedOn", {kRed, {kBlack}}, {1, 0}, 1, E_RED_BALL},
    {"SecondSideScoresForItself", {{1}, kRed, potting(kBlue)}, {0, 6}, 1, E_RED_BALL},

    {"TouchingNothing", {kMiss}, {0, 4}, 1, E_RED_BALL},
    {"YellowFirstOnARed", {{kYellow}}, {0, 4}, 1, E_RED_BALL},
    {"PinkFirstIsChargedOnce", {{kPink, {1, kBlack, kWhite}}}, {0, 6}, 1, E_RED_BALL},
    {"RedFirstOnAColour", {kRed, {2}}, {1, 4}, 1, E_RED_BALL},
    {"RedWithAColour", {{1, {1, kBlue}}}, {0, 5}, 1, E_RED_BALL},
    {"AnotherColourThanTheOneStruck", {kRed, {kBlue, {kBlack}}}, {1, 7}, 1, E_RED_BALL},
    {"TwoColoursCostTheFirst", {kRed, {kBlue, {kBlue, kBlack}}}, {1, 5}, 1, E_RED_BALL},
    {"InOffVoidsThePot", {{1, {1, kWhite}}}, {0, 4}, 1, E_RED_BALL},
    {"InOffWithoutATouchIsOneFoul", {{0, {kWhite}}}, {0, 4}, 1, E_RED_BALL},
    {"InOffDoesNotExcuseTheNextMiss", {{1, {kWhite}}, kMiss}, {4, 4}, 0, E_RED_BALL},

    {"LastRedLeavesAnyColourOn", {kAllReds}, {6, 0}, 0, E_COLOR_BALL},
    {"ItsColourStartsTheSequence", {kAllReds, potting(kYellow)}, {8, 0}, 0, E_YELLOW_BALL},
    {"MissingItsColourDoesToo", {kAllReds, {kPink}}, {6, 0}, 1, E_YELLOW_BALL},
    {"LastRedInAFoul", {{kBrown, kAllReds.pots}}, {0, 4}, 1, E_YELLOW_BALL},
    {"YellowThenGreen", {kAllReds, {kPink}, potting(kYellow)}, {6, 2}, 1, E_GREEN_BALL},
    {"BlackFirstOnTheYellow", {kAllReds, {kPink}, {kBlack}}, {13, 0}, 0, E_YELLOW_BALL},
    {"ColourOutOfOrderIsFree", {kAllReds, {kPink}, {kYellow, {kGreen}}}, {6, 0}, 0, E_YELLOW_BALL},
    {"YellowWithGreen",
     {kAllReds, {kPink}, {kYellow, {kYellow, kGreen}}},
     {10, 0},
     0,
     E_YELLOW_BALL},
    {"InOffTheYellow",
     {kAllReds, {kPink}, {kYellow, {kYellow, kWhite}}},
     {10, 0},
     0,
     E_YELLOW_BALL},
};

class Referee : public testing::TestWithParam<Ruling> {};

// Plays the strokes on a real table instead of asking the judge alone. `strokes` may not be empty,
// since the loop at the end calls back() on it.
TEST_P(Referee, Rules) {
    const Ruling& ruling = GetParam();
    RefereedTable table;
    table.breakOff();
    for (const Stroke& stroke : ruling.strokes) table.play(stroke);

    const TableState state = tableState();
    EXPECT_EQ(state.scores, ruling.scores);
    EXPECT_EQ(state.side, ruling.side);
    EXPECT_EQ(state.ballOn, ruling.ballOn);
    EXPECT_EQ(table.object("P1ScoreLabel").get<Text>().text, std::to_string(ruling.scores[0]));
    EXPECT_EQ(table.object("P2ScoreLabel").get<Text>().text, std::to_string(ruling.scores[1]));

    // Reds stay down, and so does a colour that was potted in its turn of the sequence.
    for (const int number : ruling.strokes.back().pots) {
        if (number == kWhite) continue;
        // In YellowThenGreen the green is on and the yellow's number is lower, so the yellow has
        // to be down. In YellowWithGreen the yellow is still on, neither colour is lower than it,
        // and both have to be back on the table.
        EXPECT_EQ(table.isPotted(number), number < colourOfType(state.ballOn) || isRed(number))
            << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Strokes, Referee, testing::ValuesIn(kRulings),
                         [](const auto& each) { return each.param.name; });

TEST(Scorer, InOffWithTheFifteenthRedStartsTheSequence) {
    RefereedTable table;
    // Replaces the 6 that the constructor stores, so it comes after the table is built and before
    // the frame starts.
    store().set(keys::REDCOUNT, 15);
    table.breakOff();
    table.play({1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}});
    table.play({kBlack});
    // Side 0 has 14 points from its reds and touched the black without potting it. Side 1 now pots
    // the last red with the cue ball: the red scores nothing, the foul brings side 0 to 14 + 4 =
    // 18, and the yellow is on at once.
    table.play({15, {15, kWhite}});
    EXPECT_EQ(tableState().ballOn, E_YELLOW_BALL);
    EXPECT_EQ(tableState().scores, (std::array{18, 0}));
}

// Side 0 makes 1 + 7 = 8 and misses, side 1 makes 1 and misses, then side 0 makes 1 more. The
// label keeps the 8 over the later 1, and side 1 shows 1 although the first miss had already given
// it 4 points.
TEST(Scorer, KeepsEachSidesBestBreakWithoutPenalties) {
    RefereedTable table;
    table.breakOff();
    for (const Stroke& stroke :
         {kRed, potting(kBlack), kMiss, potting(2), kMiss, potting(3), kMiss}) {
        table.play(stroke);
    }
    EXPECT_EQ(table.object("P1BreakScore").get<Text>().text, "8");
    EXPECT_EQ(table.object("P2BreakScore").get<Text>().text, "1");
}

TEST(Scorer, ShowsTheBallOnBesideTheSideAtTheTable) {
    RefereedTable table;
    // Matches names such as P1Hint0: two characters, then Hint, then one more. The names are
    // joined, so an icon left showing for the other side makes the string longer and fails the
    // comparison.
    const auto icons = [&table] {
        std::string shown;
        for (const ShownWidget& widget : table.widgets()) {
            if (widget.name.substr(0, 6).ends_with("Hint") && widget.name.size() == 7) {
                shown += widget.name;
            }
        }
        return shown;
    };
    table.breakOff();
    EXPECT_EQ(icons(), "P1Hint0");
    table.play({1});
    EXPECT_EQ(icons(), "P2Hint0");
    table.play(kAllReds);
    table.wait(0.7);
    EXPECT_EQ(icons(), "P2Hint2");  // Any colour: they take turns, from the green on.
    table.wait(0.62);
    EXPECT_EQ(icons(), "P2Hint3");
    table.play({kPink});
    EXPECT_EQ(icons(), "P1Hint1");
}

TEST(Scorer, PlaysAFoulShotForASideThatRunsOutOfTime) {
    RefereedTable table;
    table.breakOff();
    table.pressWhenShown("OnPressSpinButton");
    table.wait(28);
    EXPECT_EQ(tablePhase(), TablePhase::Aiming);
    ASSERT_TRUE(table.waitUntil([&] { return table.shows("TIME OUT"); }, 2));
    ASSERT_TRUE(table.waitUntil([] { return tableState().side == 1; }, 5));
    EXPECT_EQ(tableState().scores, (std::array{0, 4}));

    table.wait(1);
    EXPECT_FALSE(table.canPress("OnPressDoneButton"));
    EXPECT_TRUE(table.canPress("OnCueBallShoot"));
    table.wait(1);
    EXPECT_TRUE(table.shows("00:29"));  // The other side's clock runs from the full turn.
}

// The clock rounds the rest of the 30 seconds up: 10.5 s into the turn 19.5 s are left and it
// shows 00:20. The readings fall on half seconds, away from the moment at which the number
// changes.
TEST(Scorer, ItsClockShowsTheSecondsThatAreLeftOfTheTurn) {
    // Seconds into the turn, and the clock then.
    const std::pair<float, const char*> kReadings[] = {
        {0.5F, "00:30"}, {1.5F, "00:29"}, {10.5F, "00:20"}, {24.5F, "00:06"}, {29.5F, "00:01"}};
    RefereedTable table;
    table.breakOff();
    const Text& clock = table.object("TimerLabel").get<Text>();
    float waited = 0;
    for (const auto& [seconds, shown] : kReadings) {
        // The readings count from the start of the turn but wait() runs on from now, so they have
        // to be in ascending order; the third wait is 10.5 - 1.5 = 9 s.
        table.wait(seconds - waited);
        waited = seconds;
        EXPECT_EQ(clock.text, shown) << seconds << " s into the turn";
    }
}

TEST(Scorer, PracticeHasNoTurnsClockOrAchievements) {
    RefereedTable table(TableMode::Practice);
    table.breakOff();
    table.wait(35);
    EXPECT_EQ(tableState().scores, (std::array{0, 0}));
    for (const Stroke& stroke : {kMiss, kRed, potting(kPink)}) table.play(stroke);
    EXPECT_EQ(tableState().scores, (std::array{7, 4}));
    EXPECT_EQ(tableState().side, 0);
    EXPECT_EQ(Wallet().coins(), 200);
}

TEST(Achievements, PayOnceAndOnlyOneColourAFrame) {
    using namespace achievements;
    RefereedTable table;
    // Marked as held, so that these three cannot pay for the pots below and upset the count of
    // coins.
    for (const int potter : {TwoPotter, FourPotter, SixPotter})
        store().set(keys::Ach[1][potter], 1);
    table.breakOff();
    table.play(kRed);
    table.play(potting(kPink));
    table.wait(0.3);
    EXPECT_TRUE(table.shows("Pink Panther"));
    for (const int red : {2, 3}) {
        table.play(potting(red));
        table.play(potting(kBlack));
    }
    table.play(potting(4));
    table.play(kMiss);
    table.wait(3);

    for (const int earned : {PinkPanther, TTwenty, Blunder}) EXPECT_TRUE(hasAchievement(earned));
    EXPECT_FALSE(hasAchievement(BlackLabel));
    // The three achievements that were earned add 15 to the 200 coins of the profile.
    EXPECT_EQ(Wallet().coins(), 215);
}

}  // namespace
}  // namespace snooker::test
