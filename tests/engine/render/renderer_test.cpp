/*
 * Draws small scenes into an offscreen window and reads single pixels back, to check depth,
 * blending, cameras, textures, materials, redrawing and gizmos; the last test takes bitmaps
 * through SVG and PNG. The fixture supplies a world with one camera, to which a test adds coloured
 * squares. The window and renderer are made at the first reading, so scenes and textures exist
 * before there is a GL context. Each reading asks the renderer to draw first, so a change made
 * between two readings shows in the second.
 */
#include "engine/render/renderer.hpp"

#include "drive/temporary_folder.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/debug_view.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/light.hpp"
#include "engine/render/line.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {
namespace {

constexpr PixelSize kSize{64, 36};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

struct Context {
    // Must stay above the renderer: the window brings the GL context that the renderer works in,
    // and has to outlive it.
    Window window{{.size = kSize, .offscreen = true}};
    Renderer renderer;
};

/// The camera looks down on the origin, and one unit is one pixel.
struct RendererTest : testing::Test {
    RendererTest() { screen.setPixels(kSize); }

    Camera& addCamera() {
        Object& eye = scene.add("Camera", {0, 10, 0});
        eye.setEuler({90, 0, 0});
        auto& added = eye.add<Camera>();
        added.orthographic = true;
        // Half the height of the view: 18 units up and 18 down cover the 36 rows, which makes one
        // unit one pixel.
        added.orthographicSize = kSize.height / 2.0F;
        return added;
    }

    // The square is 16 pixels wide, 8 to each side of its place. The camera looks down from height
    // 10, so a larger y is nearer to it.
    MeshRenderer& addSquare(Vec3 place, Color color, Blend blend = Blend::Opaque) {
        Object& square = scene.add("Square", place);
        square.setLocalScale(16);
        return square.add<MeshRenderer>(Mesh::plane(),
                                        Material(Shader::unlit(), {blend}).setColor(color));
    }

    /// Draws, and tells the pixel that lies that far right and up from the middle.
    Pixel seenAt(int x = 0, int z = 0) {
        // A test that needs the GPU before its first reading emplaces the context itself; one that
        // resets it gets a new one here.
        if (!context) context.emplace();
        context->renderer.draw();
        // Rows count from the top, so z is subtracted. With both at 0 this is column 32 and row
        // 17, the pixel just right of and above the middle.
        return context->renderer.readPicture().at(kSize.width / 2 + x, kSize.height / 2 - 1 - z);
    }

