// The four views: overhead, behind the cue, behind the aimed pocket, and round the table.
#include "content/art/table_layout.hpp"
#include "content/scenes/table/table_kit.hpp"
#include "engine/render/camera.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "table/camera_controller.hpp"
#include "table/camera_rigs.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/cue_stick.hpp"
#include "table/spin_camera.hpp"

namespace snooker::table {
namespace {

using namespace layout;

/// Where two are on, the higher one is seen.
enum Depth { kFoldDepth, kTopDepth, kFollowDepth, kCloseUpDepth };

/// Off centre, to leave room for the scoreboard and the power control; 16 pixels to a unit.
constexpr Vec3 kOverheadTarget = onBed(0.75F, 2);
constexpr Vec3 kOverheadOffset{0, 61.8F, -0.05F};  ///< The slight lean puts +z at the top.
constexpr float kOverheadNearPlane = 32;

// From the cue's pivot, whose +z is toward the butt.
constexpr Vec3 kBehindCue{0, 10.4F, 19};
constexpr Vec3 kAheadOfCue{0, 0, -8};

/// Along a pocket's outward direction and upward.
struct PocketView {
    Vec2 eye;
    float lookInward;
};
constexpr PocketView kCornerView{{17, 17}, 14};
constexpr PocketView kMiddleView{{15, 21}, 8.5F};
constexpr float kFollowRadius = 5;
constexpr float kFollowDamping = 0.8F;

/// Far enough out that every station of the walk shows the whole table, pockets and all.
constexpr Vec3 kEyeOrbit{64, 28, 52};
constexpr Vec3 kEyeLookOrbit{8, 0, 2};
constexpr int kEyeStations = 12;
constexpr float kEyeStart = 0.58F;
constexpr float kEyeSpeed = 0.5F;

Camera& addCamera(Object& parent, std::string name, Depth depth) {
    auto& camera = parent.addChild(std::move(name)).add<Camera>();
    camera.fieldOfView = 40;
    camera.leastAspect = 16.0F / 9;
    camera.depth = depth;
    camera.layers = LayerMask::all().without({kOverheadLayer});
    // The room stands round every view of the table.
    camera.clearsBackground = false;
    camera.setEnabled(depth == kTopDepth);
    return camera;
}

void pose(Object& object, Vec3 eye, Vec3 target) {
    object.setPosition(eye);
    object.lookAt(target);
}

void addEyeView(Object& root, Object& camera) {
    auto& eye = camera.add<CameraAnimation>();
    for (int station = 0; station <= kEyeStations; ++station) {
        const float angle = 2 * kPi * static_cast<float>(station % kEyeStations) / kEyeStations;
        const Vec3 way{std::cos(angle), 0, std::sin(angle)};
        eye.movePath.emplace_back(root.addChild("Eye", kCenter + (way + kUp) * kEyeOrbit));
        eye.lookPath.emplace_back(root.addChild("Look", kCenter + way * kEyeLookOrbit));
    }
    eye.lookTarget = root.addChild("LookTarget");
    eye.percentage = kEyeStart;
    eye.speed = kEyeSpeed;
    eye.setEnabled(false);
}

Camera& addFoldView(Object& root, const TableParts& parts) {
    Camera& camera = addCamera(root, "Main Camera", kFoldDepth);
    camera.object().tag = Camera::kMainTag;
    camera.layers = LayerMask::all();

    Object& pivot = parts.cuePivot->object();
    auto& rig = camera.object().add<_CamPosition>();
    rig.CamPosition = pivot.addChild("CamPoint", kBehindCue);
    rig.CamPosition->add<_CamPointMax>();
    rig.AimPosition = pivot.addChild("CamAim", kAheadOfCue);
    rig.GUImgr = parts.cueBall->GM;
    parts.cueBall->object().add<_ShootTargetFollow>().CamPos = rig;
    addEyeView(root, camera.object());
    return camera;
}

void addFollowView(Object& root, CameraController& controller) {
    controller.FollowCamera = addCamera(root, "FollowCamera", kFollowDepth);
    auto& follower = controller.FollowCamera->object().add<_Follow_T_Ball>();
    follower.TopViewTarget = root.addChild("TopViewTarget", kOverheadTarget);
    follower.damping = kFollowDamping;

    controller.CamPositions.emplace_back(controller.TopView->object());
    for (const PocketHole& hole : kPockets) {
        const auto& [eye, lookInward] = hole.outward.x == 0 ? kMiddleView : kCornerView;
        // A corner looks along the table's diagonal, which is flatter than the pocket's own axis.
        const Vec3 outward = normalized(hole.center - kCenter);
        Object& position = root.addChild("PocketView");
        pose(position, hole.center + outward * eye.x + kUp * eye.y,
             hole.center - outward * lookInward);
        controller.CamPositions.emplace_back(position);

        Object& volume = addMarked(root, "TargetFix", hole.center, {}, kIgnoreCastsLayer);
        addTrigger<SphereCollider>(volume, kFollowRadius);
        volume.add<_TargetFix>().FollowBall = follower;
    }
}

/// Off at first. The cue sways through the very place where it stands, so it does not see the cue.
void addCloseUp(Object& root, TableParts& parts) {
    constexpr int kStickLayer = 21;
    constexpr Vec3 kBehindBall{0, 0.1F, -2.6F};  ///< Along its own axes.
    Camera& camera = addCamera(root, "SpinCamera", kCloseUpDepth);
    camera.fieldOfView = 35;
    camera.leastAspect = 0;
    parts.cueStick->object().layer = kStickLayer;
    camera.layers = LayerMask::all().without({kStickLayer, kOverheadLayer});
    camera.setEnabled(false);
    auto& closeUp = camera.object().add<SpinCamera>();
    closeUp.Adjustment = kBehindBall;
    closeUp.WhiteBall = parts.cueBall->object();
    parts.spinCamera = closeUp;
}

}  // namespace

void addCameras(Scene& scene, TableParts& parts) {
    Object& root = scene.add("Cameras");
    Camera& top = addCamera(root, "TopCamera", kTopDepth);
    pose(top.object(), kOverheadTarget + kOverheadOffset, kOverheadTarget);
    top.nearPlane = kOverheadNearPlane;

    auto& controller = root.add<CameraController>();
    controller.CueControl = parts.cuePivot;
    controller.gameDef = parts.cueBall->gameDef.get();
    controller.TopView = top;
    controller.FoldView = parts.mainCamera = addFoldView(root, parts);
    addFollowView(root, controller);
    addCloseUp(root, parts);
    parts.topCamera = parts.cueBall->camtop = parts.cuePivot->Cam2d = top;
}

}  // namespace snooker::table
