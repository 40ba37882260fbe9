/*
 * Builds the canopy as one mesh, with its shading baked into the vertex colours, and the sheet of
 * haze below it as another. `band` sweeps a profile round a rectangle and colours it by height;
 * hood, ridge, trim and lining are four such sweeps, joined by lamps and rods.
 */
#include "content/art/canopy.hpp"

#include "content/art/club_light.hpp"
#include "content/art/surfaces.hpp"
#include "engine/render/mesh_shapes.hpp"

namespace snooker::art {
namespace {

constexpr Vec2 kHalfCanopy{kLampSpacing + 6, 5};
constexpr float kTop = 3.6F;
constexpr float kLiningTop = 2.2F;
constexpr Color kBrass = Color::hex(0xB8954A);

/// A profile drawn round the canopy's edge, in a colour that goes from `low` to `high` up it.
MeshData band(std::span<const Vec2> profile, Color low, Color high) {
    // Each corner is given twice, so that the sides meeting there have end points of their own.
    // The loop starts and ends in the middle of one long side.
    const float x = kHalfCanopy.x;
    const float z = kHalfCanopy.y;
    const Vec3 edge[] = {{0, 0, -z}, {x, 0, -z}, {x, 0, -z},  {x, 0, z},   {x, 0, z},
                         {-x, 0, z}, {-x, 0, z}, {-x, 0, -z}, {-x, 0, -z}, {0, 0, -z}};
    MeshData mesh = shapes::extrusion(profile, edge);
    const Bounds box = mesh.bounds();
    for (Vertex& vertex : mesh.vertices) {
        // The profile needs some height, or this divides by zero.
        const float height = (vertex.position.y - box.min.y) / (box.max.y - box.min.y);
        vertex.color = shaded(lerp(low, high, height), 1 - 0.22F * std::abs(vertex.normal.x));
    }
    return mesh;
}

}  // namespace

MeshData canopyMesh() {
    // Offsets from the edge, negative inward, with heights. An offset of -5 is the half depth, so
    // the top closes along the centre line.
    constexpr Vec2 kHood[] = {{-kHalfCanopy.y, kTop}, {-2.6F, kTop}, {-2.6F, kTop}, {0, 0.3F}};
    constexpr Vec2 kRidge[] = {{-2.7F, kTop + 0.1F}, {-2.4F, kTop - 0.12F}};
    constexpr Vec2 kTrim[] = {{-0.05F, 0.4F}, {0.12F, 0.28F}, {0.12F, 0.08F}, {0, 0}};
    constexpr Vec2 kLining[] = {{0, 0}, {-2, kLiningTop}, {-kHalfCanopy.y, kLiningTop}};

    MeshData canopy = band(kHood, Color::hex(0x1B4A32), Color::hex(0x0A1C13));
    canopy.append(band(kRidge, shaded(kBrass, 0.6F), shaded(kBrass, 0.4F)));
    canopy.append(band(kTrim, shaded(kBrass, 1.25F), shaded(kBrass, 0.55F)));
    canopy.append(band(kLining, Color::hex(0xB89A66), Color::hex(0xFFF1CF)));
    for (const float x : {-kLampSpacing, 0.0F, kLampSpacing}) {
        // Scaled before it is moved, so the centre stays at 1.6. The lamp is 0.66 high either way,
        // and its top at 2.26 just enters the lining.
        canopy.append(shapes::sphere(1.1F, 12).scale({3, 0.6F, 1.6F}).move({x, 1.6F, 0}));
    }
    for (const float x : {-kLampSpacing, kLampSpacing}) {
        constexpr float kRod = 30;
        MeshData rod = shapes::cylinder(0.11F, kRod, 6).tint(shaded(kBrass, 0.45F));
        canopy.append(rod.move({x, kTop + kRod / 2, 0}));
    }
    return canopy;
}

MeshData hazeMesh(float drop) {
    // One sheet down the canopy's length, which fades out toward its ends and its foot.
    return shapes::sheet(16, 6, [drop](Vec2 uv) {
        const float across = 2 * uv.x - 1;
        // Reaches zero at both ends and at the foot, so the sheet shows no cut edge there.
        const float strength = (1 - glm::smoothstep(0.7F, 1.0F, std::abs(across))) * (1 - uv.y);
        const Vec3 place{across * (kHalfCanopy.x + 3 + 9 * uv.y), -drop * uv.y, 0};
        return Vertex{place, kUp, uv, Color::hex(0xFFEBC4, 0.13F * strength)};
    });
}

}  // namespace snooker::art
