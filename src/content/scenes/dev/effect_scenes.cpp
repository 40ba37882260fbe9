/*
 * Builds four development scenes for visual effects: fog and light volumes, a sample object with
 * switchable shader effects, a bust under running water, and the kinds of ball shadow. All of them
 * are seen through an orbiting camera. Three stand on a dark round stage, while the shadows are
 * shown on the real table. The helpers return the component or object they add, and the scene
 * functions finish its settings or hand it to the script that controls it.
 */
#include "content/scenes/dev/effect_scenes.hpp"

#include "content/art/ball_model.hpp"
#include "content/art/cloths.hpp"
#include "content/art/club_room.hpp"
#include "content/art/effect_materials.hpp"
#include "content/art/table_layout.hpp"
#include "content/art/table_model.hpp"
#include "content/widgets/basics.hpp"
#include "effects/blob_shadow.hpp"
#include "effects/facing.hpp"
#include "effects/light_volume.hpp"
#include "effects/orbit_camera.hpp"
#include "effects/sample_controls.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "shared/balls.hpp"

namespace snooker {
namespace {

constexpr std::string_view kOrbitKeys = "Drag or the arrow keys orbit, the wheel zooms.";

Object& addOrbitCamera(Scene& scene, Vec3 focus, float distance, Vec3 angles) {
    // The eye gets angles but no place of its own: the orbit is given a focus object and a
    // distance instead.
    Object& eye = scene.add("Main Camera");
    eye.tag = Camera::kMainTag;
    eye.setEuler(angles);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 40;
    camera.leastAspect = 16.0F / 9;
    camera.background = Color::hex(0x0A0D10);
    auto& orbit = eye.add<OrbitCamera>();
    orbit.target = scene.add("Focus", focus);
    orbit.distance = distance;
    return eye;
}

// Scales the object itself, and any children with it. That is why bulbs, pins and signs get a
// child object for their model.
MeshRenderer& addModel(Object& object, Mesh mesh, Vec3 size, Material material) {
    object.setLocalScale(size);
    return object.add<MeshRenderer>(std::move(mesh), std::move(material));
}

/// A round stage in the dark, with its top at y = 0.
void addStage(Scene& scene, float radius) {
    // Moved down by half its height, the disc has its top at y = 0 whatever its thickness: scaled
    // to 0.4, it reaches from -0.4 to 0. The radius is left to the scale, because stages of every
    // size share this one named mesh.
    const Mesh disc =
        Mesh::named("stage", [] { return shapes::cylinder(1, 1, 64).move(-kUp / 2.0F); });
    addModel(scene.add("Stage"), disc, {radius, 0.4F, radius},
             Material::lit(Color::hex(0x3A4046), 0.15F));
    scene.add("Ambient light").add<Light>(Light::Kind::Ambient, Color::hex(0xB8C8E0), 0.16F);
}

/// A lamp that circles the stage's middle while its Rotate is enabled.
Rotate& addCirclingLamp(Scene& scene, Vec3 place) {
    // The pivot stays in the middle and turns, and the lamp is carried round as its child. A lamp
    // at (2.6, 4.2, -3.6) circles about 4.4 from the axis. The Rotate is returned so that a
    // control script can switch it.
    Object& pivot = scene.add("Lamp pivot");
    Object& lamp = pivot.addChild("Lamp", place);
    lamp.add<Light>(Light::Kind::Point, Color::hex(0xFFF2DC), 1.7F).range = 7;
    addModel(lamp, Mesh::sphere(), Vec3(0.25F), Material::unlit(Color::hex(0xFFF2DC)));
    return pivot.add<Rotate>();
}

template <class Volume>
Volume& addVolume(Object& object, Material material, Color color) {
    // The renderer goes on first and empty. The material is given to the volume component, not to
    // the renderer.
    object.add<MeshRenderer>();
    auto& volume = object.add<Volume>();
    volume.volumetricMaterial = std::move(material);
    volume.volumeColor = color;
    volume.texture = art::wisps();
    volume.textureScale = 5;
    volume.textureMovement = {0.3F, -0.1F, 0};
    return volume;
}

void addSwingingBeam(Scene& scene) {
    // Bulb, glow and cone are children of the hook, so one swing moves them all. At ten degrees
    // the glow, 2 below the hook, is 2 × sin 10°, or about 0.35, off to the side.
    Object& hook = scene.add("Swinging lamp", {0, 7, 0});
    auto& swing = hook.add<SwingingLight>();
    swing.swingTime = 3;
    swing.swingMin = {0, 0, -10};
    swing.swingMax = {0, 0, 10};
    addModel(hook.addChild("Bulb", -kUp * 0.3F), Mesh::sphere(), Vec3(0.5F),
             Material::unlit(colors::White));
    hook.addChild("Glow", -kUp * 2.0F)
        .add<Light>(Light::Kind::Point, Color::hex(0xFFE2A8), 2.0F)
        .range = 5;

    auto& cone = addVolume<ConeVolume>(
        hook.addChild("Cone"), art::volumeMaterial("CONE", Blend::Additive), Color::hex(0xFFD894));
    cone.coneHeight = 7.6F;
    cone.coneAngle = 36;
    cone.startOffset = 0.4F;
}

void buildLightVolumes(Scene& scene) {
    addOrbitCamera(scene, {0, 2.6F, 0}, 20, {14, -12, 0});
    addStage(scene, 11.5F);
    addSwingingBeam(scene);
    // Centred at y = 2 and 4 high, the box stands on the stage and covers x from -9 to -4.
    addVolume<BoxVolume>(scene.add("Box", {-6.5F, 2, 0}), art::volumeMaterial("BOX", Blend::Alpha),
                         Color::hex(0x8FB6D8))
        .boxSize = {5, 4, 5};
    addVolume<SphereVolume>(scene.add("Sphere", {6.5F, 2.6F, 0}),
                            art::volumeMaterial("SPHERE", Blend::Additive), Color::hex(0x5CF0A0))
        .visibility = 3;

    // Solid things in the fog and passing through it show that it has depth.
    const Material stone = Material::lit(Color::hex(0xB9B2A4));
    // The first two pillars stand in the box and the third in the sphere. Each is 5 high and
    // centred at 2.5, so the two in the box rise 1 above its top.
    for (const Vec3 place :
         {Vec3(-7.8F, 2.5F, -1.6F), Vec3(-5.4F, 2.5F, 1.5F), Vec3(6.9F, 2.5F, 0.4F)}) {
        addModel(scene.add("Pillar", place), Mesh::cube(), {0.7F, 5, 0.7F}, stone);
    }
    Object& ball = scene.add("Ball");
    addModel(ball, Mesh::sphere(), Vec3(1.6F), Material::lit(Color::hex(0xD8282C), 0.8F));
    auto& slide = ball.add<PingPong>();
    // Halfway along, the ball passes x = 0, z = 0, right under the swinging lamp.
    slide.posMin = {-0.5F, 0.8F, -6};
    slide.posMax = {0.5F, 0.8F, 6};
    widgets::sceneCaption(scene,
                          fmt::format("Light volumes: a box, a cone and a sphere. {}", kOrbitKeys));
}

void buildRenderingSample(Scene& scene) {
    addOrbitCamera(scene, {0, 2.2F, 0}, 10, {12, 0, 0});
    addStage(scene, 2.6F);
    // The texture repeats 14 times around and 7 times from pole to pole. A sphere is twice as long
    // around as from pole to pole, so the tiles come out about square at the equator. The mesh has
    // a name of its own, to stay apart from the plain sphere.
    const Mesh tiledBall = Mesh::named("tiled ball", [] {
        MeshData ball = shapes::sphere(0.5F, 64);
        for (Vertex& vertex : ball.vertices) vertex.uv *= Vec2(14, 7);
        return ball;
    });
    Object& sample = scene.add("Sample", {0, 2.2F, 0});
    sample.setEuler({-12, 0, 14});

    auto& selector = scene.add("Controls").add<ShaderSelector>();
    // addModel returns the renderer, which is the one the selector is to change.
    selector.objectRenderer = addModel(sample, tiledBall, Vec3(4.2F), art::sampleMaterial());
    selector.toggleRotateScripts = {addCirclingLamp(scene, {2.6F, 4.2F, -3.6F})};
    widgets::sceneCaption(scene,
                          "Rendering sample: tick effects to change the shader. P moves the light, "
                          "Tab hides the help.");
}

/// A sculptor's bust, roughed out from ellipsoids, facing -z.
MeshData bustMesh() {
    // Each pair is a radius and a height, from the neck at 3.3 down to the foot at 0, where the
    // bust meets the stage.
    constexpr Vec2 kPlinthAndNeck[] = {{0.5F, 3.3F}, {0.46F, 2.6F}, {0.62F, 2.1F}, {0.5F, 0.9F},
                                       {0.4F, 0.6F}, {0.9F, 0.3F},  {1, 0}};
    struct Lump {
        Vec3 place;
        Vec3 radii;
    };
    constexpr Lump kLumps[] = {
        {{0, 1.6F, 0}, {1.7F, 0.75F, 0.8F}},              // Shoulders
        {{0, 3.9F, 0}, {0.88F, 0.98F, 1}},                // Skull
        {{0, 3.4F, -0.3F}, {0.68F, 0.85F, 0.68F}},        // Jaw
        {{0, 3.58F, -0.97F}, {0.13F, 0.28F, 0.17F}},      // Nose
        {{0, 3.1F, -0.86F}, {0.24F, 0.06F, 0.1F}},        // Lips
        {{0.33F, 3.95F, -0.84F}, {0.26F, 0.07F, 0.14F}},  // Brow
        {{0.32F, 3.77F, -0.86F}, {0.14F, 0.08F, 0.1F}},   // Eye
        {{0.86F, 3.65F, 0}, {0.08F, 0.26F, 0.16F}},       // Ear
    };
    MeshData bust = shapes::lathe(kPlinthAndNeck);
    for (const auto& [place, radii] : kLumps) {
        // Scaling comes before moving, so each lump is shaped about its own centre. The other way
        // round, its place would be scaled too. The nose ends at z = -0.97 - 0.17 = -1.14, just in
        // front of the skull's -1.
        MeshData lump = shapes::sphere(1).scale(radii).move(place);
        bust.append(lump);
        // Lumps off the middle are added again, mirrored in x: the brow at 0.33 gets a twin at
        // -0.33. Lumps at x = 0 would only fall on themselves.
        if (place.x != 0) bust.append(lump.scale({-1, 1, 1}));
    }
    return bust;
}

void buildRunningWater(Scene& scene) {
    addOrbitCamera(scene, {0, 2.4F, 0}, 10, {8, -20, 0});
    addStage(scene, 2.6F);
    scene.add("Head").add<MeshRenderer>(Mesh::named("bust", bustMesh),
                                        Material::lit(Color::hex(0xCFC4B0)));

    Object& controls = scene.add("Controls");
    controls.add<SwapHeadMaterials>().toggleRotateScripts = {
        addCirclingLamp(scene, {3.4F, 4.8F, -2})};
    auto& pulse = controls.add<PulsateMaterialProperty>();
    // Assignment runs from the right, so one material goes to TestRunningWater first and then to
    // the pulse, which varies the wetness of that same water.
    pulse.material = controls.add<TestRunningWater>().addMaterial = art::runningWater();
    pulse.propertyName = "_Wetness";
    pulse.minVal = 0.6F;
    pulse.pulsateSpeed = 0.5F;
    widgets::sceneCaption(scene, "Running water: P lays it over everything, and moves the light.");
}

/// A ball that rolls to and fro in its own lane, with a shadow of that kind.
template <class Shadow>
Object& addShadowedBall(Object& parent, int number, float colliderRadius, float scale) {
    // The radius on the table is the collider's times the ball's scale. The model is fitted to the
    // collider, so both ways of sizing a ball, by scale or by collider, draw it at this radius.
    const float radius = colliderRadius * scale;
    // Brown is the middle lane, 0. A ball three numbers higher has lane 3, lies 5.1 along x and
    // gets a lerpTime of 4.9 instead of 4, so the balls do not roll in step.
    const auto lane = static_cast<float>(number - kBrown);
    Object& ball = parent.addChild(std::to_string(number));
    ball.setLocalScale(scale);
    ball.add<SphereCollider>(colliderRadius);
    ball.add<Body>().setKinematic(true);
    Object& model = ball.addChild("Model");
    model.setLocalScale(colliderRadius / art::kBallModelRadius);
    art::dressBall(model, number);

    auto& slide = ball.add<PingPong>();
    // Raised by the radius on the table, so that the ball rests on the bed and does not sink into
    // it.
    slide.posMin = layout::onBed(1.7F * lane, -3) + kUp * radius;
    slide.posMax = layout::onBed(1.7F * lane, 3) + kUp * radius;
    slide.lerpTime = 4 + 0.3F * lane;

    auto& shadow = ball.add<Shadow>();
    shadow.shadowPrefab = art::ballShadow();
    // The shadow is given the balls' common parent and not the ball, whose scale and turning would
    // pass to its children.
    shadow.ShadowParent = parent;
    return ball;
}

void buildBallShadows(Scene& scene) {
    art::addRoom(scene);
    art::addTable(scene);
    Object& eye = addOrbitCamera(scene, layout::kCenter, 15, {28, 0, 0});

    Object& balls = scene.add("Balls");
    Object& red = addShadowedBall<CueBallShadow>(balls, kLastRed, art::kBallModelRadius, 2);
    addShadowedBall<ShadowScript>(balls, kYellow, art::kBallModelRadius, 2);
    addShadowedBall<BallShadow>(balls, kGreen, art::kBallModelRadius, 2);
    addShadowedBall<BallShadowIntro>(balls, kBrown, 0.5F, 1);
    addShadowedBall<BallShadowSpin>(balls, kBlue, 0.5F, 1);
    addShadowedBall<BallShadowSwerve1>(balls, kPink, 0.5F, 1);
    Object& black = addShadowedBall<BallShadowSwerve2>(balls, kBlack, 0.5F, 1);

    // The red has to turn, or the marker on it would have nothing to show by staying upright.
    red.add<Rotate>().rotateAxis = kRight;
    Object& marker = red.addChild("Upright marker");
    marker.add<BallRotation>();
    // The red's scale of 2 applies here too: the pin's middle is 1.1 above the ball's centre, and
    // the pin is 1 high.
    addModel(marker.addChild("Pin", kUp * 0.55F), Mesh::cube(), {0.05F, 0.5F, 0.05F},
             Material::lit(theme::Accent));

    Object& sign = black.addChild("Sign", kUp * 1.5F);
    sign.add<LookAtScript>().camera = eye;
    // The sign's own rotation belongs to LookAtScript, so the quarter turn that stands the flat
    // plane up is kept on a child.
    Object& face = sign.addChild("Face");
    face.setLocalEuler({-90, 0, 0});
    addModel(face, Mesh::plane(), {1.6F, 1, 0.9F},
             Material::unlit(colors::White, art::clothPreview(2)));
    widgets::sceneCaption(
        scene, fmt::format("Seven ball shadows, an upright pin and a billboard. {}", kOrbitKeys));
}

}  // namespace

void addEffectScenes(SceneList& list) {
    // Inserts at the end, so scenes already in the list keep their places.
    list.insert(
        list.end(),
        {
            {"LightVolumes", buildLightVolumes, {}, "A box, a cone and a sphere of fog and light"},
            {"RenderingSample",
             buildRenderingSample,
             {},
             "An object whose shader effects are switched"},
            {"RunningWater", buildRunningWater, {}, "A bust with a second material laid over it"},
            {"BallShadows",
             buildBallShadows,
             {},
             "The seven kinds of ball shadow, and a billboard"},
        });
}

}  // namespace snooker
