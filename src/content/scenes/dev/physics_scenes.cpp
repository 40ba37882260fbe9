/*
 * Builds five benches on which test components push, spin, steer and swerve balls. Each builder
 * makes a bench, adds balls with the component under test, connects keys or a button to its fields
 * and methods, and gives the lane a readout that is a lambda. Those lambdas read the live
 * components, so the text follows whatever the physics and the keys have done. addLooseBall is the
 * common base for the balls that forces move, and addPhysicsScenes puts the builders into the
 * list.
 */
#include "content/scenes/dev/physics_scenes.hpp"

#include "content/art/guide_marks.hpp"
#include "content/scenes/dev/bench_kit.hpp"
#include "content/scenes/table/display_kit.hpp"
#include "content/scenes/table/table_kit.hpp"
#include "content/widgets/buttons.hpp"
#include "devtests/ball_forces.hpp"
#include "devtests/debug_markers.hpp"
#include "devtests/debug_rays.hpp"
#include "devtests/path_examples.hpp"
#include "devtests/steering_tests.hpp"
#include "engine/render/debug_view.hpp"
#include "shared/balls.hpp"
#include "shared/keys.hpp"
#include "table/followers.hpp"
#include "table/table_layers.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

using namespace bench;

/// A ball that forces move. Its object does not turn, so its forward axis stays level.
Object& addLooseBall(Scene& scene, std::string name, int number, Vec3 place, float mass = 1) {
    Object& ball = addBall(scene, std::move(name), number, place);
    ball.get<Collider>().bounciness = 0.95F;
    auto& body = ball.add<Body>();
    body.mass = mass;
    body.drag = 0.6F;
    body.freezeRotation = true;
    return ball;
}

/// A cue ball that torques turn, with its axes drawn to show it.
Object& addSpinningBall(Scene& scene, std::string name, Vec3 place) {
    Object& ball = addLooseBall(scene, std::move(name), 0, place);
    // addLooseBall has frozen the rotation, and torques would do nothing until this is undone.
    ball.get<Body>().freezeRotation = false;
    ball.get<Body>().angularDrag = 0.6F;
    display::eachFrame(ball, [&ball] {
        // Only the first entry names std::pair, since the type of the whole list is taken from it.
        for (const auto& [axis, color] :
             {std::pair{kRight, kMarker}, {kUp, colors::Magenta}, {kForward, colors::Cyan}}) {
            // The tip is given in the ball's own space, so the drawn lines turn with it.
            const Vec3 tip = ball.toWorld(axis * 2.0F);
            debugLine(ball.position(), tip, color);
            gizmoSphere(tip, 0.18F, color);
        }
    });
    return ball;
}

// The direction is carried by the pointer's forward axis, so the two points must differ.
Object& addPointer(Scene& scene, std::string name, Vec3 from, Vec3 to) {
    Object& pointer = scene.add(std::move(name), from);
    pointer.lookAt(to);
    return pointer;
}

const char* onOff(bool on) {
    return on ? "on" : "off";
}

void addCaughtBall(Scene& scene, const Bench& bench) {
    constexpr float kGateRadius = 2;
    Object& gate = addMark(scene, "Gate", spot(14, kLanes[0]), kGateRadius);
    gate.tag = tags::kDee;
    // The trigger has the radius of the drawn ring, so what is seen is also the area that catches.
    table::addTrigger<SphereCollider>(gate, kGateRadius);

    Object& ball = addLooseBall(scene, "Pushed", 0, spot(kLaneStart, kLanes[0]));
    Object& arrow = addPointer(scene, "Arrow", ball.position(), gate.position());
    arrow.add<_BALLFORCE_RAY>();
    ball.add<_BALLFORCE>().directionArrow = arrow;
    // The readout runs after this function has returned. It may capture the ball by reference
    // because that name refers to an object of the scene; a local value captured this way would be
    // gone.
    bench.lane(0, "_BALLFORCE: the ring catches the ball as it leaves", [&ball] {
        // The ball is set up without a parent here, so having one is read as being caught.
        return ball.parent() != nullptr ? "caught"
                                        : fmt::format("speed {:.1f}", ball.get<Body>().speed());
    });
}

void addStruckBall(Scene& scene, const Bench& bench) {
    Object& ball = addLooseBall(scene, "Struck", 0, spot(kLaneStart, kLanes[1]));
    addGhost(scene, "GhostBall").setPosition(spot(14, kLanes[1]));
    auto& demo = ball.add<_WhiteBall_demo>();
    // The stick starts at the ball and faces the ghost's spot, so its forward axis gives the line
    // of the shot.
    demo.stickPos = addPointer(scene, "Stick", ball.position(), spot(14, kLanes[1]));
    addCue(*demo.stickPos, 1);
    ball.add<_BallVelocityMonitor>();
    bench.lane(1, "_WhiteBall_demo, watched by _BallVelocityMonitor", [&ball, &demo] {
        // This function does not assign targetObj, so the component must hold it by the time the
        // lane is read.
        return fmt::format("speed {:.1f}, {:.1f} from the ghost", ball.get<Body>().speed(),
                           glm::distance(ball.position(), demo.targetObj->position()));
    });
}

