#include "opponent/computer_player.hpp"

#include "engine/core/random.hpp"
#include "opponent/shot_planning.hpp"
#include "rules/foul_judge.hpp"
#include "rules/match_flow.hpp"
#include "support/played_table.hpp"

#include <set>

namespace snooker::test {
namespace {

/// A frame against the computer in which a test sets up the computer's position.
class ComputersTable : public PlayedTable {
public:
    ComputersTable() : PlayedTable(TableMode::Computer) {}

    AIShoot& computer() { return white().get<AIShoot>(); }

    /// Player 1 misses, and leaves the table as `arrange` sets it up on an empty bed.
    void leave(const std::function<void()>& arrange) {
        breakOff();
        clear();
        arrange();
        setPower(0);
        strike();
        EXPECT_TRUE(waitUntil([] { return tableState().side == 1; }));
    }
    /// The same, after a red that the computer pots: so any colour is on.
    void leaveOnAColour(const std::function<void()>& arrange) {
        leave([this] {
            put(1, pocketPoint(1) - layout::kPockets[0].outward * 3.0F);
            putWhite(pocketPoint(1) - layout::kPockets[0].outward * 7.0F);
        });
        EXPECT_TRUE(waitUntil([this] { return isPotted(1); }));
        arrange();
        EXPECT_TRUE(waitForAim());
        EXPECT_EQ(tableState().ballOn, E_COLOR_BALL);
    }
    /// Waits for the computer's coming shot, and returns the fouls that it gave away.
    int watchShot() {
        const int before = tableState().scores[0];
        EXPECT_TRUE(waitUntil([] { return tablePhase() == TablePhase::Running; }));
        EXPECT_TRUE(waitForShotEnd());
        return tableState().scores[0] - before;
    }
    /// Degrees between the cue and the way to a ball.
    float aimsOff(int number) {
        return angleBetween(findCueBall().cuehelp->forward(),
                            ball(number).position() - white().position());
    }
};

bool isWellOnTheBed(Vec3 place) {
    return std::abs(place.x - layout::kCenter.x) < layout::kHalfLength - 1 &&
           std::abs(place.z - layout::kCenter.z) < layout::kHalfWidth - 1;
}

/// A pot with room on both sides of its way in, cut by less than the computer's first allowance.
Pot drawOpenPot(int pocket, RandomStream& random) {
    for (;;) {
        const Vec3 wayIn =
            angleAxis(random.real(-30, 30), kUp) * layout::kPockets[pocket - 1].outward;
        const Vec3 ball = pocketPoint(pocket) - wayIn * random.real(3, 24);
        const Vec3 white = ball - angleAxis(random.real(-22, 22), kUp) * wayIn * random.real(3, 24);
        if (isWellOnTheBed(ball) && isWellOnTheBed(white))
            return {white, ball, pocketPoint(pocket)};
    }
}

class ComputersPots : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ComputersPots, DropNineTimesInTen) {
    constexpr int kTries = 20;
    const auto [pocket, cloth] = GetParam();
    RandomStream random(pocket * 2 + cloth);
    ComputersTable table;
    store().set(keys::CURRENT_CLOTH_TYPE, cloth);
    int potted = 0;
    for (int i = 0; i < kTries; ++i) {
        const Pot pot = drawOpenPot(pocket, random);
        table.leave([&] {
            table.put(1, pot.ball);
            table.putWhite(pot.cueBall);
        });
        table.watchShot();
        potted += table.isPotted(1) ? 1 : 0;
        table.load(scenes::GamePlay);
    }
    RecordProperty("potted", potted);
    EXPECT_GE(potted, kTries * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(PocketsAndCloths, ComputersPots,
                         testing::Combine(testing::Range(1, 7), testing::Values(0, 1)));

class ComputersBreak : public testing::TestWithParam<int> {};

TEST_P(ComputersBreak, AlwaysHitsTheReds) {
    ComputersTable table;
    store().set(keys::AUTOBREAK, 1);
    store().set(keys::REDCOUNT, GetParam());
    for (int i = 0; i < 24; ++i) {
        store().set(keys::CURRENT_CLOTH_TYPE, i % 2);
        table.load(scenes::GamePlay);
        table.pressWhenShown("breakNo");
        table.wait(0.5);
        EXPECT_FALSE(table.canPress("OnCueBallShoot"));
        const GameDefination& flow = *findCueBall().gameDef;
        EXPECT_TRUE(table.waitUntil([&] { return flow.IsFirstTouched; }, 8)) << "break " << i;
        EXPECT_EQ(tableState().scores[0], 0) << "break " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Reds, ComputersBreak, testing::Values(6, 10, 15));

TEST(ComputerPlayer, WithAnyColourOnPlaysSafeAtAColour) {
    ComputersTable table;
    table.leaveOnAColour([&] {
        // No pocket takes the blue from here, and a red is in full view.
        table.put(kBlue, onTable(layout::kHalfLength - 0.5F, 0));
        table.put(2, onTable(0, 5));
        table.putWhite(onTable(10, 0));
    });
    table.wait(1.6);
    EXPECT_LT(table.aimsOff(kBlue), 1);
    EXPECT_EQ(table.watchShot(), 0);
}

TEST(ComputerPlayer, WhenSnookeredAimsAtARedThatIsOnTheTable) {
    ComputersTable table;
    store().set(keys::REDCOUNT, 6);
    table.leave([&] {
        // The cue ball stands right under the reds that the frame leaves out.
        table.putWhite(atHeight(table.ball(15).position(), kBallHeight));
        table.put(1, onTable(-20, 0));
        table.put(kPink, lerp(table.white().position(), onTable(-20, 0), 0.1F));
    });
    table.wait(1.7);
    EXPECT_LT(table.aimsOff(1), 1);
}

TEST(ComputerPlayer, PlaysStraightAtARedInViewWhateverRedsAreLeftOut) {
    ComputersTable table;
    store().set(keys::REDCOUNT, 6);
    table.leave([&] {
        table.put(1, onTable(-layout::kHalfLength + 0.5F, 0));
        table.putWhite(onTable(-18, 0));
    });
    EXPECT_EQ(table.watchShot(), 0);
    EXPECT_FALSE(table.computer().isReboundShot);
}

TEST(ComputerPlayer, PlaysStraightAtARedInViewAlsoWhenTheLastRedTriedWasBlocked) {
    ComputersTable table;
    table.leave([&] {
        table.put(1, onTable(-layout::kHalfLength + 0.5F, 0));
        // The red beyond would go in, but for the pink in the cue ball's way.
        table.put(2, onTable(10, 0));
        table.put(kPink, onTable(0, 0));
        table.putWhite(onTable(-18, 0));
    });
    table.wait(1.7);
    EXPECT_LT(table.aimsOff(1), 1);
    EXPECT_EQ(table.watchShot(), 0);
    EXPECT_FALSE(table.computer().isReboundShot);
}

TEST(ComputerPlayer, PlaysStraightAtANamedColourInViewWhoseWaysToThePocketsAreBlocked) {
    ComputersTable table;
    const Vec3 blue = onTable(-3, 2);  // The last pocket that it tries is the far corner.
    const Vec3 toCueBall = heading(-30);
    table.leave([&] {
        table.put(kBlue, blue);
        // The pocket on the cue ball's side is far too thin a cut; the others are blocked.
        int blocker = kYellow;
        for (int pocket = 1; pocket <= 6; ++pocket) {
            const Vec3 way = normalized(pocketPoint(pocket) - blue);
            if (angleBetween(way, toCueBall) < 45) continue;
            if (blocker == kBlue) ++blocker;
            table.put(blocker++, blue + way * 2.5F);
        }
        table.putWhite(blue + toCueBall * 8.0F);
    });
    findCueBall().foulMan->setValidBall(E_BLUE_BALL);
    table.wait(1.5);
    EXPECT_LT(table.aimsOff(kBlue), 1);
    table.watchShot();  // The blue may well knock a blocker in.
    EXPECT_FALSE(table.computer().isReboundShot);
}

TEST(ComputerPlayer, OnANamedColourTakesAThinnerCutOnceAPocketIsBlocked) {
    for (const bool isBlocked : {true, false}) {
        ComputersTable table;
        table.leave([&] {
            // The cut into the second nearest pocket needs 6 degrees more than the first allowance.
            table.put(kBlue, onTable(0, 5));
            if (isBlocked) table.put(kPink, onTable(0, 11));
            table.putWhite(onTable(0, 5) + heading(27.5F) * 5.0F);
        });
        findCueBall().foulMan->setValidBall(E_BLUE_BALL);
        table.wait(0.2);
        EXPECT_EQ(table.computer().currentPocket.get() == &table.object("Pocket3"), isBlocked);
    }
}

TEST(ComputerPlayer, StopsSearchingForAReboundAtTheStrike) {
    ComputersTable table;
    table.leaveOnAColour([&] {
        // The one colour is walled in by reds, so that no search can find it.
        table.put(kBlue, onTable(10, 0));
        for (int red = 2; red <= 7; ++red) {
            table.put(red, onTable(10, 0) + heading(60.0F * static_cast<float>(red)));
        }
    });
    table.watchShot();
    ASSERT_TRUE(table.computer().isReboundShot);
    if (tablePhase() == TablePhase::InHand) table.confirmPlacing();

    ASSERT_EQ(tableState().side, 0);
    const Vec3 aim = findCueBall().cuehelp->forward();
    table.wait(0.1);
    EXPECT_LT(angleBetween(aim, findCueBall().cuehelp->forward()), 0.1F);
}

TEST(ShotPlanning, DifficultyFollowsTheOpponentsLevel) {
    struct Case {
        bool inTournament;
        const char* entry;
        std::pair<int, int> widestCut;
        std::pair<int, int> randomTarget;
    };
    const Case cases[] = {
        {false, "Ann|0", {45, 59}, {4, 4}}, {true, "Ann|2", {45, 59}, {0, 4}},
        {true, "Ann|1", {60, 89}, {0, 8}},  {true, "Ann|0", {60, 119}, {0, 8}},
        {true, "Ann", {60, 119}, {0, 8}},   {true, "Ann|x", {60, 119}, {0, 8}},
        {true, "Ann|", {60, 119}, {0, 8}},
    };
    RandomStream random(1);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.entry);
        std::set<int> cuts;
        std::set<int> targets;
        for (int i = 0; i < 2000; ++i) {
            const Difficulty drawn =
                drawDifficulty(each.inTournament, levelOfEntry(each.entry), random);
            cuts.insert(drawn.widestCut);
            targets.insert(drawn.randomTarget);
        }
        EXPECT_EQ(std::pair(*cuts.begin(), *cuts.rbegin()), each.widestCut);
        EXPECT_EQ(std::pair(*targets.begin(), *targets.rbegin()), each.randomTarget);
    }
}

}  // namespace
}  // namespace snooker::test
