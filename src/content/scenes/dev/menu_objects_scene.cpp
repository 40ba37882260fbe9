/*
 * Builds one development scene from a room, a table, two cameras, three balls that act as buttons,
 * a showcase of rolling balls and a flat overlay. The list entry carries buildMenuObjects, which
 * makes the cameras first because each button ball is given the menu camera's object. The showcase
 * creates its balls and shadows as pairs and hands them to one SwitchCamera. The helpers only
 * create objects and wire components together; whatever moves later is moved by those components.
 */
#include "content/scenes/dev/menu_objects_scene.hpp"

#include "content/art/ball_model.hpp"
#include "content/art/club_room.hpp"
#include "content/art/cue_model.hpp"
#include "content/art/table_layout.hpp"
#include "content/art/table_model.hpp"
#include "content/scenes/menus/daily_panels.hpp"
#include "content/widgets/page.hpp"
#include "effects/animators.hpp"
#include "engine/physics/collider.hpp"
#include "frontend/daily_bonus.hpp"
#include "frontend/menu_camera.hpp"
#include "frontend/menu_props.hpp"
#include "shared/balls.hpp"

namespace snooker {
namespace {

using namespace layout;
using namespace widgets;

// The spot is where the ball touches the surface, so the centre goes one radius above it. The
// scale is the wanted radius over the model's, so anything attached to the ball is measured in the
// model's units.
Object& addBall(Scene& scene, std::string name, int number, Vec3 spot, float radius) {
    Object& ball = scene.add(std::move(name), spot + kUp * radius);
    ball.setLocalScale(radius / art::kBallModelRadius);
    art::dressBall(ball, number);
    return ball;
}

Object& addCamera(Scene& scene, std::string name, Vec3 position, int depth) {
    Object& eye = scene.add(std::move(name), position);
    eye.lookAt(kCenter);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 40;
    camera.leastAspect = 16.0F / 9;
    camera.depth = depth;
    // Objects on the overhead layer stay out of both cameras.
    camera.layers = LayerMask::all().without({kOverheadLayer});
    return eye;
}

/// The far camera shows once the menu's own is switched off.
Object& addCameras(Scene& scene) {
    addCamera(scene, "Far camera", onBed(-48, -20) + kUp * 18.0F, 0);
    Object& eye = addCamera(scene, "MenuCamera", onBed(0, -30) + kUp * 20.0F, 1);
    // The clip starts at rest, reaches its offset at time 2 and, as the last key names no move or
    // turn, is back at rest at 4.
    eye.add<Animator>().add(
        MenuCamera::kCreditsClip,
        {{{}, {.time = 2, .move = {0, 2, -6}, .turn = {-8, 0, 0}}, {.time = 4}}});
    eye.add<MenuCamera>().FadeOutText = scene.add("Fade").add<FadeOutTexture>().object();
    return eye;
}

// T must have a MenuCamera field that takes an object.
template <class T>
void addButton(Scene& scene, Object& camera, std::string name, int number, float x) {
    Object& ball = addBall(scene, std::move(name), number, onBed(x, -7), 1.5F);
    // The ball's scale also shrinks or grows the collider, so it takes the model's radius and ends
    // up at 1.5 like the ball.
    ball.add<SphereCollider>(art::kBallModelRadius);
    ball.add<T>().MenuCamera = camera;
}

struct Exhibit {
    Object& ball;
    Object& shadows;
};

/// A ball that rolls to and fro, and a shadow that follows a point under it.
Exhibit addExhibit(Scene& scene, std::string name, int number, Vec3 way) {
    const Vec3 middle = onBed(0, 4);
    Object& ball = addBall(scene, name, number, middle, kBallRadius);
    auto& slide = ball.add<PingPong>();
    // The way is half of the travel: {4, 0, 0} rolls the ball from 4 on one side of the middle to
    // 4 on the other.
    slide.posMin = ball.position() - way;
    slide.posMax = ball.position() + way;
    slide.lerpTime = 1.5F;

    Object& shadows = scene.add(name + " shadows");
    // The foot is one model radius under the centre, which the scale turns into the ball's own
    // radius. The shadow hangs from a separate object, so it can be hidden apart from the ball.
    instantiate(art::ballShadow(), shadows).add<MoveCamPoint>().FollowPoint =
        ball.addChild("Foot", -kUp * art::kBallModelRadius);
    return {ball, shadows};
}

void addShowcase(Scene& scene) {
    auto& showcase = scene.add("Showcase").add<SwitchCamera>();
    const Exhibit main = addExhibit(scene, "Main ball", kFirstRed, {4, 0, 0});
    showcase.MainBallObj = main.ball;
    showcase.ParentShadow = main.shadows;
    int index = 0;
    for (Ref<Object>* shadows : {&showcase.ParentShadowSwerve1, &showcase.ParentShadowSwerve2,
                                 &showcase.ParentShadowSpin}) {
        // Index 0 gives "Demonstration 1" in blue with a z way of -3, index 1 the next ball with
        // 0, and index 2 the one after with 3. The index must not rise before the ball is stored
        // below.
        const Exhibit other = addExhibit(scene, fmt::format("Demonstration {}", index + 1),
                                         kBlue + index, {3, 0, 3 * (index - 1)});
        showcase.Swerve.at(index++) = hidden(other.ball);
        *shadows = hidden(other.shadows);
    }

    // The follower stands 20 behind the ball, so the cue reaches back from it.
    Object& follower = scene.add("Follower");
    follower.add<FollowObject>().followObject = main.ball;
    Object& cue = follower.addChild("Cue", {-18.5F, 0, 0});
    cue.setLocalEuler({0, 0, 3});
    art::dressCue(cue);
}

void addOverlay(Scene& scene) {
    Object& canvas = addCanvas(scene, "Overlay").object();
    Object& plate = panel(canvas, "Stored countdown", at::top({0, theme::kTopMargin}, {420, 120}));
    auto& fade = plate.add<FadeInScript>();
    plate.add<Button>(HANDLER(fade, Deactivate));
    label(plate, "Caption", "THE DAILY BONUS, AS STORED. TAP TO HIDE IN 5 S",
          theme::Caption.centered(), at::topBand(40));
    plate.add<IngameLegendBonus>().clock = addClock(plate, at::bottom({0, 16}, {280, 64}));
    sceneCaption(scene,
                 "Press the yellow to run the credits. Point at the green to switch the menu's "
                 "camera off, or at the brown to load the table.");
}

void buildMenuObjects(Scene& scene) {
    art::addRoom(scene);
    art::addTable(scene);
    Object& camera = addCameras(scene);
    addButton<CreditButton>(scene, camera, "Credits", kYellow, -8);
    addButton<StartButton>(scene, camera, "Start", kGreen, 0);
    addButton<StartGame>(scene, camera, "Play", kBrown, 8);
    scene.add("Wi-Fi").add<WifiMPMenu>();
    addShowcase(scene);
    addOverlay(scene);
}

}  // namespace

void addMenuObjectsScene(SceneList& list) {
    list.push_back(
        {"MenuObjects", buildMenuObjects, {}, "A menu camera, buttons in 3D and a showcase"});
}

}  // namespace snooker