void buildBallForces(Scene& scene) {
    const Bench bench = addDebugBench(
        scene,
        "U pushes the first ball, a press strikes the second, W, A, S and D spin the third.");
    addCaughtBall(scene, bench);
    addStruckBall(scene, bench);
    Object& spun = addSpinningBall(scene, "Spun", spot(0, kLanes[2]));
    spun.add<_DemoSpin>();
    // The keys spin it about its own axes, so the axis is shown in those.
    bench.lane(2, "_DemoSpin", [&spun] {
        const Body& body = spun.get<Body>();
        // At rest it has no axis to show.
        constexpr float kLeastShownSpin = 0.05F;
        // Below 0.05 the speed would print as 0.0, and a zero vector has no direction to
        // normalise.
        if (body.angularSpeed() < kLeastShownSpin) return std::string("at rest");
        // The body gives its angular velocity in world axes, and the inverse rotation brings it
        // into the ball's own. A ball turned by 90° about y that spins about the world's x shows
        // (0, 0, 1).
        const Vec3 axis = normalized(glm::inverse(spun.rotation()) * body.angularVelocity());
        // Adding zero turns a -0.0 into 0.0.
        const auto tenths = [](float value) { return std::round(value * 10) / 10 + 0.0F; };
        return fmt::format("{:.1f} radians a second about its own ({:.1f}, {:.1f}, {:.1f})",
                           body.angularSpeed(), tenths(axis.x), tenths(axis.y), tenths(axis.z));
    });
}

// Steering acts in one physics step of each frame, so only a light ball answers it briskly.
constexpr float kSteeredMass = 0.2F;
// On a mass of 0.2 this gives an acceleration of 2000, five times that of a ball of mass 1.
constexpr float kSteeringForce = 400;

Object& addTarget(Scene& scene, int lane, Vec3 place) {
    Object& target = addBall(scene, fmt::format("Target {}", lane + 1), kFirstRed, place);
    // The zone is a child of the ball, so it follows a target that slides. It has its own layer,
    // apart from the ball's, so that casts can pass over the wide trigger and still look for the
    // ball.
    Object& zone = table::addMarked(target, "Zone", kZero, tags::kBall, kIgnoreCastsLayer);
    constexpr float kZoneRadius = 1.6F;
    table::addTrigger<SphereCollider>(zone, kZoneRadius);
    art::addRing(zone, kZoneRadius, kMarker);
    return target;
}

// Test must offer Temp_Target, temp_Force, lm and tp1 to be set, and isShoot, distx and tempMag to
// be read. The lane counts from 0 and the names from 1. The target is returned so that the caller
// can move it.
template <class Test>
Object& addSteered(Scene& scene, const Bench& bench, int lane, std::string name) {
    Object& ball = addLooseBall(scene, fmt::format("White {}", lane + 1), 0,
                                spot(kLaneStart, kLanes[lane]), kSteeredMass);
    auto& test = ball.add<Test>();
    test.Temp_Target = addTarget(scene, lane, spot(14, kLanes[lane]));
    test.temp_Force = kSteeringForce;
    test.lm = layers::kBallsAndWalls;
    // The ball's place before any push, from which the readout's distance is meant to be counted.
    test.tp1 = ball.position();
    bench.lane(lane, std::move(name), [&test] {
        return fmt::format("steering {}, {:.1f} from the start, looks {:.1f} ahead",
                           onOff(test.isShoot), test.distx, test.tempMag);
    });
    return *test.Temp_Target;
}

void buildSteering(Scene& scene) {
    const Bench bench = addDebugBench(
        scene,
        "A press sends the first two balls at their reds, steered until they reach the "
        "ring. F switches the third one's steering.");
    addSteered<_PhyTraveltest>(scene, bench, 0, "_PhyTraveltest");
    slide(addSteered<_SwerveTest>(scene, bench, 1, "_SwerveTest, after a moving target"),
          spot(14, -2), spot(14, 2), 2);

    // This ball is wired by hand, since addSteered needs fields that are not used with
    // _StrengthForce. It starts at z = -12 with its target at -6, so the way to it runs aslant.
    Object& ball = addLooseBall(scene, "White 3", 0, spot(kLaneStart, -12), kSteeredMass);
    auto& strength = ball.add<_StrengthForce>();
    strength.Temp_Target = addTarget(scene, 2, spot(14, -6));
    strength.temp_Force = kSteeringForce;
    bench.onKey("f", [&strength] { strength.isForce = !strength.isForce; });
    bench.lane(2, "_StrengthForce",
               [&strength] { return fmt::format("steering {}", onOff(strength.isForce)); });
}

