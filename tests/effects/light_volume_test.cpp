/*
 * Volumes of fog in the shape of a box, a cone and a sphere build their own mesh and hand their
 * measurements to a material, which the tests read back from the renderer. The fixture's add puts
 * a volume into a fresh scene and runs one frame, after which the mesh and values are ready. A
 * rebuild is recognised by a marker value being overwritten.
 */
#include "effects/light_volume.hpp"

#include "engine/core/world.hpp"
#include "engine/render/mesh_renderer.hpp"

#include <gtest/gtest.h>

namespace snooker {
namespace {

struct LightVolumeTest : testing::Test {
    template <class Volume>
    Volume& add(const Material& material) {
        Volume* volume = nullptr;
        world.build("Test", [&](Scene& scene) {
            // The renderer always belongs to the volume added last, so the reading helpers below
            // follow each new add.
            renderer = &scene.add("Volume").add<MeshRenderer>();
            volume = &renderer->object().add<Volume>();
            volume->volumetricMaterial = material;
        });
        world.runFrame();
        return *volume;
    }

    [[nodiscard]] Vec4 vector(std::string_view name) const {
        return renderer->material.get<Vec4>(name);
    }
    [[nodiscard]] float number(std::string_view name) const {
        return renderer->material.get<float>(name);
    }
    // The copy's bounds enclose the corners themselves, whereas the mesh in use may declare wider
    // ones: the cone's corners end at y 0 but its mesh's bounds reach up to 2.
    [[nodiscard]] Bounds corners() const {
        return LightVolume::CopyMesh(renderer->mesh).data().bounds();
    }

    World world;
    Material fog{Shader::unlit()};
    MeshRenderer* renderer = nullptr;
};

TEST_F(LightVolumeTest, EachShapeFitsItsMeshAndDescribesItselfToACopyOfTheMaterial) {
    add<BoxVolume>(fog);
    EXPECT_EQ(corners().max, Vec3(2.5F));
    EXPECT_EQ(vector("_BoxMin"), Vec4(-2.5F, -2.5F, -2.5F, 0));
    EXPECT_EQ(vector("_BoxMax"), Vec4(2.5F, 2.5F, 2.5F, 0));
    EXPECT_EQ(vector("_TextureData"), Vec4(0, 0.1F, 0, 1));
    EXPECT_EQ(number("_Visibility"), 3);

    add<ConeVolume>(fog);
    EXPECT_LT(glm::distance(corners().min, Vec3(-0.5773503F, -2, -0.5773503F)), 1e-6F);
    EXPECT_EQ(corners().max.y, 0);
    EXPECT_LT(glm::distance(renderer->mesh.data().bounds().max, Vec3(1.1547005F, 2, 1.1547005F)),
              1e-6F);
    EXPECT_LT(glm::distance(vector("_ConeData"), Vec4(0.5773503F, 2, 0, 0.8660254F)), 1e-6F);

    add<SphereVolume>(fog);
    EXPECT_EQ(corners().min, Vec3(-3));
    // The sphere's corners reach to -3, and the shader is given the square of that radius.
    EXPECT_EQ(number("_RadiusSqr"), 9);
    EXPECT_EQ(number("_Visibility"), 6);
    // The shared material still has no visibility of its own, so the volumes wrote to a copy.
    EXPECT_EQ(fog.get<float>("_Visibility"), 0);

    // Without a material the volume switches itself off and leaves the renderer without a mesh.
    EXPECT_FALSE(add<BoxVolume>({}).isEnabled());
    EXPECT_FALSE(renderer->mesh);
}

TEST_F(LightVolumeTest, RebuildsOnlyAfterAChange) {
    ConeVolume& cone = add<ConeVolume>(fog);
    const auto rebuilds = [&] {
        // No rebuild writes a negative visibility here, so a positive value after the frame shows
        // that one took place.
        renderer->material.set("_Visibility", -1.0F);
        world.runFrame();
        return number("_Visibility") > 0;
    };
    const std::function<void()> changes[] = {
        [&] { cone.object().setLocalScale(2); },
        [&] { cone.coneAngle = 95; },
        [&] { cone.coneHeight = -1; },
        [&] { cone.volumeColor = colors::Red; },
        [&] { cone.texture = Texture([] { return Bitmap(1, 1); }); },
        [&] { cone.textureScale = 2; },
        [&] { cone.textureMovement.x = 1; },
    };
    for (const auto& change : changes) {
        // Checking for quiet before every change also proves that the previous one settled in a
        // single rebuild. That includes values the cone corrects itself: scale 2 returns to 1,
        // angle 95 becomes 89 and height -1 becomes 0.
        EXPECT_FALSE(rebuilds());
        change();
        EXPECT_TRUE(rebuilds());
    }
    EXPECT_EQ(cone.object().localScale(), Vec3(1));
    EXPECT_EQ(cone.coneAngle, 89);
    EXPECT_EQ(cone.coneHeight, 0);
}

}  // namespace
}  // namespace snooker
