/*
 * Whole sample scenes are played in a small window and judged by their pixels, their widgets and
 * the poses of their objects. SmallGame supplies the shared steps: it loads a scene, presses keys,
 * clicks effect switches and reads the pixel where a world point appears. Many checks compare two
 * pictures of the same scene, so whatever else could change between them has to be held still or
 * put back.
 */
#include "effects/light_volume.hpp"
#include "effects/orbit_camera.hpp"
#include "effects/sample_controls.hpp"
#include "engine/render/camera.hpp"
#include "support/played_game.hpp"

namespace snooker {
namespace {

struct SmallGame : test::PlayedGame {
    explicit SmallGame(std::string_view scene)
        : PlayedGame(Options{.scene = std::string(scene), .engine = {.size = {320, 180}}}) {
        frames(2);
    }

    // Both events are posted at once, so the key does not stay held for later steps.
    void hit(const std::string& key) {
        post(KeyEvent{key, true});
        post(KeyEvent{key, false});
    }

    Pixel pixelAt(Vec3 point) {
        // worldToScreen answers in the screen's own units, which the scale turns into pixels.
        const Vec2 place = Camera::main()->worldToScreen(point) * screen().scale();
        const Bitmap shown = picture();
        // Screen y grows upwards while the bitmap's rows run downwards: in a picture 180 rows
        // high, y 10 reads row 169. The point has to project inside the picture.
        return shown.at(static_cast<int>(place.x), shown.height() - 1 - static_cast<int>(place.y));
    }

