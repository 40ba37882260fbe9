// What a shot is aimed with: the cue, the guide, the swerve preview and the spin control.
#include "content/art/cue_model.hpp"
#include "content/art/guide_marks.hpp"
#include "content/art/table_layout.hpp"
#include "content/scenes/table/display_kit.hpp"
#include "content/scenes/table/table_kit.hpp"
#include "engine/ui/slider.hpp"
#include "opponent/computer_player.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "table/aiming_guide.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/cue_stick.hpp"
#include "table/event_bus.hpp"
#include "table/followers.hpp"
#include "table/guide_lines.hpp"
#include "table/shot_power.hpp"
#include "table/spin_camera.hpp"
#include "table/spin_control.hpp"
#include "table/swerve.hpp"
#include "table/swipe_detector.hpp"
#include "table/table_layers.hpp"
#include "table/tags.hpp"

namespace snooker::table {
namespace {

using namespace layout;

/// Chosen by play, for the damping of the cue's rules sets the rest: a drag of under 150 pixels
/// turns the cue 0.022 degrees a pixel at any speed, a slow one of 300 pixels about 14 degrees in
/// all, and a flick of 512 pixels, two fifths of the screen, in 0.2 s a half turn.
constexpr float kAimGain = 0.2F;
/// From the cue's pivot up to the centre of the ball.
constexpr Vec3 kToBallCenter{0, kBallCenterHeight - _CueControl::kHeight, 0};
constexpr Vec3 kToTip{0, 0.06F, 0.6F};
constexpr float kCueTilt = 6;  ///< Degrees, so that the butt clears the rail.

/// The guide puts the ghost a little inside its target; it is drawn where the ball will be.
constexpr Vec3 kGhostOffset{0, 0, 0.2F};
constexpr Vec3 kDownToCloth{0, kLineHeight - kBallCenterHeight, 0};
constexpr float kRingRadius = 0.47F;
constexpr float kSpinCurveBend = 0.14F;
constexpr Color kMarkColor = Color::hex(0xFFE08A);
/// The guide looks on from this far behind the end of a swerve: outside the ball that the path has
/// met, and near enough for its short cast to find it.
constexpr float kSwerveRootSetBack = 0.8F;

/// While its object is active, the guide looks on from the end of the swerve path.
class SwerveGuideSwitch : public Component {
    void onEnable() override { RayCastReflection::Instance->SwitchSwerveSpin(2); }
    void onDisable() override {
        if (*RayCastReflection::Instance) RayCastReflection::Instance->SwitchSwerveSpin(1);
    }
};

LineSettings& addStraightLine(Object& parent, std::string name, Material material) {
    constexpr Vec2 kCentre{kCenter.x, kCenter.z};
    constexpr Vec2 kHalfCloth{kHalfLength + kCushionDepth, kHalfWidth + kCushionDepth};
    auto& line = parent.addChild(std::move(name)).add<LineSettings>();
    line.LineMaterial = std::move(material);
    line.LowerClampVec = kCentre - kHalfCloth;
    line.UpperClampVec = kCentre + kHalfCloth;
    return line;
}

void addGhosts(Object& root, RayCastReflection& guide) {
    guide.ghostBall = root.addChild("GhostBall");
    guide.ghostBall->setActive(false);
    art::addGhostBall(*guide.ghostBall, colors::White.withAlpha(0.3F), kGhostOffset);
    Object& circle = guide.ghostBall->addChild("GhostCircle", kGhostOffset + kDownToCloth);
    guide.GhostCircle = art::addRing(circle, kRingRadius, colors::White);

    Object& target = root.addChild("TargetGhostBall");
    guide.targetGhostBall = art::addGhostBall(target, colors::White);
    guide.tutGhostBall = target.addChild("TargetGhostRing");
    art::addRing(*guide.tutGhostBall, 1.4F * kRingRadius, kMarkColor);
    const int colours[] = {kYellow, kGreen, kBrown, kBlue, kPink, kBlack, kFirstRed};
    std::ranges::transform(colours, guide.targetGhostBallMaterial.begin(), [](int ball) {
        return art::ghostMaterial(art::guideColor(ball).withAlpha(0.7F));
    });

    guide.CueGhostBall = root.addChild("CueGhostBall", kCenter);
    guide.point2Ball = root.addChild("ReboundEnd");
    guide.SwerveRayPoint = root.addChild("LineEnd");
}

void addLines(Object& root, RayCastReflection& guide) {
    // Neither has an arrow: the cue ball is steered at the rebound line's end, and only a far end
    // gives it the line's direction.
    guide._cueBallLineSettings =
        addStraightLine(root, "CueBallLine", art::guideStroke(colors::White.withAlpha(0.9F)));
    guide._ghostBallLineSettings =
        addStraightLine(root, "ReboundLine", art::guideStroke(colors::White.withAlpha(0.6F), 0));

    auto& target = root.addChild("TargetLine").add<_TargetPrediction>();
    target.ghostCircle = guide.GhostCircle->object();
    const int colours[] = {kBlack, kBlue, kBrown, kGreen, kPink, kFirstRed, kYellow};
    std::ranges::transform(colours, target.AvailiableLineMats.begin(),
                           [](int ball) { return art::guideStroke(art::guideColor(ball)); });
    guide.targetPrediction = target;

    auto& curve = root.addChild("SpinCurve").add<SpinSupport>();
    curve.point1 = guide.GhostCircle->object();
    curve.point2 = root.addChild("SpinCurveMiddle");
    curve.point3 = root.addChild("SpinCurveEnd");
    curve.cueStick = guide.cueStick;
    curve.lm = layers::kWalls;
    curve.LineMaterial = art::guideStroke(colors::White.withAlpha(0.75F), 0.4F);
    guide.spinClass = curve;
    guide.angleDeviation = kSpinCurveBend;
}

/// The zones lie behind the ball's face in the display's own space, far from the table.
void addSpinZones(Object& face) {
    constexpr float kDeadZone = 40;
    constexpr float kQuarter = 2 * kSpinTravel;
    addTrigger<BoxCollider>(
        addMarked(face, "Zone", -kForward, tags::kCenterSpin, kIgnoreCastsLayer),
        Vec3(kDeadZone, kDeadZone, 1));
    const std::pair<std::string_view, Vec3> zones[] = {{tags::kLeftSpin, -kRight},
                                                       {tags::kRightSpin, kRight},
                                                       {tags::kTopSpin, kUp},
                                                       {tags::kBottomSpin, -kUp}};
    for (const auto& [tag, side] : zones) {
        // Four squares that stand on a corner and meet in the middle.
        const Vec3 center = side * (kQuarter / std::sqrt(2.0F)) - kForward * 3.0F;
        Object& zone = addMarked(face, "Zone", center, tag, kIgnoreCastsLayer);
        zone.setLocalEuler({0, 0, 45});
        addTrigger<BoxCollider>(zone, Vec3(kQuarter, kQuarter, 1));
    }
}

}  // namespace

void addCue(Scene& scene, TableParts& parts) {
    CueBall& cueBall = *parts.cueBall;
    Object& pivot = scene.add(std::string(names::kCuePivot));
    pivot.setRotation(lookRotation(-kRight));
    pivot.add<_CueControl>().FollowTarget = cueBall.object();
    Object& help = pivot.addChild("cuehelp", kToBallCenter);
    help.setLocalEuler({0, 180, 0});

    Object& stick = pivot.addChild("CueStick", kToBallCenter + kToTip);
    stick.setLocalEuler({0, -90, kCueTilt});
    art::dressCue(stick).setEnabled(false);
    auto& cue = stick.add<Cue>();
    cue.GameDef = cueBall.gameDef.get();
    cue.ListenerMgr = parts.manager->get<ListenerManager>();
    cue.cueHelp = help;
    cue.helpPos = help.localPosition();
    cue.helpRot = help.localEuler();

    auto& gestures = pivot.add<Gestures_Cue>();
    gestures.CueStick = cue;
    gestures.GUIMgr = cueBall.GM;
    gestures.orbitScreenToWorldRatio = kAimGain;

    parts.swipes = pivot.add<InputHandler>();
    parts.cueStick = cue;
    parts.cuePivot = gestures;
    cueBall.CueControl = gestures;
    parts.computer->cueStickObject = gestures;
    parts.computer->cuehelp = cueBall.cuehelp = help;
    parts.computer->cueStick = pivot;
}

void addSwerve(Scene& scene, TableParts& parts) {
    CueBall& cueBall = *parts.cueBall;
    Object& root = scene.add("Swerve");
    Object& ghost = root.addChild("SwerveGhostBall");
    ghost.add<SwerveGuideSwitch>();
    ghost.addChild("SwerveRoot", -kForward * kSwerveRootSetBack);
    parts.swerveBall = ghost.addChild("SwerveEnd", kDownToCloth);
    art::addRing(*parts.swerveBall, kRingRadius / 3, kMarkColor);

    auto& preview = cueBall.cuehelp->addChild("SwervePreview").add<RayCastLoop>();
    auto& mover = cueBall.object().add<_SpinClass>();
    preview.cball = mover.cueBallClass = cueBall;
    preview.GhostBall = preview.CueGhostBall = mover.ghostBall = ghost;
    preview.spinClass = cueBall.spinclass = mover;
    mover.rcloop = cueBall.rayCastLoop = preview;
    preview.cueStick = cueBall.cuehelp;
    // The ball is carried along this path, so the march sees the real cushions, and is a hair
    // narrower than a ball so as to find one that it already touches.
    preview.lm = layers::kBalls.with({layers::kCushion, layers::kPocketNumber});
    preview.currentBallRadius = kBallRadius - 0.005F;
    preview.LineMaterial = art::guideStroke(kMarkColor);

    cueBall.SWERVEOBJECTS = {preview.object(), ghost};
    for (const Ref<Object>& object : cueBall.SWERVEOBJECTS) object->setActive(false);
    for (Ref<Object>& point : cueBall.SWERVPOINTS) point = root.addChild("SwervePoint");
}

void addGuide(Scene& scene, TableParts& parts) {
    CueBall& cueBall = *parts.cueBall;
    Object& root = scene.add(std::string(names::kGuide));
    auto& guide = root.add<RayCastReflection>();
    guide.ballObj = cueBall;
    guide.CueControl = parts.cuePivot;
    guide.cueStick = parts.cuePivot->object();
    guide.WhiteBall = cueBall.object();
    guide.noSwervePoint = cueBall.cuehelp;
    guide.rayCastLoop = cueBall.rayCastLoop;
    guide.SwerveGhostBall = cueBall.rayCastLoop->GhostBall;
    guide.SwerveRoot = guide.swerveRootPoint = guide.SwerveGhostBall->findChild("SwerveRoot");

    guide.layerMask = guide.tmpLm = layers::kBallsAndWalls.with({layers::kPocketNumber});
    // Balls are sent at the points that these casts find, and only a wall's lies on their line.
    guide.targetBallLayerMask = guide.cueGhostLayerMask = layers::kWalls;
    addGhosts(root, guide);
    addLines(root, guide);

    parts.guide = cueBall.isNoTargetObj = guide;
    cueBall.GhostBall = guide.ghostBall;
    cueBall.CueGhostBall = guide.CueGhostBall;
    cueBall.GhostCircle = guide.GhostCircle;
    cueBall.CueStraightLine = guide._cueBallLineSettings;
}

void addRestMark(const TableParts& parts, const Slider& power) {
    const RayCastReflection& guide = *parts.guide;
    const CueBall& cueBall = *parts.cueBall;
    Object& mark = guide.object().addChild("RestMark");
    Visual& ring = art::addRing(mark, kRingRadius, kMarkColor);
    display::eachFrame(mark, [&] {
        mark.setPosition(guide.softTargetPoint);
        ring.setEnabled(guide.targetPrediction->isShown() &&
                        cueBall.lastUsedSpin == GuideSpin::None &&
                        isSoftGlide(guide.ExtendedPower, power.value()));
    });
}

void addSpinControl(const TableParts& parts, const DisplayParts& display) {
    Object& face = *display.spinFace;
    auto& control = face.add<SpinIconScript>();
    control.SpinIcon = display.spinDot;
    control.Left = face.addChild("Left", -kRight * kSpinTravel);
    control.Right = face.addChild("Right", kRight * kSpinTravel);
    control.Top = face.addChild("Top", kUp * kSpinTravel);
    control.Bottom = face.addChild("Bottom", -kUp * kSpinTravel);
    control.spinPoint = display.spinDot->addChild("SpinPoint");
    control.cueball = parts.cueBall;
    control.guiMan = parts.cueBall->GM;
    addSpinZones(face);

    // Under the face, so that it shows on the ball only while the panel is open.
    Object& mark = face.addChild("ContactMark");
    mark.setLocalScale(0.2F);
    art::addGhostBall(mark, Color::hex(0x3A8BFF));
    auto& follower = mark.add<FollowWhiteBall>();
    follower.ball = parts.cueBall->object();
    follower.toAim = parts.cuePivot->object();
    follower.guiCueHelp = display.spinDot;
    follower.multi = 0.28F / kSpinTravel;
    parts.spinCamera->CueHelp = mark;
}

}  // namespace snooker::table
