/*
 * Builds three development scenes: debug rays and markers on a bench, small trials that write to
 * the log, and the full table with a count of potted reds. The template helpers place one
 * component type each under a title, so a new exhibit takes a single call. Log output reaches the
 * screen through the bench's console panel.
 */
#include "content/scenes/dev/debug_scenes.hpp"

#include "content/scenes/dev/bench_kit.hpp"
#include "content/scenes/table/display_kit.hpp"
#include "content/scenes/table/table_kit.hpp"
#include "content/scenes/table/table_scene.hpp"
#include "content/widgets/basics.hpp"
#include "devtests/console_tests.hpp"
#include "devtests/debug_markers.hpp"
#include "devtests/debug_overlays.hpp"
#include "devtests/debug_rays.hpp"
#include "effects/animators.hpp"
#include "engine/platform/input.hpp"
#include "shared/balls.hpp"

namespace snooker {
namespace {

using namespace bench;

// Puts the caster on a cue ball, which faces +x, and its title 1.8 further up the view. Returning
// the object lets the caller add movement.
template <class Caster>
Object& addCaster(Scene& scene, const Bench& bench, const std::string& name, Vec3 place) {
    bench.title(place + kForward * 1.8F, name);
    return addBall(scene, name, 0, place).add<Caster>().object();
}

void addRays(Scene& scene, const Bench& bench) {
    addCaster<_BALLFORCE_RAY>(scene, bench, "_BALLFORCE_RAY", spot(-21, 9)).add<Rotate>();
    // The negative speed turns this ball the opposite way from a positive one.
    addCaster<_PossibalityCheck>(scene, bench, "_PossibalityCheck", spot(-9, 9))
        .add<Rotate>()
        .degreesPerSecond = -30;

    addCaster<_distRay>(scene, bench, "_distRay", spot(2, 9));
    // The red moves between x = 6 and x = 22 straight ahead of the caster at x = 2, so their
    // centres are from 4 to 20 apart.
    slide(addBall(scene, "Red", kFirstRed, kZero), spot(6, 9), spot(22, 9), 3);

    addCaster<_ScreenTouchControl>(scene, bench, "_ScreenTouchControl", spot(-21, 0));
    // Stands 9 units ahead of the caster, on the line it faces.
    addBall(scene, "Green", kGreen, spot(-12, 0));
}

template <class Marker>
void addMarker(Scene& scene, const Bench& bench, const std::string& name, float x) {
    scene.add(name, spot(x, -9)).add<Marker>();
    bench.title(spot(x, -6.8F), name);
}

void addWatchedBall(Scene& scene, const Bench& bench) {
    constexpr float kGateRadius = 1.2F;
    Object& gate = addMark(scene, "Gate", spot(12, 0), kGateRadius);
    // The trigger has the ring's radius, so what is seen is also what reacts.
    table::addTrigger<SphereCollider>(gate, kGateRadius);
    gate.add<Controlrendrer>();

    Object& ball = addBall(scene, "Blue", kBlue, kZero);
    // Kinematic, so that forces do not disturb the slide.
    ball.add<Body>().setKinematic(true);
    // Makes the ball's local position count from the ring, which is the second number in the
    // readout.
    ball.setParent(&gate);
    slide(ball, -kRight * 8.0F, kRight * 8.0F, 3);
    bench.title(spot(12, 2.4F), "FindPOS, passing through Controlrendrer");
    // The capture adds FindPOS once, when the lambda is made. Later calls only read it.
    bench.readout(spot(12, -2.4F), [&place = ball.add<FindPOS>()] {
        return fmt::format("x {:.1f}, or {:.1f} from the ring", place.pos.x, place.localpos.x);
    });
}

void buildDebugRays(Scene& scene) {
    const Bench bench = addDebugBench(
        scene,
        "Debug rays and marker spheres. A press logs what _ScreenTouchControl faces. Hold L "
        "for ExampleClass's lines.");
    addRays(scene, bench);
    addWatchedBall(scene, bench);
    // The four markers share one row, 12 units apart.
    addMarker<LookPoint>(scene, bench, "LookPoint", -18);
    addMarker<LookTarget>(scene, bench, "LookTarget", -6);
    addMarker<MovePoint>(scene, bench, "MovePoint", 6);
    addMarker<Gizmo>(scene, bench, "Gizmo", 18);

    auto& lines = bench.eye.add<ExampleClass>();
    lines.mat = Material::unlit(colors::White);
    display::eachFrame(bench.eye, [&lines] {
        // Nothing else here calls OnPreeRender, so the lines are asked for only in frames where L
        // is held.
        if (input().key("l").held) lines.OnPreeRender();
    });
}

// Adds the components from left to right, in the order of the template arguments.
template <class... Components>
void addAll(Object& object) {
    (object.add<Components>(), ...);
}

void buildConsoleTests(Scene& scene) {
    const Bench bench = addBench(scene);
    // Comes before the tests, so that the tail exists by the time they log. Nine lines need 196
    // pixels, which takes the panel from 270 down to 466.
    addConsole(bench.canvas, 9, 270);
    addAll<DemoFrameTest, Fenceposts, ScoreList, _DPITEST>(scene.add("Tests"));
    addAll<_SpinDefine, _VisiblityController, _spinSupport, EndcapTest, CheckCollision,
           LightRender>(scene.add("Placeholders"));
    bench.onKey("r", [&scene] { loadScene(scene.name()); });
    widgets::sceneCaption(scene,
                          "What DemoFrameTest, Fenceposts and ScoreList log, and at the "
                          "right the screen's dots per inch. R draws new posts.");
}

void buildDebugOverlays(Scene& scene) {
    // The overlay needs the balls of a real match, so this scene starts from the table and not
    // from a bench.
    const TableScene built = buildTableScene(scene);
    scene.add("Overlay").add<_Ball_PottedLog>();
    bench::addMatchCaption(scene, built.display,
                           "Play as in a match. The box at the top right counts the reds potted.");
}

}  // namespace

// The first string is the scene's name, the one that the R key's loadScene call asks for again.
void addDebugScenes(SceneList& list) {
    list.push_back({"DebugRays", buildDebugRays, {}, "Debug rays, marker spheres and lines"});
    list.push_back({"ConsoleTests", buildConsoleTests, {}, "Small trials that write to the log"});
    list.push_back(
        {"DebugOverlays", buildDebugOverlays, {}, "The table with a count of potted reds"});
}

}  // namespace snooker
