/*
 * Builds two benches for prototypes of aiming. In PotSearch, SearchBench asks the search for a pot
 * in every frame and moves the cue and two rings to the answer, while the user drags the cue ball.
 * In PointerAim, the pointer and the keys drive several aiming components, with an extra camera
 * that only serves to convert the pointer's position. The builders create the balls first and then
 * hand them to the components as references.
 */
#include "content/scenes/dev/prototype_scenes.hpp"

#include "content/art/table_layout.hpp"
#include "content/scenes/dev/bench_kit.hpp"
#include "devtests/aim_prototypes.hpp"
#include "devtests/debug_rays.hpp"
#include "devtests/opponent_prototypes.hpp"
#include "engine/render/camera.hpp"
#include "shared/balls.hpp"
#include "table/table_layers.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

using namespace bench;

/// Runs the search in every frame, and turns the cue and the rings to what it finds.
class SearchBench : public Component {
public:
    Ref<_AI_HardMode> search;
    Ref<_BallFunctionality> cueBall;
    Ref<Object> cue;
    Ref<Object> pocketRing;
    Ref<Object> nearestRing;
    bool wantsColour = false;
    std::string verdict;

private:
    void onFrame() override {
        nearestRing->setPosition(cueBall->FindNerestBall()->position());
        // This call must come before TargetBall and TargetPoint are read, as they are taken to
        // describe the search just made.
        const Vec3 way = wantsColour ? search->getColorBallAngle() : search->getAngleDirection();
        const Object* ball = search->TargetBall();
        // A target alone is not enough, since it may not belong to the direction returned. The
        // exact comparison holds only while the search forms its direction by this same
        // subtraction, from its own object to the ball.
        const bool isFound =
            ball != nullptr && way == ball->position() - search->object().position();
        // Switched before the early return, so a ring from an earlier pot does not stay on the
        // table. The cue keeps its last direction.
        pocketRing->setActive(isFound);
        verdict = wantsColour ? "no colour is on" : "no red is on";
        if (!isFound) return;

        cue->lookAt(ball->position());
        // Raised above the rail, which would otherwise hide part of the ring.
        pocketRing->setPosition(
            atHeight(search->TargetPoint()->position(), layout::kRailHeight + 1));
        verdict = fmt::format("{} into {}, {:.0f} away, at {:.0f}°", ball->name,
                              search->TargetPoint()->name, glm::length(search->getArrowDirection()),
                              search->maxPossibleAngle + 1);
    }
};

_AI_HardMode& addSearch(Scene& scene, Object& holder) {
    // Its cast runs along a ball's position, and all these lie toward +x and -z from the origin.
    auto& search = holder.addChild("Search", {-0.95F, 0, 0.35F}).add<_AI_HardMode>();
    // Pocket markers are added to the mask so that a cast can meet them as well as balls and
    // walls.
    search.lm = layers::kBallsAndWalls.with({layers::kPocketMarker});
    for (const Vec3 place : {spot(18, 8), spot(20, -8), spot(5, 7), spot(12, -10)}) {
        // The size is read before the ball is added, so the names run from Red 1 to Red 4.
        const std::string name = fmt::format("Red {}", search.redBalls.size() + 1);
        search.redBalls.emplace_back(addBall(scene, name, kFirstRed, place));
    }
    search.ColorBalls = {addBall(scene, "Pink", kPink, spot(14, 0)),
                         addBall(scene, "Black", kBlack, spot(23, 0))};
    return search;
}

/// Lowers the camera until the point that CamMovement takes lies at the height of a ball.
void addDragging(Scene& scene, Object& eye, Object& dragged) {
    constexpr float kDrop = 50 - 8.8F - kBallHeight;
    // With its local pose kept, the camera sinks by kDrop along with the rig. Keeping the world
    // pose would leave it where it was.
    eye.setParent(&scene.add("Camera rig", -kUp * kDrop), Object::Keep::LocalPose);
    eye.add<CamMovement>().Tp = dragged;
}

