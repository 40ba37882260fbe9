/*
 * These tests run whole steps of the physics in a small walled box, or cast rays and spheres at
 * it, and check what a player would notice: balls that stay apart, lose energy, stop, fall and
 * wake, and casts that find what is there now. A typical test builds a PhysicsBox, adds balls,
 * steps, and reads positions and speeds back from the bodies. The helpers that sum energy and find
 * the closest pair go through Body::all(), so they measure whatever bodies exist at that moment.
 * The numbers expected after a step rest on a step of 1/200 second.
 */
#include "engine/core/random.hpp"
#include "support/log_capture.hpp"
#include "support/physics_box.hpp"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using testing::ElementsAre;
constexpr float kRadius = PhysicsBox::kRadius;

/// Writes down what the physics tells its object.
struct Listener : Component {
    // The vector belongs to the test, so two listeners can write to the same one and the order
    // between their objects shows, not just the order within each.
    explicit Listener(std::vector<std::string>& events) : heard(events) {}

    void onContact(const Contact& contact) override { note("hits", contact.other); }
    void onTriggerEnter(Collider& other) override { note("enters", other); }
    void onTriggerExit(Collider& other) override { note("leaves", other); }
    void note(const char* what, const Collider& other) {
        heard.push_back(fmt::format("{} {} {}", object().name, what, other.object().name));
    }

    std::vector<std::string>& heard;
};

// Counts motion along a line only. Spin is left out, so a ball that turns in place has no energy
// here.
double kineticEnergy() {
    double sum = 0;
    for (const Body* body : Body::all()) sum += body->mass * squaredLength(body->velocity()) / 2;
    return sum;
}

// The inner loop breaks off at the ball itself, so it meets each pair once and no ball is measured
// against itself. With fewer than two bodies the result stays kEndless.
float closestPair() {
    float closest = kEndless;
    for (const Body* a : Body::all()) {
        for (const Body* b : Body::all()) {
            if (a == b) break;
            closest = std::min(closest, distance(a->object().position(), b->object().position()));
        }
    }
    return closest;
}

// At 800 a ball covers 4 units in a step of 1/200 second, several times its own size, so a check
// of where it ends each step would miss what lies between. The loop runs from slow balls up to
// that speed.
TEST(Physics, NoBallPassesThroughABallOrAWall) {
    RandomStream random(1);
    for (float speed = 25; speed <= 800; speed += 25) {
        PhysicsBox box;
        Body& striker = box.addBall(random.real(-25, -5), 0, {speed, 0, 0});
        Body& target = box.addBall(0, 0);
        // The stray flies off in a random direction but is on layer 1, which passes the layer 3 of
        // the other two. It meets only the box, so it tests the walls at slanting angles without
        // knocking the pair off their line.
        Body& stray = box.addBall(10, 8, fromEuler({0, random.real(0, 360), 0}) * kForward * speed);
        stray.object().layer = 1;
        box.physics.setLayersCollide(1, 1, false);
        target.object().layer = striker.object().layer = 3;
        box.physics.setLayersCollide(1, 3, false);

        for (int step = 0; step < 400; ++step) {
            box.step();
            // Striker and target stay on the line z = 0, so the difference in x is their distance,
            // and its sign shows who is ahead. A striker that got through would make it negative.
            ASSERT_GT(target.object().position().x - striker.object().position().x, 0.899) << speed;
            for (const Body* body : Body::all()) {
                // Taking absolute values folds opposite walls into one check for each axis. The
                // second component of kHalfSize is the extent along z.
                const Vec3 at = glm::abs(body->object().position());
                ASSERT_LT(at.x, PhysicsBox::kHalfSize.x - kRadius + 1e-3) << speed;
                ASSERT_LT(at.z, PhysicsBox::kHalfSize.y - kRadius + 1e-3) << speed;
            }
        }
    }
}

