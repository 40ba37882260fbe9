// The renderer's arithmetic, which needs no GL context.
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/path.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Positive for a closed mesh whose fronts are outside.
float volumeOf(const MeshData& mesh) {
    // Sums signed tetrahedra that reach from the origin to each triangle. On a closed mesh the
    // parts outside the shape cancel out, wherever the origin lies.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](std::size_t corner) { return mesh.vertices[mesh.indices[i + corner]]; };
        // Twice the triangle's area in length, pointing to the side from which its corners run
        // anticlockwise.
        const Vec3 face =
            glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // The stored normal of the first corner must not point away from the front. The small
        // slack allows for rounding on very thin triangles.
        EXPECT_GE(glm::dot(face, at(0).normal), -1e-6F) << "triangle " << i / 3;
        volume += glm::dot(at(0).position, face) / 6;
    }
    return volume;
}

TEST(Shapes, EncloseTheirVolumeWithFrontsAndNormalsOutside) {
    EXPECT_NEAR(volumeOf(shapes::box({1, 2, 3})), 6, 1e-4);
    // Scaling by -2 mirrors the box. The volume is 6 x 2 = 12, and stays positive only if the
    // triangles are turned round as well.
    EXPECT_NEAR(volumeOf(shapes::box({1, 2, 3}).scale({-2, 1, 1})), 12, 1e-4);
    // Flat faces only approximate a round shape, hence the wider tolerance.
    EXPECT_NEAR(volumeOf(shapes::sphere(1, 64)), 4 * kPi / 3, 0.03);
    EXPECT_NEAR(volumeOf(shapes::cylinder(1, 2, 64).turn(fromEuler({30, 0, 70}))), 2 * kPi, 0.02);

    // A square ring with mitred corners: 6 x 6 less 4 x 4, and 1 high.
    const Vec2 section[] = {{0, 1}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 1}};
    // The path is a 4 x 4 square and the section reaches 1 outwards from it, which gives (36 - 16)
    // x 1 = 20. It starts and ends halfway along a side, so the ends meet on a straight run and
    // not at a corner.
    const Vec3 path[] = {{0, 0, -2}, {2, 0, -2}, {2, 0, -2},  {2, 0, 2},   {2, 0, 2},
                         {-2, 0, 2}, {-2, 0, 2}, {-2, 0, -2}, {-2, 0, -2}, {0, 0, -2}};
    EXPECT_NEAR(volumeOf(shapes::extrusion(section, path)), 20, 1e-3);
}

TEST(Shapes, AConcavePolygonIsCoveredOnceWhicheverWayItRuns) {
    // A 3 x 3 square less a notch of 1 x 2, so the area is 7. Triangles that filled the notch or
    // overlapped would add to it.
    std::vector<Vec2> letterU{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // A flat shape at height h sums to area x h / 3, so at 3 the result is the area itself.
    EXPECT_NEAR(volumeOf(shapes::polygon(letterU, 3)), 7, 1e-4);  // At height 3: its area.
    std::ranges::reverse(letterU);
    EXPECT_NEAR(volumeOf(shapes::polygon(letterU, 3)), 7, 1e-4);
}

TEST(Path, PassesItsPointsInEqualSharesAndRestsOnARepeatedOne) {
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 2}, {9, 0, 2}, {9, 0, 2}, {9, 5, 2}};
    // Five points make four legs of 0.25 each, however long they are. At 0.6 the path is 0.6 x 4 =
    // 2.4 legs along, on the leg between the two equal points, so it rests there. Fractions
    // outside 0 to 1 stop at the ends, and NAN gives the first point.
    const std::pair<float, Vec3> cases[] = {{-1, points[0]}, {0.25F, points[1]}, {0.6F, points[2]},
                                            {1, points[4]},  {7, points[4]},     {NAN, points[0]}};
    for (const auto& [fraction, expected] : cases) {
        // A result of NaN fails too, since a comparison with NaN is false.
        EXPECT_LT(glm::distance(pointOnPath(points, fraction), expected), 1e-5F) << fraction;
    }
    EXPECT_EQ(pointOnPath(std::span(points, 2), 0.25F), Vec3(0.25F, 0, 0.5F));
    EXPECT_EQ(pointOnPath(std::span<const Vec3>(), 0.5F), kZero);
}

