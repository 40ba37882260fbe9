/*
 * Builds three development scenes for aiming aids and adds them to a scene list. The first two lay
 * three lanes on an empty table, with one aid to a lane: ghost-ball placers on cue balls that
 * drags turn, then curves through three points. The third builds the whole table scene and hangs a
 * close-up, a swerve controller and marker rings on its parts. Components are joined by handing
 * one object to another's field, so whatever is pointed at has to be created first.
 */
#include "content/scenes/dev/aim_scenes.hpp"

#include "content/art/guide_marks.hpp"
#include "content/art/table_layout.hpp"
#include "content/scenes/dev/bench_kit.hpp"
#include "content/scenes/table/display_kit.hpp"
#include "content/scenes/table/table_scene.hpp"
#include "content/widgets/basics.hpp"
#include "content/widgets/buttons.hpp"
#include "engine/render/camera.hpp"
#include "shared/balls.hpp"
#include "shared/keys.hpp"
#include "table/aiming_guide.hpp"
#include "table/camera_rigs.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/cue_stick.hpp"
#include "table/curve_lines.hpp"
#include "table/drag_turners.hpp"
#include "table/followers.hpp"
#include "table/ghost_placers.hpp"
#include "table/guide_lines.hpp"
#include "table/spin_camera.hpp"
#include "table/swerve_aids.hpp"
#include "table/table_layers.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

using namespace bench;
using namespace widgets;

constexpr Vec2 kButtonSize{124, 56};

/// A cue ball that drags turn, with a cue behind it and a red ahead.
template <class Turner>
Object& addShooter(Scene& scene, int lane) {
    // The lane indexes kLanes unchecked, so it must be 0, 1 or 2. The red stands 0.4 off the
    // lane's line: in lane 0 the white is at (-14, 8.5) and the red at (0, 8.9), so a ball sent
    // straight ahead does not meet it full.
    const float z = kLanes[lane];
    addBall(scene, fmt::format("Red {}", lane + 1), kFirstRed, spot(0, z + 0.4F));
    Object& white = addBall(scene, fmt::format("White {}", lane + 1), 0, spot(kLaneStart, z));
    white.add<Turner>().orbitScreenToWorldRatio = 0.5F;

    // As a child it turns with the ball, and its forward axis stays opposite to the ball's.
    Object& backward = white.addChild("Backward");
    backward.setLocalEuler({0, 180, 0});
    auto& follower = scene.add("Cue holder").add<_FollowCUE>();
    follower.ball = white;
    follower.toAim = backward;
    follower.aimPos = -kForward;
    // The cue becomes a child of the holder, so moving the holder carries it along.
    addCue(follower.object(), 0);
    return white;
}

/// Shows the way that the placer's target would leave, on a line with an arrow.
void addArrow(Scene& scene, _Get_Rotation& placer) {
    auto& line = scene.add("Arrow line").add<LineSettings>();
    line.LineMaterial = art::guideStroke(kMarker);
    // The placer's arrow object must exist by now, so targetGhostBall has to be set before
    // addArrow is called.
    line.ArrowCap = placer.targetGhostBall;
    line.DefaultFixedDistance = 8;
    line.PowerVal = 1;
    line.CastAngle = 90;
    // The limits hold world x and z. Going through spot() takes in where the table's centre lies,
    // which bare half sizes would miss.
    line.LowerClampVec = {spot(-layout::kHalfLength, 0).x, spot(0, -layout::kHalfWidth).z};
    line.UpperClampVec = {spot(layout::kHalfLength, 0).x, spot(0, layout::kHalfWidth).z};
    // The callback keeps references to both components, so the placer has to live as long as the
    // line. Without a target ball there is no direction to show, and the line is switched off.
    display::eachFrame(line.object(), [&line, &placer] {
        if (!placer._targetBall) return line.SetActive(false);
        const Vec3 from = atHeight(placer._targetBall->position(), kLineHeight);
        LineSettings::Ends ends{from, from + placer.newDirection};
        line.SetPoints(ends);
    });
}

void buildGhostBalls(Scene& scene) {
    addLanes(scene, {"_Get_Rotation and _GhostWhiteCircle, turned by Gestures",
                     "_GhostBallReflaction, turned by Gestures",
                     "BilliardGhost, turned by Gesture_FoldView"});
    sceneCaption(scene, "Three ways to place a ghost ball. Drag sideways to turn the cues.");

    Object& first = addShooter<Gestures>(scene, 0);
    auto& placer = first.add<_Get_Rotation>();
    placer.goTransform = placer.ball = first;
    placer.layerMask = layers::kBallsAndWalls;
    // addGhost parks the ball far below the table, so it stays out of sight until something moves
    // it.
    placer.ghostBall = addGhost(scene, "Ghost 1");
    placer.ghostBall->add<_GhostWhiteCircle>().Circle = addMark(scene, "Circle", kZero, 0.6F);
    // A line switches its arrow's own renderer off, so the head that is seen is a child.
    placer.targetGhostBall = addGhost(scene, "Arrow");
    art::addRing(placer.targetGhostBall->addChild("Head"), 0.4F, kMarker);
    addArrow(scene, placer);

    Object& second = addShooter<Gestures>(scene, 1);
    second.tag = tags::kBall;  // It is then the nearest ball, whose way the cast takes.
    auto& reflection = second.add<_GhostBallReflaction>();
    reflection.root = second;
    reflection.LM = layers::kBallsAndWalls;
    reflection.FinalTarget = addGhost(scene, "Ghost 2");
    art::addRing(reflection.FinalTarget->addChild("Ring"), 0.7F, kMarker);

    Object& third = addShooter<Gesture_FoldView>(scene, 2);
    auto& billiard = third.add<BilliardGhost>();
    billiard.ball = third;
    // Balls only, while the masks of the other two placers take in the walls as well.
    billiard.layerMask = layers::kBalls;
    billiard.ghostBall = addGhost(scene, "Ghost 3");
}