// Without friction between balls, a struck ball leaves along the line from the striker's centre to
// its own at the moment they touch, however fast the striker came. An error in the moment of
// contact would show as a wrong angle, most of all on thin cuts and at high speed.
TEST(Physics, ACutLeavesAlongTheLineOfCentres) {
    for (const float speed : {20.0F, 55.0F, 121.0F, 200.0F}) {
        for (float cut = -70; cut <= 70; cut += 5) {
            PhysicsBox box;
            const Vec3 line = fromEuler({0, 90 + cut, 0}) * kForward;
            // Where the striker's centre must be when the two touch: two radii back from the
            // target along the wanted line. The striker starts 7.3 to the left of it with the same
            // z, so moving along x takes it there. With a cut of 0 the line is the x axis and the
            // hit is full.
            const Vec3 ghost = Vec3(15, 0, 5) - line * (2 * kRadius);
            box.addBall(ghost.x - 7.3F, ghost.z, {speed, 0, 0}).drag = 0.7F;
            const Body& target = box.addBall(15, 5);
            // Stops at the first step in which the target moves, so its direction is read before
            // anything else can bend it.
            for (int step = 0; step < 200 && target.speed() == 0; ++step) box.step();
            // A target that was missed has no direction, and the angle below would mean nothing.
            ASSERT_GT(target.speed(), 0);
            EXPECT_LT(angleBetween(target.velocity(), line), 0.01) << cut << " at " << speed;
        }
    }
}

// In a tight rack one blow passes through many contacts at once, which is where a solver tends to
// add energy or to depend on chance.
TEST(Physics, ATightRackBreaksWithoutGainingEnergyAndAlwaysAlike) {
    // Plays one break and gives back where the balls end, in the order of Body::all(). The lambda
    // returns a value, so it can use only the EXPECT macros: a failing ASSERT returns nothing and
    // would not compile here.
    const auto play = [](float offset) {
        PhysicsBox box;
        box.addRack(10, 5);
        box.addBall(-15, offset, {165, 0, 0});
        double energy = kineticEnergy();
        for (int step = 0; step < 600; ++step) {
            box.step();
            const double now = kineticEnergy();
            // Each step is held against the one before and not against the start, so a gain in one
            // step cannot hide behind earlier losses. The margin of one in a million leaves room
            // for rounding.
            EXPECT_LE(now, energy * (1 + 1e-6));
            EXPECT_GT(closestPair(), 2 * kRadius - 1e-3);
            energy = now;
        }
        std::vector<Vec3> positions;
        for (const Body* body : Body::all()) positions.push_back(body->object().position());
        // During the break the balls may touch, but by the end even the closest two must have a
        // gap. Otherwise a rack that hardly moved would pass the checks above.
        EXPECT_GT(closestPair(), 2 * kRadius + 0.01) << "the rack did not open";
        return positions;
    };
    // Compares exactly, with no tolerance: the same break played twice must give the same bits.
    // The offset of 0 strikes in full symmetry, where ties between contacts are likeliest.
    for (const float offset : {0.0F, 0.2F, -0.6F}) EXPECT_EQ(play(offset), play(offset));
}

TEST(Physics, ARollingBallTakesUpSpinThatOutlastsItsRun) {
    PhysicsBox box;
    box.floor.rollsBodies = true;
    box.floor.friction = 4;
    Body& ball = box.addBall(0, 0, {0, 0, 1.8F});
    box.step();
    // A ball that rolls without slipping turns at its speed divided by its radius, and a single
    // step must be enough to reach that.
    EXPECT_NEAR(ball.angularVelocity().x, 1.8F / PhysicsBox::kRadius, 0.1F);
    // A friction of 4 takes 1.8 away in 0.45 seconds, so the ball has stood still for about half
    // of this second. Its spin must have outlasted that.
    box.step(kStepsPerSecond);
    EXPECT_EQ(ball.speed(), 0);
    EXPECT_GT(ball.angularVelocity().x, 3);
}