    /// Clicks the shader selector's switch for that effect.
    void flip(SurfaceFX::ShaderEffect effect) {
        for (const ShownWidget& widget : widgets()) {
            if (widget.text == SurfaceFX::macroOf(effect)) return tap(widget.rect.center());
        }
        // FAIL leaves only this method, so the calling test is marked as failed but carries on.
        FAIL() << "no switch for effect " << effect;
    }
};

TEST(LightVolumes, FogShowsInEachShapeButNotOnWhatStandsBeforeIt) {
    SmallGame game("LightVolumes");
    // Each point is given in the volume's own space and is turned into a world point below.
    const std::pair<const char*, Vec3> insides[] = {
        {"Box", kZero}, {"Cone", {0, -2, 0}}, {"Sphere", {-0.7F, 0.5F, 0}}};
    for (const auto& [name, local] : insides) {
        Object& volume = game.object(name);
        const Vec3 point = volume.toWorld(local);
        // The difference in green between the volume shown and hidden is the fog's share at that
        // point. The visual is switched on again so that the next measurement starts from the same
        // state.
        const auto changeFromFog = [&] {
            const int with = game.pixelAt(point).g;
            volume.get<Visual>().setEnabled(false);
            const int without = game.pixelAt(point).g;
            volume.get<Visual>().setEnabled(true);
            return std::abs(with - without);
        };
        EXPECT_GT(changeFromFog(), 20) << name;
        // Halfway to the camera the ball covers the point, so the fog behind it must not alter the
        // green value at all.
        game.object("Ball").setPosition(lerp(point, Camera::main()->object().position(), 0.5F));
        EXPECT_EQ(changeFromFog(), 0) << name;
    }
}

struct EachEffect : testing::TestWithParam<int> {};

TEST_P(EachEffect, ChangesTheSampleUntilItIsSwitchedOff) {
    SmallGame game("RenderingSample");
    // Tab is pressed on both sides of the picture, so what it toggles is back in place when flip
    // looks for its switch.
    const auto sample = [&game] {
        game.hit("tab");
        const Bitmap shown = game.picture();
        game.hit("tab");
        return shown.pixels();
    };
    const std::vector<Pixel> plain = sample();
    game.flip(static_cast<SurfaceFX::ShaderEffect>(GetParam()));
    EXPECT_FALSE(sample() == plain);
    // The second click on the same switch turns the effect off, and the picture must match the
    // plain one pixel for pixel.
    game.flip(static_cast<SurfaceFX::ShaderEffect>(GetParam()));
    EXPECT_TRUE(sample() == plain);
}
// Range leaves out its end value, so SURFACEFX_TESSELLATIONPHONG gets no run here; the next test
// switches it on instead.
INSTANTIATE_TEST_SUITE_P(RenderingSample, EachEffect,
                         testing::Range<int>(0, SurfaceFX::SURFACEFX_TESSELLATIONPHONG));

TEST(RenderingSample, AnEffectWithoutAShaderLeavesTheMaterialAlone) {
    SmallGame game("RenderingSample");
    game.flip(SurfaceFX::SURFACEFX_BUMP);
    game.flip(SurfaceFX::SURFACEFX_SPECULAR);
    // Bump and specular together have a shader, but this third effect makes a combination without
    // one. The notice appears and the material keeps the shader of the pair.
    game.flip(SurfaceFX::SURFACEFX_TESSELLATIONPHONG);
    EXPECT_TRUE(game.shows("That effect combination is a built-in shader"));
    EXPECT_EQ(game.object("Sample").get<Visual>().material.shader().name(),
              "Surface FX/Bump/Specular");
}

TEST(RenderingSample, KeysMoveTheLightAndHideTheCursorAndTheHelp) {
    SmallGame game("RenderingSample");
    const Object& pivot = game.object("Lamp pivot");
    // The first second shows that the lamp stands still until p is pressed; the second after it
    // turns the pivot by about 45 degrees.
    game.wait(1);
    EXPECT_EQ(pivot.rotation(), kNoRotation);
    game.hit("p");
    game.wait(1);
    EXPECT_NEAR(pivot.euler().y, 45, 1);

    EXPECT_TRUE(game.shows("Zoom with the mouse scrollwheel"));
    game.hit("tab");
    game.hit("o");
    EXPECT_FALSE(game.shows("Zoom with the mouse scrollwheel"));
    EXPECT_FALSE(device().isCursorVisible());
}

TEST(OrbitCamera, TurnsZoomsAndFollowsItsTarget) {
    SmallGame game("RenderingSample");
    Object& eye = game.object("Main Camera");
    auto& orbit = eye.get<OrbitCamera>();
    // The point that lies orbit.distance ahead of the eye must be the target, which checks
    // direction and distance together.
    const auto looksAtTarget = [&] {
        return glm::distance(eye.position() + eye.forward() * orbit.distance,
                             orbit.target->position()) < 1e-3F;
    };
    game.hit("right");
    EXPECT_NEAR(eye.euler().y, 2, 1e-3);
    game.post(WheelEvent{-1});
    EXPECT_NEAR(orbit.distance, 11.19, 1e-3);
    // Shift stays down from here on and makes the step larger: the first press turned 2 degrees
    // and this one adds 5, giving 7.
    game.post(KeyEvent{"left shift", true});
    game.hit("right");
    EXPECT_NEAR(eye.euler().y, 7, 1e-3);
    // A large turn of the wheel stops at the nearest distance, 1, instead of passing through the
    // target.
    game.post(WheelEvent{10});
    EXPECT_EQ(orbit.distance, 1);

    game.place("Focus", {4, 5, 6});
    game.frames();
    EXPECT_TRUE(looksAtTarget());
    // Seen from the target at (4, 5, 6) this place is off by (-3, 4, 0), so the orbit has to take
    // over a distance of 5 as well as new angles.
    orbit.SetOrbitPosition({1, 9, 6}, kUp);
    EXPECT_LT(glm::distance(eye.position(), {1, 9, 6}), 1e-3F);
    EXPECT_TRUE(looksAtTarget());
}

TEST(Animators, GoThereAndBack) {
    SmallGame game("LightVolumes");
    const auto& slide = game.object("Ball").get<PingPong>();
    // Times are counted on the game's clock, which has already moved while the scene was loading,
    // so only the remainder is waited for. Successive times must therefore rise.
    const auto runTo = [&](double time) { game.wait(time - gameClock().time()); };
    runTo(3);
    EXPECT_NEAR(game.object("Swinging lamp").euler().z, 10, 0.2);
    runTo(5);
    EXPECT_LT(glm::distance(slide.object().position(), slide.posMax), 0.05F);
    runTo(10);
    EXPECT_LT(glm::distance(slide.object().position(), slide.posMin), 0.05F);
}

TEST(RunningWater, TakesOffOnlyWhatItLaidOn) {
    SmallGame game("RunningWater");
    auto& head = game.object("Head").get<Visual>();
    const std::vector<Pixel> dry = game.picture().pixels();
    // The lamp is stopped so that a moving light cannot account for the difference between the two
    // pictures.
    game.object("Lamp pivot").get<Rotate>().degreesPerSecond = 0;
    game.hit("p");
    EXPECT_FALSE(game.picture().pixels() == dry);

    const std::vector own{Material::lit(colors::Red)};
    // This material is added after the water's own, so the water has to recognise what it laid on
    // and cannot simply clear the list.
    head.extraMaterials.push_back(own.front());
    // The newcomer joins while the water is on and never received any, so switching it off must
    // leave its list untouched.
    auto& newcomer = head.object().addChild("Newcomer").add<MeshRenderer>();
    newcomer.extraMaterials = own;
    game.hit("p");
    EXPECT_EQ(head.extraMaterials, own);
    EXPECT_EQ(newcomer.extraMaterials, own);
}

TEST(BallShadows, EachKindLiesItsOwnWayUnderItsBall) {
    SmallGame game("BallShadows");
    game.wait(1);
    // The sliding balls are stopped, and the frame that follows lets the shadows settle under
    // their final places.
    for (Object* ball : game.object("Balls").children()) {
        if (auto* slide = ball->find<PingPong>()) slide->setEnabled(false);
    }
    game.frames();
    const float drops[] = {0.41F, 0.41F, 0.423F, 0.413F, 0.413F, 0.413F, 0.413F};
    const std::vector<Object*>& objects = game.object("Balls").children();
    // The children are seven balls followed by their seven shadows in the same order, so ball 2
    // pairs with child 9 and its drop of 0.423.
    ASSERT_EQ(objects.size(), 2 * std::size(drops));
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        const Vec3 shadow = objects[std::size(drops) + i]->position();
        EXPECT_LT(glm::distance(objects[i]->position() - kUp * drops[i], shadow), 1e-4F) << i;
    }

    EXPECT_LT(angleBetween(game.object("Upright marker").up(), kUp), 0.1F);
    // The first ball is tilted by more than 40 degrees, while the marker above must stay upright.
    EXPECT_GT(angleBetween(objects.front()->up(), kUp), 40);
    const Object& sign = game.object("Sign");
    // The sign shows its back, the side opposite to forward, to the camera.
    EXPECT_LT(
        angleBetween(-sign.forward(), game.object("Main Camera").position() - sign.position()), 1);
    game.picture();
}

}  // namespace
}  // namespace snooker
