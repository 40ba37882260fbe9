/*
 * Checks the table's geometry and pictures by measurement, without stored images. The cushion test
 * reads a mesh alone; the others share a scene with a showroom camera and mostly ask a visual for
 * the shape it would draw. Only the last opens a window, offscreen, and reads back the pixels.
 */
#include "content/art/ball_model.hpp"
#include "content/art/club_room.hpp"
#include "content/art/table_layout.hpp"
#include "content/art/table_meshes.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"

#include <gtest/gtest.h>

namespace snooker::art {
namespace {

using namespace layout;

TEST(TableArt, EachCushionsNoseLiesOnTheFaceThatBallsTurnAt) {
    const MeshData mesh = cushionMesh();
    for (const Cushion& cushion : kCushions) {
        float foremost = -INFINITY;
        for (const Vertex& vertex : mesh.vertices) {
            // Only vertices near this cushion's start count, as the mesh holds all the cushions.
            // With none near, foremost stays at minus infinity and the check fails.
            if (glm::distance(vertex.position, cushion.from) > 0.9F) continue;
            foremost = std::max(foremost, glm::dot(vertex.position - cushion.from, cushion.inward));
        }
        EXPECT_NEAR(foremost, 0, 0.01);
    }
}

struct TableArtTest : testing::Test {
    TableArtTest() { screen.setPixels({320, 180}); }

    // The order matters: the scene is built from the world, and the camera from the scene.
    Screen screen;
    World world;
    Scene& scene = world.build("Test", [](Scene&) {});
    Camera& camera = addShowroom(scene).camera;
};

TEST_F(TableArtTest, ABallRollsWithoutSliding) {
    Object& ball = scene.add("Ball");
    ball.setLocalScale(2);
    Visual& model = dressCueBall(ball);
    // The inverse matrix turns the ball's topmost point into model coordinates, so the same spot
    // on its surface can be found again after the move.
    const Vec4 top = glm::inverse(model.shapeFor(camera).matrix) * Vec4(kUp * kBallRadius, 1);

    const Vec3 way = normalized({3, 0, -4});
    // Rolling a quarter of the circumference, pi / 2 times the radius, brings the top to the
    // leading side.
    ball.setPosition(way * (kBallRadius * kPi / 2));
    const Vec3 afterAQuarterTurn = model.shapeFor(camera).matrix * top;
    EXPECT_LT(glm::distance(afterAQuarterTurn, ball.position() + way * kBallRadius), 1e-4F);
}

TEST_F(TableArtTest, AShadowShowsOnlyOnTheBed) {
    Object& shadow = instantiate(ballShadow(), scene.add("Shadows"));
    for (const auto& [height, shows] : {std::pair{1.59F, true}, {20.0F, false}, {0.0F, false}}) {
        shadow.setPosition(atHeight(kCenter, height));
        EXPECT_EQ(static_cast<bool>(shadow.get<Visual>().shapeFor(camera).mesh), shows) << height;
    }
}

TEST_F(TableArtTest, NoViewShowsAVoid) {
    const Window window({.size = screen.pixels(), .offscreen = true});
    Renderer renderer;
    camera.background = colors::Magenta;
    camera.fieldOfView = 60;
    // Magenta is the background, so such a pixel is one that nothing was drawn over.
    const auto isVoid = [](Pixel pixel) { return pixel.r > 200 && pixel.b > 200 && pixel.g < 60; };
    const Vec3 eyes[] = {{0, 62, -1},  {50, 19, 0},  {-35, 19, 28},
                         {0, 21, -30}, {-20, 10, 5}, {29, 6, 15}};
    for (const Vec3 eye : eyes) {
        camera.object().setPosition(kCenter + eye);
        camera.object().lookAt(kCenter);
        renderer.draw();
        EXPECT_EQ(std::ranges::count_if(renderer.readPicture().pixels(), isVoid), 0) << eye.x;
    }
}

}  // namespace
}  // namespace snooker::art
