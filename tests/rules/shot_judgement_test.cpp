// The verdicts on a potted ball and on a shot's pots, from what the table knew.
#include "rules/shot_judgement.hpp"

#include <gtest/gtest.h>

namespace snooker::test {
namespace {

constexpr int kNone = 0;

TEST(ShotJudgement, RulesEachPottedBall) {
    // Each row is ruled alone: `watch` is what is known before the ball is ruled, the rest is what
    // rulePot() makes of it.
    struct Case {
        int ball;
        FoulWatch watch;
        // `foul` says that the shot is a foul once this ball is down, `charges` that this ball
        // brings the penalty. They differ when the shot was a foul already, as in the last two
        // rows.
        bool foul, charges;
        // A foul for two colours sets the count back from 2 to 0. On a shot that is already a foul
        // the count is left alone, so 3 remains 3.
        int coloursAfter;
    };
    const Case cases[] = {
        {1, {.ballOn = E_RED_BALL}, false, false, 0},
        {kPink, {.ballOn = E_RED_BALL}, true, true, 0},
        {kBlue, {.ballOn = E_COLOR_BALL}, false, false, 0},
        {3, {.ballOn = E_COLOR_BALL}, true, true, 0},
        // The colour struck first is the one nominated.
        {kBlue, {.ballOn = E_COLOR_BALL, .struckFirst = kBlue}, false, false, 0},
        {kBlack, {.ballOn = E_COLOR_BALL, .struckFirst = kBlue}, true, true, 0},
        {kGreen, {.ballOn = E_YELLOW_BALL}, true, true, 0},
        {kYellow, {.ballOn = E_YELLOW_BALL, .struckFirst = kGreen}, false, false, 0},
        {kBrown, {.ballOn = E_ANY_BALL}, false, false, 0},
        // Two colours in one shot, whatever is on; the count starts again.
        {kYellow, {.ballOn = E_YELLOW_BALL, .coloursPotted = 2}, true, true, 0},
        {kYellow, {.ballOn = E_YELLOW_BALL, .coloursPotted = 1}, false, false, 1},
        {kCueBallNumber, {.ballOn = E_ANY_BALL}, true, true, 0},
        // A shot that is a foul already charges nothing more.
        {kBlack, {.ballOn = E_RED_BALL, .coloursPotted = 3, .isFoul = true}, true, false, 3},
        {1, {.ballOn = E_RED_BALL, .isFoul = true}, true, false, 0},
    };
    for (const Case& each : cases) {
        // The rows have no names, so a failure reports the index of its row.
        SCOPED_TRACE(&each - cases);
        const PotRuling ruling = rulePot(each.ball, each.watch);
        EXPECT_EQ(ruling.foul, each.foul);
        EXPECT_EQ(ruling.charges(), each.charges);
        // With `after` as the watch for the next ball, the foul it carries keeps a second bad pot
        // of the same shot from being charged again.
        EXPECT_EQ(ruling.after.isFoul, each.foul);
        EXPECT_EQ(ruling.after.coloursPotted, each.coloursAfter);
        EXPECT_EQ(ruling.after.ballOn, each.watch.ballOn);
    }
}

/// The pots of one shot from a standing, and what the shot end makes of them.
struct Shot {
    const char* name;
    // In the order of their drop, which decides both the charge and the score: a red before the
    // blue counts 1, but a pink before the red leaves that red worth 0.
    std::vector<int> pots;
    FrameStanding standing;
    FoulWatch watch;