    // The order matters: the camera's initialiser uses the scene, which comes from the world. The
    // context stands last and so is destroyed first, while the objects it drew still exist.
    Screen screen;
    World world;
    Scene& scene = world.build("Test", [](Scene&) {});
    Camera& camera = addCamera();
    std::optional<Context> context;
};

TEST_F(RendererTest, NearHidesFarAndBlendedLiesOverWhatIsBehindIt) {
    // Covers x from 0 to 16, so at 4 it lies over the red square and at -4 it doesn't. Half blue
    // over red gives about 128 of each. It is added first, yet must be blended after the red one
    // is drawn.
    addSquare({8, 3, 0}, colors::Blue.withAlpha(0.5F), Blend::Alpha);
    MeshRenderer& near = addSquare({0, 2, 0}, colors::Red);
    addSquare({0, 1, 0}, colors::Green);
    EXPECT_EQ(seenAt(-4), kRed);
    EXPECT_NEAR(seenAt(4).r, 128, 2);
    EXPECT_NEAR(seenAt(4).b, 128, 2);

    near.setEnabled(false);
    EXPECT_EQ(seenAt(-4), kGreen);
    near.setEnabled(true);
    // Half a turn about x leaves the square in place but facing away from the camera.
    near.object().setEuler({180, 0, 0});
    EXPECT_EQ(seenAt(-4), kGreen) << "the back of a face is not drawn";
}

TEST_F(RendererTest, EdgesAreMultisampled) {
    // Reaches from -7.5 to 8.5, so it covers half of the pixel from 8 to 9, and half of 255 is
    // about 128.
    addSquare({0.5F, 0, 0}, colors::Red);
    EXPECT_NEAR(seenAt(8).r, 128, 2);
}

TEST_F(RendererTest, CamerasDrawTheirLayersIntoTheirViewportsInOrderOfDepth) {
    // The inset draws layer 0 alone, so this square is seen by the main camera and not by the
    // inset.
    addSquare(kZero, colors::Red).object().layer = 5;
    Camera& inset = addCamera();
    // The right half of the picture, where readings have an x of 0 or more.
    inset.viewport = {0.5F, 0, 0.5F, 1};
    inset.background = colors::Blue;
    inset.layers = {0};
    EXPECT_EQ(seenAt(-4), kRed);
    EXPECT_EQ(seenAt(16), kBlue);

    // Now the inset is drawn before the main camera, whose black background then covers it.
    inset.depth = -1;
    EXPECT_EQ(seenAt(16), kBlack);
    camera.setEnabled(false);
    EXPECT_EQ(seenAt(-4), kBlack) << "nothing is left of the frame before";
}

TEST_F(RendererTest, AViewThatIsAlwaysCoveredClearsOnlyItsDepth) {
    MeshRenderer& square = addSquare({0, 2, 0}, colors::Red);
    camera.background = colors::Blue;
    EXPECT_EQ(seenAt(), kRed);
    EXPECT_EQ(seenAt(24), kBlue);

    camera.clearsBackground = false;
    camera.background = colors::Magenta;
    // Lower than before, so farther from the camera. Had the depth of the red square at height 2
    // been kept, this one would be hidden.
    square.object().setPosition({0, 1, 0});
    square.material.setColor(colors::Green);
    EXPECT_EQ(seenAt(), kGreen) << "a farther surface shows where a nearer one was";
    EXPECT_EQ(seenAt(24), kBlue) << "what nothing covers keeps the last picture";
}

TEST_F(RendererTest, ATextureIsMadeWhenFirstDrawnAndAgainForANewContext) {
    int made = 0;
    // The function counts its calls, which shows when the texture is really painted. Its upper
    // half, where uv.y is below 0.5, is red.
    addSquare(kZero, colors::White).material.setMainTexture(Texture([&made] {
        ++made;
        return Bitmap::paint(16, 16,
                             [](Vec2 uv) { return uv.y < 0.5F ? colors::Red : colors::Green; });
    }));
    // Running a frame without drawing must not paint the texture.
    world.runFrame();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(seenAt(0, 4), kRed);
    EXPECT_EQ(seenAt(0, -4), kGreen);
    EXPECT_EQ(made, 1);

    // The copy on the GPU goes with the context, so the next draw has to call the function again.
    context.reset();
    EXPECT_EQ(seenAt(0, 4), kRed);
    EXPECT_EQ(made, 2);
}

TEST_F(RendererTest, ATextureBegunEarlyIsMadeOnceElsewhereAndTakenByTheDraw) {
    const std::thread::id here = std::this_thread::get_id();
    // Atomic because the function may run on another thread while this one reads the counts.
    std::atomic<int> made = 0;
    std::atomic<int> madeElsewhere = 0;
    const Texture texture([&] {
        ++made;
        if (std::this_thread::get_id() != here) ++madeElsewhere;
        return Bitmap::paint(16, 16,
                             [](Vec2 uv) { return uv.y < 0.5F ? colors::Red : colors::Green; });
    });
    addSquare(kZero, colors::White).material.setMainTexture(texture);
    world.runFrame();
    // Made here and not by seenAt, because gpu() is used before the first reading.
    context.emplace();
    gpu().beginMaking({texture});
    gpu().beginMaking({texture});  // Under way already.
    // Made before anything is drawn.
    for (int wait = 0; made == 0 && wait < 10'000; ++wait) {
        // Gives up after 10,000 waits, so a texture that is never begun fails the test and doesn't
        // hang it. The count rises as the painting starts, so the loop may end before the bitmap
        // is finished; the draw below must take that one and not make a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(seenAt(0, 4), kRed);
    EXPECT_EQ(seenAt(0, -4), kGreen);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(madeElsewhere, 1);

    gpu().beginMaking({texture});  // The context holds it.
    EXPECT_EQ(seenAt(0, 4), kRed);
    EXPECT_EQ(made, 1);
}

TEST_F(RendererTest, AMaterialIsSharedUntilARendererMakesItItsOwn) {
    MeshRenderer& left = addSquare({-16, 0, 0}, colors::Red);
    MeshRenderer& right = addSquare({16, 0, 0}, colors::Blue);
    right.material = left.material;
    // Both renderers share one material after the assignment, so this turns the left square green
    // as well.
    right.material.setColor(colors::Green);
    // Parts the right renderer from the shared material first, so the blue doesn't reach the left
    // square.
    right.ownMaterial().setColor(colors::Blue);
    EXPECT_EQ(seenAt(-16), kGreen);
    EXPECT_EQ(seenAt(16), kBlue);
}

TEST_F(RendererTest, APictureIsDrawnAgainOnlyWhenSomethingInItHasChanged) {
    MeshRenderer& square = addSquare(kZero, colors::Red);
    Line& line = Line::create(scene, "Edge", 2, Material::unlit(colors::Green), 2);
    // At z = 10 the line passes clear of the square, which ends at 8, and of the pixel in the
    // middle that is read.
    const std::vector<Vec3> ends{{-30, 1, 10}, {30, 1, 10}};
    line.setPoints(ends);
    EXPECT_EQ(seenAt(), kRed);
    ASSERT_TRUE(context->renderer.drewAnew());

    // Makes the change, draws, and notes whether that draw was a new one. A second draw with
    // nothing changed must then show the same pixel without drawing anew. The flag has to be read
    // before that second draw, as it tells of the latest one.
    const auto redrawsFor = [&](const std::function<void()>& change) {
        change();
        const Pixel seen = seenAt();
        const bool drew = context->renderer.drewAnew();
        EXPECT_EQ(seenAt(), seen) << "a kept picture is shown as it was drawn";
        EXPECT_FALSE(context->renderer.drewAnew());
        return drew;
    };
    EXPECT_FALSE(redrawsFor([] {}));
    EXPECT_FALSE(redrawsFor([&] { line.setPoints(ends); })) << "made anew, but the same";
    // Setting the colour it already has is no change: what counts is the value, not the call.
    EXPECT_FALSE(redrawsFor([&] { square.material.setColor(colors::Red); }));
    EXPECT_TRUE(redrawsFor([&] { square.material.setColor(colors::Blue); }));
    EXPECT_EQ(seenAt(), kBlue);
    // One pixel aside, the square still covers the middle, so the pixel read stays blue though the
    // picture is new.
    EXPECT_TRUE(redrawsFor([&] { square.object().translate({1, 0, 0}); }));
    EXPECT_TRUE(redrawsFor([&] { camera.object().translate({0, 0, 1}); }));
    EXPECT_TRUE(redrawsFor([&] { camera.background = colors::Green; }));
    EXPECT_TRUE(redrawsFor([&] { line.setPoints(std::vector<Vec3>{{-30, 1, 9}, {30, 1, 9}}); }));
    // Counts as a change although the materials here are unlit.
    EXPECT_TRUE(redrawsFor([&] { scene.add("Light").add<Light>(); }));
    EXPECT_TRUE(redrawsFor([&] { square.setEnabled(false); }));
    // With the square gone, the green background set above shows.
    EXPECT_NE(seenAt(), kBlue);
}

TEST_F(RendererTest, GizmosShowForOneFrameAndOnlyWithADebugView) {
    gizmoSphere(kZero, 4, colors::Red);
    EXPECT_EQ(seenAt(), kBlack);
    scene.add("Debug").add<DebugView>();
    gizmoSphere(kZero, 4, colors::Red);
    EXPECT_EQ(seenAt(), kRed);
    // Ends the frame for which the sphere was asked. It isn't asked for again, so the next picture
    // lacks it.
    world.runFrame();
    EXPECT_EQ(seenAt(), kBlack);
}

TEST(Bitmap, RendersSvgAndSurvivesAPngFile) {
    // The drawing is 2 x 1 and is rendered at 20 x 10, so the red rectangle fills columns 0 to 9
    // and the rest stays transparent.
    const Bitmap drawn = Bitmap::fromSvg(
        R"(<svg width="2" height="1"><rect width="1" height="1" fill="#f00"/></svg>)", 20, 10);
    ASSERT_EQ(drawn.width(), 20);
    EXPECT_EQ(drawn.at(4, 5), kRed);
    EXPECT_EQ(drawn.at(15, 5).a, 0);

    const snooker::TemporaryFolder folder;
    const std::string file = folder.path() + "/drawn.png";
    // Nothing has been saved under this name yet, so this must come before savePng.
    EXPECT_THROW(Bitmap::fromPng(file), std::runtime_error);
    drawn.savePng(file);
    // Compares all the pixels, so the transparent half must come back unchanged too.
    EXPECT_EQ(Bitmap::fromPng(file).pixels(), drawn.pixels());
    EXPECT_THROW(drawn.savePng(folder.path() + "/no/such.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