// Hangs the curve on a new cue ball at x = -14, with its far end on a red at x = 14 and its middle
// on an object of the caller's. The caller may replace a point afterwards, as addPoweredCurve
// does.
template <class Curve>
Curve& addCurve(Scene& scene, int lane, Object& middle) {
    Object& start =
        addBall(scene, fmt::format("White {}", lane + 1), 0, spot(kLaneStart, kLanes[lane]));
    auto& curve = start.add<Curve>();
    curve.point1 = start;
    curve.point2 = middle;
    curve.point3 =
        addBall(scene, fmt::format("Red {}", lane + 1), kFirstRed, spot(14, kLanes[lane]));
    curve.LineMaterial = art::guideStroke(colors::White);
    return curve;
}

Object& addPivot(Scene& scene, std::string name, int lane) {
    Object& pivot = scene.add(std::move(name), spot(0, kLanes[lane]));
    // Facing along the table puts the pivot's local x axis across it, so a child shifted sideways
    // leaves the straight line between the balls.
    pivot.setRotation(lookRotation(kRight));
    return pivot;
}

void addSwipedCurve(Scene& scene) {
    auto& holder = addPivot(scene, "Holder", 0).add<_LocalPosition>();
    holder.tempLeftBall = addGhost(scene, "Middle 1");
    // The middle ghost has to exist before the curve takes it, and the curve before the holder can
    // take its two ends.
    auto& curve = addCurve<SW_VisualLine>(scene, 0, *holder.tempLeftBall);
    holder.StartPoint = curve.point1;
    holder.EndPoint = curve.point3;
    // These two are static, so they hold for every _LocalPosition and not just for this holder.
    _LocalPosition::isCurveON = true;
    _LocalPosition::SwarveAmt = 1.5F;
}

void addShiftedCurve(Scene& scene, Object& buttons) {
    // Its shifts are ten and twenty times the swerve amount.
    Object& pivot = addPivot(scene, "Shifter", 1);
    // A parent's scale shrinks its child's local offsets: a shift of 10 becomes 0.5 on the table,
    // and one of 20 becomes 1.
    pivot.setLocalScale(0.05F);
    auto& shifter = pivot.addChild("Middle 2").add<Swervemanager>();
    // The ghost undoes the pivot's scale, 20 × 0.05 = 1, and so keeps its normal size.
    art::addGhostBall(shifter.object().addChild("Ghost"), kGhost).object().setLocalScale(20);
    addCurve<CurvLine>(scene, 1, shifter.object());

    // Both side buttons share this step and list it after the setter that picks their side.
    const Handler shift = HANDLER(shifter, IncreaseSwerve);
    button(buttons, {"Left", {HANDLER(shifter, setLeftSwerve), shift}}, at::size(0, 56));
    button(buttons, {"Right", {HANDLER(shifter, setRightSwerve), shift}}, at::size(0, 56));
    button(buttons, {"Centre", HANDLER(shifter, ResetPosition)}, at::size(0, 56));
}

void addPoweredCurve(Scene& scene, Object& canvas) {
    auto& curve = addCurve<CurvLineX>(scene, 2, addGhost(scene, "Middle 3"));
    // Keep this before the next line: point3 still holds the red from addCurve here, and is then
    // given to the hit mark.
    curve._Epoint = curve.point3;
    curve.point3 = addMark(scene, "Hit", kZero);
    curve._Spoint = curve.curvPoint = curve.object().addChild("Start");
    curve.lmStraight = layers::kBallsAndWalls;
    curve.setCurveDirection(1);

    Slider& power = slider(canvas, "PowerSlider", Direction::Up, at::right({48, 0}, {64, 360}));
    // Set before onChange is assigned, so the starting value does not reach the logger's handler.
    power.setValue(0.4F);
    curve.PowerSlider = power;
    // The handler outlives this function. What it captures by reference are themselves references
    // to components, so it does not hang on local variables.
    auto& logger = power.object().add<PowerSlider>();
    power.onChange =
        Handler{"OnSliderChange", logger, [&] { logger.OnSliderChange(power.value()); }};
}