    // What the pots add up to before a foul, even if `scoresShot` then withholds it. A red and
    // then the blue give 1 here, while the same stroke on the table ends 0 to 5.
    int score;
    // `scoresShot` is false for the final black although it is worth 7, since those points are
    // reported in `scoreSoFar` with the pot that ends the frame.
    bool passesTurn, scoresShot;
    std::vector<int> respotted;
    int charged;     ///< The ball whose penalty is charged, or none.
    int lastPotted;  ///< The last ball that becomes the last potted, or none.
    ColourStart colourStart;
    // Set in the rows where the last red goes down, a foul included. After that foul the standing
    // is nevertheless on the yellow already, with no free colour in between.
    bool grantsAnyColour;
    FrameStanding after;
};

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << shot.name;
}

constexpr FrameStanding kAllRedsOff{.redsOff = kLastRed};
constexpr FrameStanding kLastRedDone{.redsOff = kLastRed, .isLastRedDone = true};
// `colourDue` keeps its default here. Potting the yellow from this standing moves it on to the
// green.
constexpr FrameStanding kOnYellow{
    .isColourPhase = true, .redsOff = kLastRed, .isLastRedDone = true};
constexpr FoulWatch kRedOn{.ballOn = E_RED_BALL};
constexpr FoulWatch kYellowOn{.ballOn = E_YELLOW_BALL};
constexpr FoulWatch kColourOn{.ballOn = E_COLOR_BALL};

FrameStanding redsOff(int count) {
    return {.redsOff = count};
}
FrameStanding colourPhaseOn(int due) {
    return {.isColourPhase = true, .colourDue = due, .redsOff = kLastRed, .isLastRedDone = true};
}

// The values are positional, in the order of the fields of Shot, so two neighbouring flags that
// are swapped still compile. AColourFirstChargesOnlyIt shows how one ball affects the next: the
// pink is not on, so it is charged and makes the shot a foul; the red after it stays down and
// counts in redsOff but scores 0; the black is respotted without a second charge.
const Shot kShots[] = {
    {"NothingPassesTheTurn",
     {},
     {},
     kRedOn,
     0,
     true,
     false,
     {},
     kNone,
     kNone,
     ColourStart::None,
     false,
     {}},
    {"TwoRedsScoreTwo",
     {1, 2},
     {},
     kRedOn,
     2,
     false,
     true,
     {},
     kNone,
     2,
     ColourStart::None,
     false,
     redsOff(2)},
    {"ARedWithAColourIsAFoulOnTheColour",
     {1, kBlue},
     {},
     kRedOn,
     1,
     true,
     false,
     {kBlue},
     kBlue,
     1,
     ColourStart::None,
     false,
     redsOff(1)},
    {"AColourFirstChargesOnlyIt",
     {kPink, 1, kBlack},
     {},
     kRedOn,
     0,
     true,
     false,
     {kPink, kBlack},
     kPink,
     kNone,
     ColourStart::None,
     false,
     redsOff(1)},
    {"TheColourOn",
     {kGreen},
     redsOff(3),
     kColourOn,
     3,
     false,
     true,
     {kGreen},
     kNone,
     kGreen,
     ColourStart::None,
     false,
     redsOff(3)},
    {"TheLastRedGrantsAColour",
     {6},
     redsOff(14),
     kRedOn,
     1,
     false,
     true,
     {},
     kNone,
     6,
     ColourStart::None,
     true,
     kLastRedDone},
    {"TheColourAfterTheLastRedStartsTheColours",
     {kPink},
     kLastRedDone,
     kColourOn,
     6,
     false,
     true,
     {kPink},
     kNone,
     kPink,
     ColourStart::BeforeRespot,
     false,
     kOnYellow},
    {"MissingAfterTheLastRedStartsTheColours",
     {},
     kLastRedDone,
     kColourOn,
     0,
     true,
     false,
     {},
     kNone,
     kNone,
     ColourStart::BeforeRespot,
     false,
     kOnYellow},
    {"AFoulOnTheLastRedStartsTheColoursAfterTheRespot",
     {kBrown, 15},
     redsOff(14),
     kRedOn,
     0,
     true,
     false,
     {kBrown},
     kBrown,
     kNone,
     ColourStart::AfterRespot,
     true,
     kOnYellow},
    {"TheColourDueScoresAndMovesOn",
     {kYellow},
     kOnYellow,
     kYellowOn,
     2,
     false,
     true,
     {},
     kNone,
     kYellow,
     ColourStart::None,
     false,
     colourPhaseOn(kGreen)},
    {"AColourOutOfOrderCostsNothing",
     {kGreen},
     kOnYellow,
     kYellowOn,
     0,
     true,
     false,
     {kGreen},
     kNone,
     kGreen,
     ColourStart::None,
     false,
     kOnYellow},
    {"TwoColoursAtOnceAreAFoulOnTheFirst",
     {kYellow, kGreen},
     kOnYellow,
     {.ballOn = E_YELLOW_BALL, .coloursPotted = 2},
     0,
     true,
     false,
     {kYellow, kGreen},
     kYellow,
     kGreen,
     ColourStart::None,
     false,
     kOnYellow},
    {"AnInOffChargedBeforeTheEndVoidsTheColour",
     {kYellow},
     kOnYellow,
     {.ballOn = E_YELLOW_BALL, .isFoul = true},
     0,
     true,
     false,
     {kYellow},
     kNone,
     kYellow,
     ColourStart::None,
     false,
     kOnYellow},
    {"TheBlackEndsTheFrameAndIsScoredWithIt",
     {kBlack},
     colourPhaseOn(kBlack),
     {.ballOn = E_BLACK_BALL},
     7,
     false,
     false,
     {},
     kNone,
     kBlack,
     ColourStart::None,
     false,
     {.isColourPhase = true,
      .colourDue = kBlack + 1,
      .redsOff = kLastRed,
      .isLastRedDone = true,
      .isFrameOver = true}},
};

class ShotEnd : public testing::TestWithParam<Shot> {};

TEST_P(ShotEnd, Judges) {
    const Shot& shot = GetParam();
    const ShotVerdict verdict = judgeShot(shot.pots, shot.standing, shot.watch);

    EXPECT_EQ(verdict.score, shot.score);
    EXPECT_EQ(verdict.passesTurn, shot.passesTurn);
    EXPECT_EQ(verdict.scoresShot, shot.scoresShot);
    EXPECT_EQ(verdict.colourStart, shot.colourStart);
    EXPECT_EQ(verdict.grantsAnyColour, shot.grantsAnyColour);
    // Derived from the pots instead of listed in the row: a shot that pots something may not
    // forget the last potted ball, even if it is a foul.
    EXPECT_EQ(verdict.forgetsLastPotted, shot.pots.empty());
    EXPECT_EQ(verdict.respotsColours, !shot.respotted.empty());

    ASSERT_EQ(verdict.pots.size(), shot.pots.size());
    std::vector<int> respotted;
    int charged = kNone;
    int lastPotted = kNone;
    int endsFrame = 0;
    for (const PotVerdict& pot : verdict.pots) {
        if (pot.isRespotted) respotted.push_back(pot.ball);
        if (pot.ruling && pot.ruling->charges()) {
            EXPECT_EQ(charged, kNone) << "a second penalty in one shot";
            charged = pot.ball;
        }
        // Later balls overwrite earlier ones, so two reds leave 2 here, and a ball that is not
        // marked leaves the value alone.
        if (pot.isLastPotted) lastPotted = pot.ball;
        if (pot.endsFrame) {
            ++endsFrame;
            EXPECT_EQ(pot.scoreSoFar, shot.score);
        }
    }
    EXPECT_EQ(respotted, shot.respotted);
    EXPECT_EQ(charged, shot.charged);
    EXPECT_EQ(lastPotted, shot.lastPotted);
    EXPECT_EQ(endsFrame, shot.after.isFrameOver ? 1 : 0);

    // Compared field by field, so a field that is added to FrameStanding goes unchecked until it
    // gets a line here.
    EXPECT_EQ(verdict.after.isColourPhase, shot.after.isColourPhase);
    EXPECT_EQ(verdict.after.colourDue, shot.after.colourDue);
    EXPECT_EQ(verdict.after.redsOff, shot.after.redsOff);
    EXPECT_EQ(verdict.after.isLastRedDone, shot.after.isLastRedDone);
    EXPECT_EQ(verdict.after.isFrameOver, shot.after.isFrameOver);
}

INSTANTIATE_TEST_SUITE_P(Pots, ShotEnd, testing::ValuesIn(kShots),
                         [](const auto& each) { return each.param.name; });

TEST(ShotJudgement, AFinishedFrameScoresNoMore) {
    // A due ball one past the black is what the row for the final black leaves behind, so this
    // judges one more shot from that standing. The end of the frame has to survive it.
    FrameStanding over = colourPhaseOn(kBlack + 1);
    over.isFrameOver = true;
    const ShotVerdict verdict = judgeShot({}, over, {.ballOn = E_RED_BALL});
    EXPECT_FALSE(verdict.scoresShot);
    EXPECT_TRUE(verdict.after.isFrameOver);
}

}  // namespace
}  // namespace snooker::test