TEST(Physics, ForcesLastOneStepAndDragAndFrictionStopABall) {
    PhysicsBox box;
    Body& ball = box.addBall(0, 0);
    ball.mass = 0.5F;
    // A force is divided by the mass, an acceleration is not. 100 / 0.5 / 200 gives 1 along x, and
    // 100 / 200 gives 0.5 along z. The upward 500 would give a speed of 5, but the ball must stay
    // down on the floor.
    ball.addForce({100, 500, 0});
    ball.addForce({0, 0, 100}, ForceMode::Acceleration);
    ball.addTorque({0, 0, 1e5F});
    // Two steps and not one: a force that lasted would have doubled the velocity to 2 and 1.
    box.step(2);
    EXPECT_LT(distance(ball.velocity(), {1, 0, 0.5}), 1e-5);
    EXPECT_EQ(ball.object().position().y, kRadius);
    // The torque is far more than the ball may turn, so this checks that the spin is held at its
    // limit.
    EXPECT_NEAR(ball.angularSpeed(), ball.maxAngularSpeed, 0.01);

    ball.setVelocity({10, 0, 0});
    ball.drag = 2;
    box.floor.friction = 2;
    box.step();
    // In one step a drag of 2 takes 2 / 200, or 1 percent, of the speed, and then a friction of 2
    // takes 0.01: 10 becomes 9.9 and then 9.89.
    EXPECT_NEAR(ball.speed(), 10 * 0.99 - 0.01, 1e-5);
    ball.skidFriction = 20;
    // Above skidSpeed the skid friction is added to the floor's: 20 / 200 takes another 0.1, so
    // 9.89 becomes 9.79. At a skidSpeed of 11 a ball at 10 does not skid and keeps 9.89.
    for (const auto& [skidSpeed, left] : {std::pair{9.0F, 9.79}, {11.0F, 9.89}}) {
        ball.skidSpeed = skidSpeed;
        ball.setVelocity({10, 0, 0});
        box.step();
        EXPECT_NEAR(ball.speed(), left, 1e-5);
    }
    // Two seconds, while drag and friction together need about 1.2 to stop a ball at 10. The sum
    // is exactly 0 only if both speeds are, since neither can be negative.
    box.step(400);
    EXPECT_EQ(ball.speed() + ball.angularSpeed(), 0);
}

TEST(Physics, OverlappingBallsPartWithoutSpeed) {
    PhysicsBox box;
    // Two of the balls share one point, so there is no line between their centres to part them
    // along, and the solver has to choose a direction without dividing by a length of zero.
    for (const float x : {27.3F, 27.0F, 27.0F}) box.addBall(x, 0);
    box.step(200);
    EXPECT_GT(closestPair(), 2 * kRadius - 1e-3);
    // Exactly zero: the balls are moved apart and not pushed, so an overlap does not turn into a
    // shot.
    EXPECT_EQ(kineticEnergy(), 0);
}

TEST(Physics, TriggersAreHeardInTheOrderCrossedAndContactsInTheBodiesOrder) {
    PhysicsBox box;
    std::vector<std::string> heard;
    // The far trigger is made first, so hearing of the near one first shows that the order comes
    // from the path and not from the list.
    for (const auto& [name, x] : {std::pair{"far", 2.4F}, std::pair{"near", 1.2F}}) {
        box.scene.add(name, {x, 0, 0}).add<BoxCollider>(Vec3(0.01, 5, 5)).isTrigger = true;
    }
    // In its first step the striker covers 4 units and so passes both triggers, at 1.2 and 2.4. It
    // reaches the ball at 10 within the third.
    Body& striker = box.addBall(0, 0, {800, 0, 0});
    striker.object().name = "striker";
    // The striker was added first, yet the ball must be told of the hit first. This is what puts
    // the striker behind it.
    striker.contactOrder = 1;
    striker.object().add<Listener>(heard);
    box.addBall(10, 0).object().add<Listener>(heard);
    box.step(3);
    EXPECT_THAT(heard,
                ElementsAre("striker enters near", "striker enters far", "striker leaves near",
                            "striker leaves far", "ball hits striker", "striker hits ball"));
}

TEST(Physics, ABallThatIsStoppedJustBeyondATriggerLeavesIt) {
    PhysicsBox box;
    std::vector<std::string> heard;
    box.scene.add("gate", {1.2, 0, 0}).add<BoxCollider>(Vec3(0.01, 5, 5)).isTrigger = true;
    Body& ball = box.addBall(0, 0, {800, 0, 0});
    ball.object().add<Listener>(heard);
    box.step();
    // After one step the ball is well past the gate at 1.2. Putting it to sleep there takes away
    // the motion that might have told of its leaving, and the exit must be heard all the same,
    // exactly once.
    ball.sleep();
    box.step(3);
    EXPECT_THAT(heard, ElementsAre("ball enters gate", "ball leaves gate"));
}