void buildSwerveSliders(Scene& scene) {
    const Bench bench = addDebugBench(
        scene,
        "The sliders set torque and force. Left and right switch the side torque, down the "
        "spin. Space plays at the black, which ends the side torque.");
    Object& ball = addSpinningBall(scene, "White", spot(-6, 0));
    // The tag is the one that _Ptest itself declares, so the black is marked for that test alone.
    addLooseBall(scene, "Black", kBlack, spot(4, 0)).tag = _Ptest::kDeadBallTag;
    auto& test = ball.add<_Ptest>();
    bench.onKey("left", [&test] { test.isLeft = !test.isLeft; });
    bench.onKey("right", [&test] { test.isRight = !test.isRight; });
    bench.onKey("down", [&test] { test.isSpin = !test.isSpin; });
    // The push goes along the world's x, and the black lies 10 further on at the same z, so
    // without swerve the white runs straight at it.
    bench.onKey("space", [&] { ball.get<Body>().addForce(kRight * test.force); });
    bench.lane(1, "_Ptest", [&test] {
        return fmt::format("left {}, right {}, spin {}, torque {:.0f}, offset {:.2f}",
                           onOff(test.isLeft), onOff(test.isRight), onOff(test.isSpin), test.Z,
                           test.ypos);
    });
}

// Adds an object with the Marker component and returns the object, which is what the path lists
// and fields take.
template <class Marker>
Object& addHandle(Scene& scene, Vec3 place = kZero) {
    return scene.add("Handle", place).add<Marker>().object();
}

void buildSwervePath(Scene& scene) {
    const Bench bench = addDebugBench(
        scene,
        "Space runs the ball along the path and pushes it into the red. Up and down set "
        "speed and force.");
    // The white, the blue and the ghost share z = -1, so the straight line from white to ghost
    // meets the blue. The middle ring slides between z = -4 and -9 to draw the path out to one
    // side.
    addLooseBall(scene, "Blue", kBlue, spot(-1, -1));
    addLooseBall(scene, "Red", kFirstRed, spot(14, 1));
    auto& example = addLooseBall(scene, "White", 0, spot(kLaneStart, -1)).add<_SwerveExample>();
    example.GhostBall = addGhost(scene, "GhostBall");
    example.GhostBall->setPosition(spot(14, -1));
    example.centerPoint = addMark(scene, "Middle", kZero, 0.7F);
    slide(*example.centerPoint, spot(2, -4), spot(2, -9), 4);

    example.TargetStartPoint = addHandle<LookPoint>(scene);
    example.TargetCenterPoint = addHandle<MovePoint>(scene);
    example.TargetEndpoint = addHandle<LookPoint>(scene);
    // The path holds the same three handles as the fields above, in the order start, centre, end,
    // so moving a handle also moves the path.
    example.path = {example.TargetStartPoint, example.TargetCenterPoint, example.TargetEndpoint};
    bench.lane(0, "_SwerveExample: until the shot the path follows the ring", [&example] {
        // The percentage is kept as a fraction: 0.25 is shown as 25%.
        return fmt::format("speed {}, force {}, {:.0f}% of the path", example.speed, example.force,
                           100 * example.percentage);
    });
}

void buildSwerveSwitch(Scene& scene) {
    const Bench bench = addDebugBench(
        scene,
        "Tick Swerve, and the ring is pinned to the ball. Shoot, or space, then runs the "
        "ball along the path and clears the tick.");
    // The ball stands on the first of the path's four points, so it does not jump when the run
    // begins.
    auto& example = addBall(scene, "White", 0, spot(-20, -6)).add<PutOnPathExample>();
    for (const Vec3 place : {spot(-20, -6), spot(-8, 1), spot(6, -9), spot(20, -2)}) {
        example.path.emplace_back(addHandle<MovePoint>(scene, place));
    }
    // The ring follows the ball's object, not a point of the path.
    addMark(scene, "Lock", spot(0, 0), 1).add<PointLock>().FollowPoint = example.object();

    widgets::button(bench.canvas, {"Shoot", HANDLER(example, GetShoot), widgets::Kind::Accent},
                    at::left({16, 0}, {124, 56}));
    bench.onKey("space", [&example] { example.GetShoot(); });
    bench.lane(0, "PutOnPathExample and PointLock", [&example] {
        // The switch is read from the store each time, not from the component, so the lane shows
        // what is really stored after a tick or a shot.
        return fmt::format("stored Swerve {}, {:.0f}% of the path", store().get(keys::Swerve),
                           100 * example.percentage);
    });
}

}  // namespace

void addPhysicsScenes(SceneList& list) {
    list.push_back({"BallForces", buildBallForces, {}, "Balls that are pushed, struck and spun"});
    list.push_back({"Steering", buildSteering, {}, "Three ways to steer a ball to a target"});
    list.push_back({"SwerveSliders", buildSwerveSliders, {}, "A swerve's torque and force"});
    list.push_back({"SwervePath", buildSwervePath, {}, "A swerve shot that follows a path"});
    list.push_back({"SwerveSwitch", buildSwerveSwitch, {}, "The stored swerve switch, and a path"});
}

}  // namespace snooker
