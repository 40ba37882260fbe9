/*
 * Builds a table scene and returns handles to its pieces. TableParts is filled step by step, and
 * later steps such as the cameras read handles that earlier ones have left there, so the calls
 * cannot be reordered freely. The display is built from the finished table, and its slider, panels
 * and buttons are then wired back into the cue ball and the guide, which exist before them. The
 * scene list registers this one builder under two names.
 */
#include "content/scenes/table/table_scene.hpp"

#include "content/art/ball_skins.hpp"
#include "content/art/cloths.hpp"
#include "content/art/club_room.hpp"
#include "content/art/cue_wraps.hpp"
#include "content/art/table_model.hpp"
#include "content/scenes/table/display.hpp"
#include "content/scenes/table/table_kit.hpp"
#include "engine/platform/assets.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "frontend/menu_camera.hpp"
#include "frontend/shop/cosmetics.hpp"
#include "modes/legend_layout.hpp"
#include "rules/foul_judge.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "shared/scenes.hpp"
#include "table/aiming_guide.hpp"
#include "table/cue_ball.hpp"
#include "table/cue_stick.hpp"
#include "table/event_bus.hpp"
#include "table/guide_lines.hpp"
#include "table/spin_control.hpp"
#include "table/swerve.hpp"

namespace snooker {
namespace {

Object& addManager(Scene& scene) {
    Object& manager = scene.add("Manager");
    manager.add<ListenerManager>();
    manager.add<GameDefination>();
    manager.add<FoulManager>();
    manager.add<GUIManager>();
    return manager;
}

// The cue takes two texture lists in separate fields. The ball's skins go into a field that is
// called CueText too, so the component, not the field's name, tells which object a list dresses.
void addCosmetics(const TableParts& parts) {
    auto& cue = parts.cueStick->object().add<CueTexture>();
    cue.CueText = art::texturesOf(art::flagCues());
    cue.FunCueText = art::texturesOf(art::funCues());
    parts.cueBall->object().add<CueBallTexture>().CueText = art::texturesOf(art::ballSkins());
}

// Object ball n keeps its place at n - 1, and the cue ball follows them as the last entry. The
// callback holds its own handle to the match flow, so it asks for the state at each call and does
// not lean on `parts`, a local of the builder.
void addLegendLayout(Scene& scene, const TableParts& parts) {
    auto& layout = scene.add("LevelManager").add<LevelManager>();
    layout.GameAsset = readAsset(kLegendLayoutAsset);
    layout.Balls = parts.balls;
    layout.Balls.emplace_back(parts.cueBall->object());
    layout.hasGameStarted = [flow = parts.cueBall->gameDef] { return flow->IsGameStarted(); };
}

// Needs the guide and the display: it writes through rayCastLoop and spinClass, which must be set
// by now. One power slider goes to three places, so they all read the same strength.
void connect(const TableParts& parts, const DisplayParts& display) {
    CueBall& cueBall = *parts.cueBall;
    cueBall.GameStartTrigger = display.opener;
    cueBall.PWSlider = display.powerSlider;
    cueBall.LeftPan = display.leftPanel;
    cueBall.RightPan = display.rightPanel;
    cueBall.ShootPan = display.shootPanel;
    cueBall.PauseBtn = display.pauseButton;
    cueBall.BottomPanel = display.bottomPanel;
    cueBall.ballRepositionButton = display.placeButton;
    cueBall.StartMessage = display.inHandMessage;
    cueBall.SpinIcon = display.spinFace;
    cueBall.SpinSprite = display.spinDot->get<SpinDirEventReceiver>();
    cueBall.AimButton = display.aimAssistButton;
    cueBall.AimAssistText = display.aimAssistCount;
    cueBall.rayCastLoop->PowerSlider = display.powerSlider;
    parts.guide->spinClass->PowerSlider = display.powerSlider;
}

}  // namespace

Object& table::addMarked(Object& parent, std::string name, Vec3 position, std::string_view tag,
                         int layer) {
    Object& object = parent.addChild(std::move(name), position);
    object.tag = tag;
    object.layer = layer;
    return object;
}

TableScene buildTableScene(Scene& scene) {
    TableParts parts;
    art::addRoom(scene);
    parts.cloth = art::addTable(scene);
    parts.clothTextures = art::clothTextures();

    // Components run in this order: the guide sees the cue as this frame has turned it.
    parts.manager = addManager(scene);
    // The bed is built first, because its result, the pot markers, is an argument of addBalls.
    table::addBalls(scene, parts, table::addBed(scene, parts));
    table::addCue(scene, parts);
    table::addSwerve(scene, parts);
    table::addGuide(scene, parts);
    table::addCameras(scene, parts);

    const DisplayParts display = buildDisplay(scene, parts);
    // The rest mark and the spin control wait until here because they need the display's slider
    // and spin face.
    table::addRestMark(parts, *display.powerSlider);
    table::addSpinControl(parts, display);
    connect(parts, display);
    addCosmetics(parts);
    addLegendLayout(scene, parts);
    parts.cueBall->MenuCam = scene.add("MenuCamera").add<MenuCamera>().object();
    return {parts, display};
}

void addTableScenes(SceneList& list) {
    list.push_back({scenes::GamePlay, buildTableScene, scenes::index::GamePlay});
    list.push_back({scenes::PracticeMode, buildTableScene});
}

}  // namespace snooker