TEST(Physics, ABallDropsThroughAnOpeningRestsBelowAndIsHeldAgainWhenPutBack) {
    PhysicsBox box;
    auto& hole = box.scene.add("hole", {5, 0, 0}).add<CylinderCollider>(0.5F, 2.0F);
    hole.isTrigger = true;
    box.floor.openings = {hole};
    // A lower floor 1 thick around y = -4.5, so its top is at -4 and a ball on it has its centre
    // at -4 + kRadius.
    box.addWall({0, -4.5, 0}, {100, 1, 100});
    Body& ball = box.addBall(0, 0, {10, 0, 0});
    // With a drag of 1 a ball at 10 can roll up to 10 units, so it is still moving when it comes
    // to the opening at 5, but it does come to rest below.
    ball.drag = 1;
    box.step(4000);
    EXPECT_NEAR(ball.object().position().y, -4 + kRadius, 1e-3);
    EXPECT_EQ(ball.speed(), 0);

    // Put back a little above the floor and away from the hole, the ball must settle at exactly
    // kRadius. A ball still taken to be falling through would drop past the floor.
    ball.object().setPosition({0, kRadius + 0.1, 0});
    box.step(100);
    EXPECT_EQ(ball.object().position().y, kRadius);
}

// A ball that has lain still for a while is left alone by the steps, until something comes to it.
// Where a ball lies, where it may be put, and how two more that lie 5 short of those strike.
constexpr Vec3 kSpot{0, kRadius, 0};
constexpr Vec3 kPut{0, kRadius, 5};
constexpr Vec3 kStrike{40, 0, 0};

