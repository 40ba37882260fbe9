// When a shot ends, and what it leaves for the next.
#include "support/log_capture.hpp"
#include "support/played_table.hpp"
#include "table/event_bus.hpp"
#include "table/shot_power.hpp"

namespace snooker::test {
namespace {

TEST(ShotEnd, ComesASecondAfterTheCueBallRestsAndStopsTheOthers) {
    PlayedTable table;
    table.breakOff();
    table.setPower(0);
    table.strike();
    const double strike = gameClock().time();
    // The cue ball is struck without power and the blue is set rolling by hand. The shot must end
    // by the cue ball's rest alone, and the blue's speed must then be exactly 0.
    table.ball(kBlue).get<Body>().setVelocity({0, 0, 9});
    ASSERT_TRUE(table.waitForShotEnd());
    EXPECT_NEAR(gameClock().time() - strike, 1, 0.1);
    EXPECT_EQ(table.ball(kBlue).get<Body>().speed(), 0);
}

TEST(ShotEnd, TheStillBallOfTheStrikeIsNoRest) {
    PlayedTable table;
    table.breakOff();
    table.clear();
    table.setPower(0.9F);
    table.strike();
    table.wait(0.8);
    table.putWhite(onTable(0, 0));
    const double rest = gameClock().time();
    ASSERT_TRUE(table.waitForShotEnd());
    // The ball is put down 0.8 seconds after the strike. If the second ran from the stillness at
    // the strike, the shot would end about 0.2 after this put, far outside the tolerance.
    EXPECT_NEAR(gameClock().time() - rest, 1, 0.1);
}

TEST(ShotEnd, DoesNotWaitForAStunThatNeverHappened) {
    PlayedTable table;
    table.breakOff();
    table.clear();
    table.put(1, onTable(20, 5));
    table.putWhite(onTable(0, 5));
    aimCue(90);
    table.setPower(0.5F);
    // The guide has to foresee the meeting with the red, or the shot would have no stun to expect
    // and the test would prove nothing.
    ASSERT_TRUE(table.guide().isTowards);
    table.strike();
    table.putWhite(onTable(0, 5));
    // The cue ball was put back before it met the red. The limit of 1.2 leaves room for the
    // ordinary second after its rest, but not for a longer wait.
    EXPECT_TRUE(table.waitUntil([] { return tablePhase() == TablePhase::Aiming; }, 1.2));
}

TEST(ShotEnd, SpinThatMetNoBallIsNotCarriedOver) {
    PlayedTable table;
    table.breakOff();
    table.clear();
    table.chooseSpin(SPIN::topspin);
    // Makes sure the spin was really chosen. Otherwise the check after the shot would pass without
    // anything having been reset.
    ASSERT_EQ(findCueBall().currentSpin, SPIN::topspin);
    table.shoot(0.2F);
    EXPECT_EQ(findCueBall().currentSpin, SPIN::nospin);
}

TEST(ShotEnd, TheNextShotKeepsItsPowerAfterAShortOne) {
    PlayedTable table;
    table.breakOff();
    table.shoot(0);
    table.setPower(0.9F);
    // Gives anything the short shot left running three seconds to act on the new power before the
    // strike.
    table.wait(3);
    table.strike();
    EXPECT_NEAR(findCueBall().lastShootForce, 0.9F, 0.01F);
}

TEST(ShotEnd, ATimedOutShotHardlyMovesEvenDownAnOpenTable) {
    PlayedTable table(TableMode::Hotseat);
    table.breakOff();
    table.clear();
    const Vec3 start = table.white().position();
    table.wait(1);
    // This is the case under test: the guide's ray finds nothing, so neither ball nor cushion
    // limits the shot.
    ASSERT_TRUE(table.guide().IsRaycastNotReachable);
    ASSERT_TRUE(table.waitUntil([] { return tableState().side == 1; }, 35));
    EXPECT_LT(glm::distance(table.white().position(), start), 0.5F);
}

TEST(ShotEnd, ASwerveNeitherJumpsACushionNorCreepsForEver) {
    const struct {
        float gapToCushion;
        // A gap of 0.46 leaves the ball, with its radius of 0.45, almost on the cushion at full
        // power. The last case is the creeping one, at a power of 0.004.
        float power;
    } cases[] = {{0.46F, 1}, {1.5F, 1}, {10, 0.004F}};
    for (const auto& [gap, power] : cases) {
        PlayedTable table;
        table.breakOff();
        table.putWhite(onTable(-10, layout::kHalfWidth - gap));
        aimCue(0);
        table.chooseSpin(SPIN::leftspin, true);
        table.setPower(power);
        table.strike();
        EXPECT_TRUE(table.waitUntil([] { return tablePhase() != TablePhase::Running; }, 10)) << gap;
        EXPECT_LT(table.white().position().z, onTable(0, layout::kHalfWidth).z) << gap;
        // An exact comparison: a swerving ball must come out at the very height of a ball on the
        // cloth, with no trace of a hop.
        EXPECT_EQ(table.white().position().y, kBallHeight) << gap;
    }
}

TEST(ShotEnd, ASwerveWaitsOutAPause) {
    PlayedTable table;
    table.breakOff();
    table.clear();
    table.chooseSpin(SPIN::leftspin, true);
    table.setPower(0.3F);
    table.strike();
    table.frames(5);
    setTimeScale(0);
    // One frame runs with time stopped before the position is taken, so that the comparison holds
    // only frames of the pause.
    table.frames();
    const Vec3 paused = table.white().position();
    table.wait(1);
    EXPECT_EQ(table.white().position(), paused);
    setTimeScale(1);
    EXPECT_TRUE(table.waitForShotEnd());
    // The swerve has to go on from where it was held. One that the pause had cut off would rest
    // close to that place.
    EXPECT_GT(glm::distance(table.white().position(), paused), 10);
}

TEST(ShotPower, FollowsStrengthSliderAndCue) {
    // A higher level does not always give more force. From strength 15000 at full slider, level 1
    // gives 43200 but level 3 gives 40000.
    const struct {
        float strength;
        float slider;
        int level;
        float force;
    } cases[] = {
        {7500, 0.5F, 0, 16200}, {15000, 1, 0, 38400}, {15000, 1, 1, 43200},    {99999, 1, 2, 45600},
        {15000, 1, 3, 40000},   {20, 0, 3, 44},       {1e-7F, 0.5F, 0, 75.6F}, {20, 0, -1, 35.2F},
    };
    for (const auto& [strength, slider, level, force] : cases) {
        EXPECT_FLOAT_EQ(shotForce(strength, slider, level), force) << strength << " " << level;
    }
    EXPECT_EQ(shotForce(7500, 0.5F, 0), kHardShotForce) << "the sounds test for this very value";
    EXPECT_FLOAT_EQ(halfPowerReach(3, true), 90);
}

constexpr Event Ping{"Ping"};
/// Another event of the same name: the same listeners hear it, through their own handlers.
constexpr Event PingAgain{"Ping"};

// Writes its object's name into a string that all listeners share, so the string shows who was
// told, how often and in what order.
class Listener : public Component {
public:
    explicit Listener(std::string& heard) : heard_(heard) {}
    [[nodiscard]] const MessageTable& messages() const override {
        // The two events have one name but separate handlers. The bus finds its listeners by the
        // name, while this table tells the events themselves apart.
        static const MessageTable table{{Ping, &Listener::hear}, {PingAgain, &Listener::hearAgain}};
        return table;
    }

private:
    void hear() { heard_ += object().name; }
    void hearAgain() { heard_ += object().name + "!"; }
    std::string& heard_;
};

TEST(EventBus, TellsEachRegistrationInOrderButNotTheInactiveOrGone) {
    World world;
    Scene& scene = world.build("Bus", [](Scene&) {});
    auto& bus = scene.add("Manager").add<ListenerManager>();
    std::string heard;
    const auto listener = [&](const char* name) -> Object& {
        return scene.add(name).add<Listener>(heard).object();
    };
    const auto raise = [&](const Event& event = Ping) {
        bus.RaiseEvent(event);
        // Empties the string as it is read, so each call returns only what its own event caused.
        return std::exchange(heard, "");
    };
    Object& a = listener("a");
    Object& b = listener("b");
    Object& c = listener("c");

    bus.RegisterListener(a, Ping);
    EXPECT_EQ(raise(), "") << "not declared yet";
    bus.AddEvent(Ping);
    // The first registration of a, made before the event was declared, must have left nothing
    // behind, or a would be heard twice. Registering b twice counts twice.
    for (Object* object : {&b, &a, &c, &b}) bus.RegisterListener(*object, Ping);
    EXPECT_EQ(raise(), "bacb");
    EXPECT_EQ(raise(PingAgain), "b!a!c!b!");

    bus.UnRegisterListener(b, Ping);
    a.setActive(false);
    // The order was b, a, c, b. Taking b off once removes its first entry only, and a is inactive,
    // which leaves c and then b.
    EXPECT_EQ(raise(), "cb");
    a.setActive(true);
    c.destroy();
    world.runFrame();
    EXPECT_EQ(raise(), "ab");

    // Its own flag is on, but under an inactive parent it is not running: none of it answers.
    Object& hidden = scene.add("Hidden");
    hidden.setActive(false);
    Object& d = listener("d");
    d.setParent(&hidden);
    bus.RegisterListener(d, Ping);
    // Created only now, so that the one error counted below comes from the raise that meets the
    // hidden listener.
    const engine::test::LogCapture log;
    EXPECT_EQ(raise(), "ab");
    EXPECT_EQ(log.errors.size(), 1U);
}

}  // namespace
}  // namespace snooker::test