TEST(Path, ALoopHasNoKinkWhereItCloses) {
    const Vec3 loop[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {1, 0, 0}};
    // Compares the direction just after the start with the one just before the end. Straight legs
    // would meet here at 90 degrees.
    EXPECT_LT(
        angleBetween(pointOnPath(loop, 0.002F) - loop[0], loop[0] - pointOnPath(loop, 0.998F)), 3);
}

struct CameraTest : testing::Test {
    CameraTest() {
        camera.object().setPosition({3, 8, -20});
        camera.object().lookAt(kZero);
    }

    // The order matters: the scene is built from the world and the camera from the scene, before
    // the constructor's body places the camera.
    Screen screen;
    World world;
    Scene& scene = world.build("Test", [](Scene&) {});
    Camera& camera = scene.add("Camera").add<Camera>();
};

TEST_F(CameraTest, RaysScreenPointsAndMatricesAgree) {
    screen.setPixels({2400, 1080});
    camera.viewport = {0.25F, 0.25F, 0.5F, 0.5F};
    const Vec3 point{2, -1, 3};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec2 onScreen = camera.worldToScreen(point);
        const Ray ray = camera.screenPointToRay(onScreen);
        // Walks along the ray as far as the point is from its origin, which must arrive at the
        // point in both projections.
        EXPECT_LT(glm::distance(ray.at(glm::distance(ray.origin, point)), point), 1e-3F);

        const Vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * Vec4(point, 1);
        // Clip coordinates run from -1 to 1 over the viewport, which is the middle half of the
        // screen. Dividing by 4 and adding 0.5 maps them to 0.25 and 0.75 of the screen.
        const Vec2 drawnAt = (0.5F + Vec2(clip) / clip.w / 4.0F) * screen.size();
        EXPECT_LT(glm::distance(drawnAt, onScreen), 0.01F);
    }
}

TEST_F(CameraTest, ANarrowScreenKeepsTheWidthThatWasFramed) {
    camera.leastAspect = 16.0F / 9;
    // The middle of the right edge of a 1280 x 720 picture, 20 away from the camera.
    const Vec3 atRightEdge = camera.screenToWorld({1280, 360, 20});
    screen.setPixels({1024, 768});
    // 1024 x 768 is narrower than 16:9, so the view must grow in height to keep the framed width.
    EXPECT_NEAR(camera.worldToScreen(atRightEdge).x, screen.width(), 0.01);
    screen.setPixels({1600, 720});
    // On a wider screen the height rules. It is still 720, so the point stays 640 pixels from the
    // middle, which is now at 800.
    EXPECT_NEAR(camera.worldToScreen(atRightEdge).x, 800 + 640, 0.01);
}

TEST_F(CameraTest, ALineKeepsItsWidthOnTheScreenWithoutSinkingUnderItsPoints) {
    Line& line = Line::create(scene, "guide", 2, Material::unlit(colors::White), 9);
    EXPECT_EQ(findObject("Vector guide"), &line.object());
    line.setPoints(std::vector<Vec3>{{-8, 0, -4}, {-8, 0, -4}, {15, 0, 30}});
    const std::vector<Vertex> strip = line.shapeFor(camera).mesh.data().vertices;
    // The repeated point adds nothing: two distinct points with two sides each make four vertices.
    ASSERT_EQ(strip.size(), 4U);
    for (std::size_t i = 0; i < strip.size(); i += 2) {
        const Vec2 left = camera.worldToScreen(strip[i].position);
        const Vec2 right = camera.worldToScreen(strip[i + 1].position);
        // Holds at the near end and at the far end, so the strip must be wider in the world where
        // it is farther away.
        EXPECT_NEAR(glm::distance(left, right), 9, 0.05);
        // The points lie at height 0, and neither edge of the strip may dip below that.
        EXPECT_GE(std::min(strip[i].position.y, strip[i + 1].position.y), -1e-5F);
    }
}

}  // namespace
}  // namespace engine