// A ball that has lain still for a while is left alone by the steps, until something comes to it.
TEST(Physics, ABallAtRestFeelsWhateverComesToIt) {
    constexpr int kPassingLayer = 5;
    using Strikers = std::array<Body*, 2>;
    // One way to disturb a resting ball: `comes` does it, and after a second of steps `felt` tells
    // whether the ball, or in one case the striker, answered as it should.
    struct Case {
        const char* what;
        std::function<void(PhysicsBox&, Body&, Strikers)> comes;
        std::function<bool(const Body&, Strikers)> felt;
    };
    // Holds the position by value, because the check it returns runs long after this call has
    // ended.
    const auto movedFrom = [](Vec3 from) {
        return [from](const Body& ball, Strikers) { return ball.object().position() != from; };
    };
    const Case cases[] = {
        {"a velocity",
         [](PhysicsBox&, Body& ball, Strikers) {
             ball.setVelocity({5, 0, 0});
         },
         movedFrom(kSpot)},
        {"a force",
         [](PhysicsBox&, Body& ball, Strikers) {
             ball.addForce({0, 0, 500});
         },
         movedFrom(kSpot)},
        {"a torque",
         [](PhysicsBox&, Body& ball, Strikers) {
             // A torque turns the ball in place, so its rotation shows the effect and not its
             // position.
             ball.addTorque({0, 0, 1e4F});
         },
         [](const Body& ball, Strikers) { return ball.object().rotation() != kNoRotation; }},
        {"a ball that strikes it",
         [](PhysicsBox&, Body&, Strikers strikers) { strikers[0]->setVelocity(kStrike); },
         movedFrom(kSpot)},
        {"a ball put on it", [](PhysicsBox& box, Body&, Strikers) { box.addBall(0.3F, 0); },
         movedFrom(kSpot)},
        {"a ball that strikes where it was put",
         [](PhysicsBox&, Body& ball, Strikers strikers) {
             // Putting the ball elsewhere must move it for the other bodies too: the second
             // striker runs along z = 5 and meets it only if they find it at its new place.
             ball.object().setPosition(kPut);
             strikers[1]->setVelocity(kStrike);
         },
         movedFrom(kPut)},
        {"a ball that its new layer lets pass",
         [](PhysicsBox&, Body& ball, Strikers strikers) {
             ball.object().layer = kPassingLayer;
             strikers[0]->setVelocity(kStrike);
         },
         [](const Body& ball, Strikers) { return ball.object().position() == kSpot; }},
        {"a post moved onto it",
         [](PhysicsBox&, Body&, Strikers) {
             // The post is 0.2 thick, so with its centre at kRadius it reaches 0.1 into the ball's
             // right side and has to push it to the left.
             findObject("post")->setPosition({kRadius, 0, 0});
         },
         [](const Body& ball, Strikers) { return ball.object().position().x < 0; }},
        {"the floor's leaving",
         [](PhysicsBox& box, Body&, Strikers) {
             box.floor.object().setPosition({0, -2, 0});
         },
         [](const Body& ball, Strikers) { return ball.object().position().y < kRadius; }},
        {"a ball that strikes it once it is kinematic",
         [](PhysicsBox&, Body& ball, Strikers strikers) {
             ball.setKinematic(true);
             strikers[0]->setVelocity(kStrike);
         },
         [](const Body& ball, Strikers strikers) {
             // A kinematic ball must stay exactly where it is yet still be solid. The striker
             // starts at -5 and at a speed of 40 would be far beyond 0 by now had it passed
             // through.
             return ball.object().position() == kSpot && strikers[0]->object().position().x < 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsBox box;
        box.physics.setLayersCollide(kPassingLayer, 0, false);
        Body& ball = box.addBall(kSpot.x, kSpot.z);
        // One striker waits on the line of kSpot and one on that of kPut. At 40 they cover their 5
        // units in about an eighth of a second, well within the second that follows.
        const Strikers strikers{&box.addBall(-5, kSpot.z), &box.addBall(-5, kPut.z)};
        box.addWall({10, 0, -8}, {0.2F, 5, 0.2F}).object().name = "post";
        box.step(20);
        // Makes sure that the ball lay still before anything came, so that whatever is seen later
        // comes from the case alone.
        ASSERT_EQ(ball.object().position(), kSpot);
        c.comes(box, ball, strikers);
        box.step(kStepsPerSecond);
        EXPECT_TRUE(c.felt(ball, strikers));
    }
}

TEST(Physics, WhatIsNotFiniteIsRefused) {
    PhysicsBox box;
    LogCapture log;
    Body& ball = box.addBall(1, 2);
    ball.setVelocity({NAN, 0, 0});
    ball.addForce({0, 0, INFINITY});
    // Each component is a finite float, but the square of 3e38 is not, so a check of the
    // components alone would let it in.
    ball.addTorque(Vec3(3e38F));
    ball.object().setPosition({0, NAN, 0});
    ball.object().setEuler({NAN, 0, 0});
    box.step();
    EXPECT_EQ(ball.object().position(), Vec3(1, kRadius, 2));
    // One error for each of the five calls above. The cast below comes after the count, which
    // therefore says nothing about it.
    EXPECT_EQ(log.errors.size(), 5);
    EXPECT_FALSE(rayCast({{NAN, 0, 0}, kRight}));
}

// The same cast again finds what has changed since.
TEST(Casts, SeeAtOnceWhatHasMovedChangedItsLayerOrComeOrGone) {
    struct Case {
        const char* what;
        std::function<void(PhysicsBox&, Object& target)> change;
        std::optional<float> distance;  ///< Of the hit on the target, if any.
    };
    constexpr Ray kCast{{-10, kRadius, 0}, kRight};
    const Case cases[] = {
        {"nothing", [](PhysicsBox&, Object&) {}, 10 - kRadius},
        {"moved along",
         [](PhysicsBox&, Object& t) {
             t.setPosition({2, kRadius, 0});
         },
         12 - kRadius},
        {"moved aside",
         [](PhysicsBox&, Object& t) {
             t.setPosition({0, kRadius, 3});
         },
         {}},
        {"moved with its parent",
         [](PhysicsBox& box, Object& t) {
             Object& parent = box.scene.add("parent");
             t.setParent(&parent, Object::Keep::WorldPose);
             // The step and the cast let the physics see the target as a child where it lies.
             // After that only the parent is moved, so the target's own place changes without a
             // call on the target.
             box.step();
             EXPECT_TRUE(sphereCast(kCast, 0.1F));
             parent.setPosition({0, 0, 3});
         },
         {}},
        {"grown", [](PhysicsBox&, Object& t) { t.setLocalScale(4); }, 10 - 2 * kRadius},
        {"on a layer that the cast passes",
         [](PhysicsBox&, Object& t) { t.layer = kIgnoreCastsLayer; },
         {}},
        {"switched off",
         [](PhysicsBox&, Object& t) { t.get<SphereCollider>().setEnabled(false); },
         {}},
        {"gone",
         [](PhysicsBox& box, Object& t) {
             t.destroy();
             box.world.runFrame();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsBox box;
        Object& target = box.addBall(0, 0).object();
        target.name = "target";
        box.step();
        // The first cast gives the physics the chance to remember what it found. Without it, the
        // second could not show that anything old is forgotten.
        ASSERT_TRUE(sphereCast(kCast, 0.1F));
        c.change(box, target);
        const auto hit = sphereCast(kCast, 0.1F);
        // A cast that misses the target can still hit something else in the box, so the name
        // decides and not the mere hit.
        const bool hitsTarget = hit && hit->object().name == "target";
        ASSERT_EQ(hitsTarget, c.distance.has_value());
        if (hitsTarget) {
            // The table holds distances for a thin ray. A sphere of radius 0.1 touches the
            // target's surface 0.1 earlier.
            EXPECT_NEAR(hit->distance, *c.distance - 0.1F, 1e-4F);
        }
    }

    PhysicsBox box;
    box.addBall(0, 0).object().name = "target";
    ASSERT_EQ(sphereCast(kCast, 0.1F)->object().name, "target");
    // No step comes between adding this ball and the cast that must find it.
    box.addBall(-5, 0).object().name = "nearer";
    EXPECT_EQ(sphereCast(kCast, 0.1F)->object().name, "nearer");
}

TEST(Casts, FindTheSurfaceOfEachShape) {
    struct Case {
        const char* name;
        std::function<void(Object&)> shape;
        float yaw;
        float surfaceX;  ///< Where the x axis enters the shape.
    };
    const auto half = [](Object& o) {
        o.add<CylinderCollider>(2.0F, 1.0F, CylinderCollider::Extent::Back);
    };
    // The yaw picks the side that faces the cast. The box of 9 by 1 by 4 turned by 90 shows its
    // depth of 4, so its face is at -2; the cube of 2 turned by 45 shows an edge at half its
    // diagonal. The sphere is a trigger, and casts must find it too.
    const Case cases[] = {
        {"sphere", [](Object& o) { o.add<SphereCollider>(2.0F).isTrigger = true; }, 0, -2},
        {"box", [](Object& o) { o.add<BoxCollider>(Vec3(9, 1, 4)); }, 90, -2},
        {"box's edge", [](Object& o) { o.add<BoxCollider>(Vec3(2)); }, 45, -std::sqrt(2.0F)},
        {"capsule", [](Object& o) { o.add<CapsuleCollider>(1.0F, 5.0F); }, 0, -1},
        {"cylinder", [](Object& o) { o.add<CylinderCollider>(3.0F, 1.0F); }, 10, -3},
        {"half cylinder, round side", half, 90, -2},
        {"half cylinder, flat side", half, -90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        // A world with this one object and no floor or walls, so a cast that finds nothing has
        // really missed the shape. No step is run before the casts.
        Object& object = world.build("Casts", [](Scene&) {}).add(c.name);
        object.setEuler({0, c.yaw, 0});
        c.shape(object);
        for (const float radius : {0.0F, 0.5F}) {
            // The direction has a length of 3, yet the distance must come back in units of the
            // world and not in multiples of it.
            const auto hit = sphereCast({{-20, 0, 0}, {3, 0, 0}}, radius);
            ASSERT_TRUE(hit);
            EXPECT_LT(distance(hit->point, {c.surfaceX, 0, 0}), 1e-4);
            // The cast starts 20 to the left, and the sphere's centre stops one radius short of
            // the surface. For the box and a radius of 0.5 that is 20 - 2 - 0.5 = 17.5, and a
            // limit of 17.49 must then find nothing.
            EXPECT_NEAR(hit->distance, 20 + c.surfaceX - radius, 1e-4);
            EXPECT_FALSE(sphereCast({{-20, 0, 0}, kRight}, radius, hit->distance - 0.01F));
            EXPECT_FALSE(sphereCast({{-20, 4, 0}, kRight}, radius));
        }
        EXPECT_FALSE(rayCast({{c.surfaceX + 0.1, 0, 0}, kRight})) << "it starts inside";
        EXPECT_FALSE(rayCast({{-20, 0, 0}, kRight}, kEndless, {5}));
    }
}

}  // namespace
}  // namespace engine::test
