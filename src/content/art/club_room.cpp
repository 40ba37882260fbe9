/*
 * Builds the room round the table, once for a match and once, darker at one side, as the backdrop
 * of the menus. Mesh makers place their vertices in the room, then lit multiplies the lamps' and
 * sconces' light into the vertex colours, and unlit materials show the result. buildRoom serves
 * both uses and returns the canopy, which the showroom lowers before it adds the table, balls, cue
 * and camera.
 */
#include "content/art/club_room.hpp"

#include "content/art/backdrop.hpp"
#include "content/art/ball_model.hpp"
#include "content/art/canopy.hpp"
#include "content/art/club_light.hpp"
#include "content/art/cue_model.hpp"
#include "content/art/room_walls.hpp"
#include "content/art/surfaces.hpp"
#include "content/art/table_model.hpp"
#include "engine/render/mesh_shapes.hpp"

namespace snooker::art {
namespace {

using namespace layout;

enum class Use { Match, Menus };

// Nothing in the room moves, so its light is worked out once and kept in the vertices.

constexpr Vec3 kWarmLight{1, 0.74F, 0.46F};

/// How much of the lamps' light the table keeps from a point of the floor, 0..1.
float tableShade(Vec3 point) {
    // Folds the table's four quarters into one and measures how far the point lies outside the
    // bed's rectangle. Over the bed that is 0 and the shade 1; at 9 units, halfway from 3 to 15,
    // the shade is 0.5.
    const Vec2 fromCenter = glm::abs(Vec2(point.x - kCenter.x, point.z - kCenter.z));
    const float outside = glm::length(glm::max(fromCenter - Vec2(kHalfLength, kHalfWidth), 0.0F));
    return 1 - glm::smoothstep(3.0F, 15.0F, outside);
}

Vec3 roomLight(const Vertex& vertex, const std::vector<Vec3>& sconces) {
    const auto from = [&vertex](Vec3 source, float reach) {
        const Vec3 offset = source - vertex.position;
        // Light wraps a little past the edge: a surface gets none from where the dot product is
        // -0.25, not from 0. The lower limit of 0 also keeps the base of the power below from
        // being negative, which would give NaN.
        const float facing =
            std::max(0.2F + 0.8F * glm::dot(vertex.normal, normalized(offset)), 0.0F);
        // At a distance equal to the reach, the light has fallen to half.
        return facing / (1 + squaredLength(offset) / (reach * reach));
    };
    Vec3 light =
        Vec3(0.008F, 0.01F, 0.012F) + Vec3(0.9F, 1, 0.9F) * (0.42F * from(kLampCenter, 30));
    for (const Vec3 sconce : sconces) light += kWarmLight * (4 * std::pow(from(sconce, 8), 1.7F));
    // Below the bed's height the table blocks the light, down to 12% right under it. Higher
    // vertices, such as the upper walls, are left alone.
    return vertex.position.y < kBedHeight ? light * (1 - 0.88F * tableShade(vertex.position))
                                          : light;
}

// Reads positions and normals as they stand in the room, so a mesh has to be moved, flipped and
// tinted before it comes here.
MeshData lit(MeshData mesh) {
    const std::vector<Vec3> sconces = sconcePlaces();
    for (Vertex& vertex : mesh.vertices) {
        // The square root is a rough gamma encoding: a light of 0.25 multiplies the colour by 0.5.
        const Vec3 light = glm::sqrt(roomLight(vertex, sconces));
        const Color was = vertex.color;
        vertex.color = {was.r * light.r, was.g * light.g, was.b * light.b};
    }
    return mesh;
}

/// Dims the room toward -z, which in the showroom lies behind the menus' titles and buttons.
MeshData dimmedAtTheLeft(MeshData mesh) {
    for (Vertex& vertex : mesh.vertices) {
        const float toTheLeft = kCenter.z - vertex.position.z;
        // Full brightness up to 2 units left of the centre, 0.64 at 18, and 0.28 from 34 on.
        vertex.color = shaded(vertex.color, 1 - 0.72F * glm::smoothstep(2.0F, 34.0F, toTheLeft));
    }
    return mesh;
}

MeshData floorMesh() {
    constexpr float kCarpetTile = 9;
    // The plane is cut into 32 by 24 cells because light is kept per vertex; a coarser floor would
    // lose the table's soft shade.
    MeshData floor =
        shapes::plane(kHalfRoom * 2.0F, 32, 24).move(atHeight(kCenter, kRoomFloorHeight));
    for (Vertex& vertex : floor.vertices) {
        vertex.uv =
            Vec2(vertex.position.x - kCenter.x, vertex.position.z - kCenter.z) / kCarpetTile;
    }
    return lit(floor);
}

MeshData ceilingMesh() {
    // Flipped to face down into the room, and before it is lit, since the light depends on the
    // normals.
    MeshData ceiling = shapes::plane(kHalfRoom * 2.0F, 16, 12).flip();
    return lit(ceiling.move(atHeight(kCenter, kCeilingHeight)).tint(Color::hex(0x4A4034)));
}

Material baked(Texture texture, int queue) {
    return Material(Shader::unlit(), {.queue = queue}).setMainTexture(std::move(texture));
}

// The name serves both the object and its mesh, so parts with different shapes or light need
// different names.
Object& addPart(Object& room, const std::string& name, Mesh::Maker make, Material material) {
    Object& part = room.addChild(name);
    part.add<Backdrop>(Mesh::named(name, std::move(make)), std::move(material));
    return part;
}

/// Each wall has meshes of its own, so that a camera skips those behind it.
void addWalls(Object& room, Use use) {
    struct Layer {
        const char* name;
        MeshData WallMeshes::*mesh;
        Material material;
    };
    const Texture pictures = Texture::svg("art/room_pictures.svg", 192 * kPictureCount, 256);
    const Layer layers[] = {
        {"paper", &WallMeshes::paper, baked(wallpaper(), queues::Walls)},
        {"wood", &WallMeshes::wood, baked(mahogany(), queues::Walls)},
        {"fittings", &WallMeshes::plain, baked({}, queues::Furniture)},
        {"pictures", &WallMeshes::pictures, baked(pictures, queues::Furniture)},
        {"lamps", &WallMeshes::glowing, baked({}, queues::Furniture)},
    };
    for (int wall = 0; wall < kWallCount; ++wall) {
        for (const Layer& layer : layers) {
            // Copies what it needs, because the mesh may be made after the loop has moved on.
            const auto make = [wall, use, mesh = layer.mesh] {
                const MeshData bare = wallMeshes(wall).*mesh;
                // The glowing parts are light sources, so no light is baked into them, though the
                // menus still dim them.
                const MeshData shown = mesh == &WallMeshes::glowing ? bare : lit(bare);
                return use == Use::Menus ? dimmedAtTheLeft(shown) : shown;
            };
            // The menus' walls have names of their own, which keeps their darker meshes apart from
            // those of a match.
            addPart(
                room,
                fmt::format("{} {} {}", use == Use::Menus ? "Dim wall" : "Wall", wall, layer.name),
                make, layer.material);
        }
    }
}

/// Returns the canopy.
Object& buildRoom(Scene& scene, Use use) {
    Object& room = scene.add("Room");
    addWalls(room, use);
    addPart(room, "Room floor", floorMesh, baked(carpet(), queues::Walls));
    addPart(room, "Room ceiling", ceilingMesh, baked({}, queues::Walls)).layer = kOverheadLayer;
    Object& canopy = room.addChild("Room canopy", kLampCenter);
    canopy.add<MeshRenderer>(Mesh::named("canopy", canopyMesh), baked({}, queues::Table));
    canopy.layer = kOverheadLayer;
    return canopy;
}

void addDisplayBalls(Scene& scene) {
    Object& balls = scene.add("Display balls");
    const Template shadow = ballShadow();
    for (const auto& [number, spot] : ballsSetUp(kBallRadius)) {
        Object& ball = balls.addChild("Display ball", atHeight(spot, kBallCenterHeight));
        ball.setLocalScale(kBallRadius / kBallModelRadius);
        number == 0 ? dressCueBall(ball) : dressBall(ball, number);
        // The shadow hangs under the group and not under the ball, whose scale would otherwise
        // shrink or stretch it.
        instantiate(shadow, balls).setPosition(spot);
    }
}

}  // namespace

void addRoom(Scene& scene) {
    buildRoom(scene, Use::Match);
}

Showroom addShowroom(Scene& scene) {
    // The canopy hangs lower than over a match, where it must clear the cameras.
    constexpr float kCanopyHeight = 15.5F;
    Object& canopy = buildRoom(scene, Use::Menus);
    canopy.setPosition(atHeight(kLampCenter, kCanopyHeight));
    // As a child of the canopy the haze hangs from it, and its height is what is left between the
    // canopy and the bed.
    canopy.addChild("Haze").add<MeshRenderer>(
        Mesh::named("haze", [] { return hazeMesh(kCanopyHeight - kBedHeight); }),
        Material(Shader::unlit(), {.blend = Blend::Additive, .cull = Cull::None}));
    const Material cloth = addTable(scene);
    addDisplayBalls(scene);

    Object& cue = scene.add("Display cue", onBed(4, -9) + kUp * 0.12F);
    cue.setEuler({0, 4, 0.5F});
    dressCue(cue);

    Object& eye = scene.add("Main Camera", onBed(57, -29) + kUp * 13.0F);
    eye.tag = Camera::kMainTag;
    eye.lookAt(onBed(4, -14.5F) + kUp * 3.6F);
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = 36;
    camera.leastAspect = 16.0F / 9;
    // The camera is a reference to a component that the scene holds, so the result must not be
    // used after the scene is gone.
    return {cloth, camera};
}

}  // namespace snooker::art