void buildPotSearch(Scene& scene) {
    const Bench bench = addDebugBench(
        scene,
        "Drag the cue ball to see the first pot and, ringed, the nearest ball. C switches "
        "to the colours, M logs a message.");
    // The white and the search both hang from this holder, so a drag moves them together and their
    // offset stays the same. The search is not a child of the white, because SearchBench turns the
    // white to aim the cue and would swing the search's origin round with it.
    Object& holder = scene.add("Cue ball holder", spot(-4, -2));
    Object& white = addBall(scene, "White", 0, holder.position());
    white.tag = tags::kCueBall;
    white.setParent(&holder);
    addDragging(scene, bench.eye, holder);

    auto& runner = holder.add<SearchBench>();
    runner.search = addSearch(scene, holder);
    runner.cueBall = white.add<_BallFunctionality>();
    runner.cue = white;
    runner.pocketRing = addMark(scene, "Pocket ring", kZero, 1.4F);
    runner.nearestRing = addMark(scene, "Nearest ring", kZero, 0.9F);
    addCue(white, 1);

    auto& line = white.add<_AI_Target_Fix>();
    line.FocusObj = line.FocusBall = white;
    line.lm = layers::kBallsAndWalls;
    bench.onKey("c", [&runner] { runner.wantsColour = !runner.wantsColour; });
    // The component is added once, when the capture is made, and not at each press of the key.
    bench.onKey("m", [&listener = holder.add<_aicontrol>()] { listener.GetAIMessage(); });
    bench.title(spot(-8, 12), "_AI_HardMode, _AI_Target_Fix, _BallFunctionality, CamMovement");
    bench.readout(spot(-8, 10.4F), [&runner] { return runner.verdict; });
}

/// The main camera, which shows nothing: it only turns the pointer's pixels into degrees. It looks
/// along +z, since from above the pointer's y would be lost.
void addPointerScale(Scene& scene) {
    Object& eye = scene.add("Pointer scale", {1920, 1080, -10});
    eye.tag = Camera::kMainTag;
    auto& camera = eye.add<Camera>();
    // Without perspective, equal steps of the pointer give equal steps in the world, wherever it
    // is on the screen.
    camera.orthographic = true;
    camera.orthographicSize = 1280;
    camera.depth = -1;
    camera.layers = {};
}

void addArcMovers(Scene& scene, const Bench& bench) {
    // The height of a ball's centre when the ball rests on top of the rail, so the blue does not
    // cut into it.
    constexpr float kOverTheRail = layout::kRailHeight + layout::kBallRadius;
    auto& wide = addBall(scene, "Yellow", kYellow, kZero).add<_Angle_Movement>();
    wide.YPos = kBallHeight;
    bench.title(spot(-5, -12.4F), "_Angle_Movement");

    auto& facing = addBall(scene, "Blue", kBlue, kZero).add<_textureFollow>();
    facing.Radius = 6.5F;
    facing.YPos = kOverTheRail;
    facing.MoveSpeedCir = 3;
    // The red stands at the origin, so the blue's arc has its centre in the middle of the table.
    facing.CenterPoint = addBall(scene, "Red", kFirstRed, {0, kBallHeight, 0});
    facing.object().add<_PossibalityCheck>();
    bench.title(spot(-16, 9.5F), "_textureFollow");
}

void buildPointerAim(Scene& scene) {
    const Bench bench = addDebugBench(
        scene,
        "The pointer's x turns the cue and its y the ray, which B locks. Left and right, or "
        "A and D, move yellow and blue on their arcs.");
    addPointerScale(scene);
    addArcMovers(scene, bench);

    // The cue hangs from the ball that carries _StickMovement, so it turns when that component
    // turns its object.
    addCue(addBall(scene, "White", 0, spot(-8, -1)).add<_StickMovement>().object(), 1);
    bench.title(spot(-8, -3), "_StickMovement");

    auto& spine = addMark(scene, "Spine", spot(12, 0), 0.6F).add<_SpineFollow>();
    spine.GhostBall = addGhost(scene, "GhostBall");
    spine.ball = addBall(scene, "Pink", kPink, kZero);
    // The pink slides along x = 9, which gives the spine a moving ball to keep level with.
    slide(*spine.ball, spot(9, -6), spot(9, 6), 6);
    bench.onKey("b", [&spine] { spine.isMoveBlock = !spine.isMoveBlock; });
    bench.title(spot(14, 9.5F), "_SpineFollow, level with the pink");
}

}  // namespace

void addPrototypeScenes(SceneList& list) {
    list.push_back({"PotSearch", buildPotSearch, {}, "A prototype of the search for a pot"});
    list.push_back({"PointerAim", buildPointerAim, {}, "Prototypes of aiming by pointer and keys"});
}

}  // namespace snooker