void buildSwerveLines(Scene& scene) {
    // The titles go to lanes 0, 1 and 2 in this order, which must match the lane numbers written
    // into the three helpers below.
    Object& canvas = addLanes(scene, {"SW_VisualLine through _LocalPosition",
                                      "CurvLine through Swervemanager", "CurvLineX"});
    sceneCaption(scene,
                 "Swipe up or down to bend the first line. The buttons, or L, R and K, shift the "
                 "second by as much. The slider bends the third.");
    addSwipedCurve(scene);
    // Three buttons of 56 take 168 of the column's 200, which leaves 32 for the gaps.
    addShiftedCurve(scene, column(canvas, "Buttons", at::left({24, 0}, {kButtonSize.x, 200})));
    addPoweredCurve(scene, canvas);
}

/// The table's close-up, with a contact marker that is always in sight.
SpinCamera& addCloseUp(Scene& scene, const TableScene& built) {
    // The table must have been built with a spin camera, as the pointer is followed unchecked.
    SpinCamera& closeUp = *built.table.spinCamera;
    closeUp.CueHelp = addGhost(scene, "Contact marker", kMarker);
    closeUp.CueHelp->setLocalScale(0.15F);
    auto& marker = closeUp.CueHelp->add<FollowWhiteBall>();
    // Taken from the close-up, whose WhiteBall must therefore be set already.
    marker.ball = closeUp.WhiteBall;
    marker.toAim = built.table.cuePivot->object();
    marker.guiCueHelp = built.display.spinDot;
    return closeUp;
}

SWController& addBender(Scene& scene, const TableScene& built) {
    // Both swerve components sit on this child of the cue ball's cuehelp, so they turn with it.
    Object& aim = built.table.cueBall->cuehelp->addChild("Bender");
    auto& bender = aim.add<SWController>();
    bender.CenterPoint = addMark(scene, "Swerve middle", kZero);
    bender.CenterCurvePoint = aim.addChild("Swerve turn");
    bender.PowerSlider = built.display.powerSlider;
    bender.lm = layers::kWalls;
    bender.lmTarget = layers::kBalls;

    // The collider only gives the cast its radius.
    aim.add<SphereCollider>(2 * layout::kBallRadius).setEnabled(false);
    auto& target = aim.add<SWTargetBallController>();
    target.ghostball = addGhost(scene, "Swerve target", kMarker.withAlpha(0.7F));
    target.lm = layers::kBallsAndWalls;
    return bender;
}

void addFollowers(Scene& scene, const TableParts& parts) {
    const auto addHalo = [&scene](std::string name, float radius) -> Object& {
        Object& halo = scene.add(std::move(name));
        // On a halo at kBallHeight, this offset brings the ring to kLineHeight.
        art::addRing(halo.addChild("Ring", kUp * (kLineHeight - kBallHeight)), radius, kMarker);
        return halo;
    };
    addHalo("Ghost halo", 0.9F).add<FollowGhostBall>().ghostball = parts.guide->ghostBall;
    addHalo("Cue ball halo", 1.1F).add<D_Placement_Collider>().positionFollow =
        parts.cueBall->object();
    // Relies on the list of balls not being empty and on the black being its last entry.
    addHalo("Black halo", 0.9F).add<PointLock>().FollowPoint = parts.balls.back();
    // This goes into the store and not into the scene, and nothing here puts the former value
    // back.
    store().set(keys::Swerve, 1);
}

void buildTableExtras(Scene& scene) {
    const TableScene built = buildTableScene(scene);
    SpinCamera& closeUp = addCloseUp(scene, built);
    SWController& bender = addBender(scene, built);
    addFollowers(scene, built.table);

    Object& canvas = addCanvas(scene, "Extras").object();
    // Four buttons of 124 take 496 of the row's 600, leaving 104 for the gaps.
    Object& buttons = row(canvas, "Buttons", at::bottom({0, 124}, {600, kButtonSize.y}));
    const auto side = [&bender](SPIN spin) {
        return HANDLER(bender, setCurveDirection, static_cast<int>(spin));
    };
    for (Action action : std::vector<Action>{{"Close-up", HANDLER(closeUp, ToggleCam)},
                                             {"Left", side(SPIN::leftspin)},
                                             {"Straight", side(SPIN::nospin)},
                                             {"Right", side(SPIN::rightspin)}}) {
        button(buttons, std::move(action), at::size(kButtonSize.x, kButtonSize.y));
    }
    bench::addMatchCaption(
        scene, built.display,
        "Gold: SWController's middle and SWTargetBallController's ghost, and rings that follow the "
        "ghost ball, the cue ball and the black. Close-up is the SpinCamera.");
}

}  // namespace

// Appends to the list and stores the build functions without running them.
void addAimScenes(SceneList& list) {
    list.push_back({"GhostBalls", buildGhostBalls, {}, "Ghost-ball placers and drag turners"});
    list.push_back({"SwerveLines", buildSwerveLines, {}, "Curve lines and what bends them"});
    list.push_back({"TableExtras",
                    buildTableExtras,
                    {},
                    "The table with the spin close-up and its followers"});
}

}  // namespace snooker
