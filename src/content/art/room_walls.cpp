/*
 * Builds the four walls of the room from a short text for each, one character to a bay. A wall is
 * made flat in its own frame, with its parts sorted into one mesh per kind of material; then it
 * gets its texture coordinates, and last it is turned and moved to its side of the room. The
 * helpers only append to the meshes they are given, and each takes the x at which to build. The
 * places of the sconces are worked out separately from the same texts and the same turn, so both
 * have to change together.
 */
#include "content/art/room_walls.hpp"

#include "content/art/surfaces.hpp"
#include "engine/render/mesh_shapes.hpp"

#include <string_view>

namespace snooker::art {
namespace {

// A wall is built on z = 0, facing -z, with its middle at x = 0. Heights are true heights.

constexpr float kFloor = layout::kRoomFloorHeight;
constexpr float kDado = 7;
// Measured from the foot of a pilaster. The mesh and `sconcePlaces` both use it, so the places
// stay on the shades.
constexpr Vec3 kSconce{0, 17.5F, -2.8F};
constexpr Color kBrass = Color::hex(0xC9A24E);
constexpr Color kLeather = Color::hex(0x3F7355);

/// What fills each bay: a picture by its number, a window, the cue rack or the scoreboard.
constexpr std::string_view kBays[kWallCount] = {"w0r12s0w", "1w20w1", "w2s01r2w", "0w12w0"};

// The length of the text is the number of bays, 8 or 6 here, so a character more makes the wall a
// bay longer.
float bayCount(int wall) {
    return static_cast<float>(kBays[wall].size());
}

Quat turnOf(int wall) {
    return angleAxis(90 * static_cast<float>(wall), kUp);
}

// From the middle of the room out to the wall. Even walls stand across the room's depth and odd
// ones across its width, hence the two distances.
Vec3 footOf(int wall) {
    const float distance = wall % 2 == 0 ? kHalfRoom.y : kHalfRoom.x;
    return atHeight(layout::kCenter, 0) + turnOf(wall) * kForward * distance;
}

/// The x of the pilaster at the left of a bay.
float pilasterX(int wall, float bay) {
    // On a wall of 8 bays, bay 0 starts 4 bay widths left of the middle and bay 4 starts at x = 0.
    return (bay - bayCount(wall) / 2) * kBayWidth;
}

// Stands up what was built lying down: its top then faces -z, into the room, and its +z becomes
// up. Shapes for this function are therefore drawn with z as their height.
MeshData upright(MeshData lying, Vec3 place) {
    return lying.turn(angleAxis(-90, kRight)).move(place);
}

MeshData block(Vec3 size, Vec3 place, Color color = colors::White) {
    return shapes::box(size).move(place).tint(color);
}

/// A moulding round a rectangle, from a profile of (inward, proud of the wall).
MeshData moulding(Vec2 size, std::span<const Vec2> profile, Vec3 place) {
    // The path starts and ends in the middle of the top side, so its seam is on a straight run and
    // not in a corner. Each corner is in it twice, as the end of one side and the start of the
    // next.
    const float x = size.x / 2;
    const float z = size.y / 2;
    const Vec3 path[] = {{0, 0, z},   {x, 0, z},   {x, 0, z},  {x, 0, -z}, {x, 0, -z},
                         {-x, 0, -z}, {-x, 0, -z}, {-x, 0, z}, {-x, 0, z}, {0, 0, z}};
    return upright(shapes::extrusion(profile, path), place);
}

/// A moulding along the wall, from a profile of (proud of the wall, height).
MeshData course(float length, std::span<const Vec2> profile) {
    std::vector<Vec3> path;
    for (float x = -length / 2; x <= length / 2; x += kBayWidth / 2) path.push_back(kRight * x);
    return shapes::extrusion(profile, path);
}

MeshData facing(Vec2 size, float bottom, float cell) {
    // The division is rounded down, so cells are never smaller than `cell`: 10 at 4.5 gives two
    // cells of 5. A size below `cell` would give none.
    const glm::ivec2 cells(size / cell);
    return upright(shapes::plane(size, cells.x, cells.y), kUp * (bottom + size.y / 2));
}

void addPanelling(WallMeshes& meshes, float length) {
    constexpr Vec2 kSkirting[] = {{0, kFloor + 2.8F}, {0.6F, kFloor + 2.3F}, {0.6F, kFloor}};
    constexpr Vec2 kDadoRail[] = {
        {0, kDado + 0.6F}, {0.9F, kDado + 0.4F}, {0.9F, kDado - 0.2F}, {0, kDado - 1}};
    constexpr Vec2 kCornice[] = {
        {2.4F, kCeilingHeight}, {0.6F, kCeilingHeight - 2}, {0, kCeilingHeight - 4}};
    constexpr Vec2 kBead[] = {{0, 0}, {0.25F, 0.45F}, {0.7F, 0}};
    constexpr Vec2 kPanel{6.4F, 12.2F};

    meshes.paper = facing({length, kCeilingHeight - kDado}, kDado, 2.25F);
    // Tinted before the mouldings are appended, so that only the flat boards are darkened.
    meshes.wood = facing({length, kDado - kFloor}, kFloor, 4.5F).tint(shaded(colors::White, 0.8F));
    meshes.wood.append(course(length, kSkirting)).append(course(length, kDadoRail));
    meshes.wood.append(course(length, kCornice));
    // `bay` is the middle of each bay; with 8 of them, the first is 3.5 bay widths left of the
    // wall's middle. Two panels 6.4 wide stand 3.9 to either side of it, which leaves 1.4 between
    // them.
    for (float bay = (kBayWidth - length) / 2; bay < length / 2; bay += kBayWidth) {
        for (const float x : {bay - 3.9F, bay + 3.9F}) {
            meshes.wood.append(moulding(kPanel, kBead, {x, -1.3F, 0}).tint({1.3F, 1.3F, 1.3F}));
        }
    }
}

void addPilaster(WallMeshes& meshes, float x) {
    constexpr Vec2 kSection[] = {{-1.1F, 0}, {-0.8F, 1}, {-0.8F, 1},
                                 {0.8F, 1},  {0.8F, 1},  {1.1F, 0}};
    std::vector<Vec3> path;
    // Steps of 5 don't have to meet the ceiling, so the path runs on until its last point is at or
    // above it. No gap can show at the top.
    for (float y = kFloor; y < kCeilingHeight + 5; y += 5) path.push_back(kForward * y);
    meshes.wood.append(upright(shapes::extrusion(kSection, path), kRight * x));
}

void addSconce(WallMeshes& meshes, float x) {
    constexpr Vec2 kShade[] = {{0.9F, 1.5F}, {1.3F, 0}, {1.75F, -1.3F}, {0, -1.3F}};
    constexpr Vec2 kStem[] = {{0.2F, -1.3F}, {0.2F, -2.4F}, {0.55F, -2.8F}, {0, -3.6F}};
    const Vec3 place = kSconce + kRight * x;
    MeshData shade = shapes::lathe(kShade, 12);
    // The colour depends on the height within the shade, so this has to come before the move:
    // palest near the bottom and a deep orange at the rim, where y is 1.5.
    for (Vertex& vertex : shade.vertices) {
        vertex.color =
            lerp(Color::hex(0xFFE9B8), Color::hex(0xD98F3E), (vertex.position.y + 1) / 2.5F);
    }
    meshes.glowing.append(shade.move(place));
    meshes.plain.append(shapes::lathe(kStem, 6).move(place).tint(kBrass));
    // The arm runs from the stem back to z = -0.8, just inside the pilaster, whose face is at -1.
    meshes.plain.append(block({0.4F, 0.4F, 2}, place + Vec3(0, -2.8F, 1), kBrass));
}

void addPicture(WallMeshes& meshes, float x, int picture) {
    constexpr Vec2 kFrame[] = {{0, 0}, {0.1F, 0.7F}, {0.45F, 0.7F}, {0.9F, 0.2F}};
    constexpr Vec2 kSize{10.4F, 13.4F};
    const Vec3 place{x, 18, 0};
    meshes.plain.append(moulding(kSize, kFrame, place).tint(kBrass));
    // The canvas is 0.8 smaller on each side and stands 0.2 off the wall, so its edge lies just
    // under the inner lip of the frame.
    MeshData canvas = upright(shapes::plane(kSize - 1.6F, 2, 2), place - kForward * 0.2F);
    for (Vertex& vertex : canvas.vertices) {
        // The pictures are side by side in one texture, so picture 2 takes the strip from 2 to 3
        // parts of `kPictureCount`.
        vertex.uv.x = (vertex.uv.x + static_cast<float>(picture)) / kPictureCount;
    }
    meshes.pictures.append(canvas);
}

/// Its curtains are drawn for the night.
void addWindow(WallMeshes& meshes, float x) {
    constexpr float kWidth = 14.5F;
    constexpr float kTop = 34;
    MeshData curtain = shapes::sheet(36, 6, [x](Vec2 uv) {
        // Nine folds across the width; the inner sine shifts them so that they aren't evenly
        // spaced. The same value moves the cloth in depth and shades it, so the parts nearest the
        // room are the lightest.
        const float fold = std::sin(uv.x * 18 * kPi + 1.3F * std::sin(uv.x * 11));
        const Vec3 place{x + (uv.x - 0.5F) * kWidth, lerp(kTop, kFloor, uv.y),
                         -1.7F - 0.55F * fold};
        return Vertex{place, kUp, uv, shaded(Color::hex(0x6A2A2E), 0.8F + 0.2F * fold)};
    });
    // The sheet's vertices were given `kUp` only to fill the field; the real normals come from the
    // folded shape.
    meshes.plain.append(curtain.computeNormals());
    meshes.wood.append(block({kWidth + 1, 2.6F, 2.8F}, {x, kTop, -1.4F}));
}

void addCueRack(WallMeshes& meshes, float x) {
    constexpr Vec2 kShaft[] = {{0.1F, 21}, {0.21F, 7}};
    constexpr Vec2 kButt[] = {{0.21F, 7}, {0.3F, -1}};
    for (const float y : {-1.4F, 16.0F})
        meshes.wood.append(block({12.5F, 0.9F, 2.2F}, {x, y, -1.1F}));
    // Seven cues, 1.6 apart. The shaft and the butt meet at a height of 7 with the same radius, so
    // there is no step, and the butt ends at the top of the lower rail.
    for (float i = -3; i <= 3; ++i) {
        const Vec3 place{x + 1.6F * i, 0, -1.7F};
        meshes.plain.append(shapes::lathe(kShaft, 6).move(place).tint(Color::hex(0xE0C08C)));
        meshes.plain.append(shapes::lathe(kButt, 6).move(place).tint(Color::hex(0x241A16)));
    }
}

void addScoreboard(WallMeshes& meshes, float x) {
    meshes.wood.append(block({14, 7.5F, 0.8F}, {x, 16, -0.4F}));
    for (const float row : {-1.0F, 1.0F}) {
        const Vec3 place{x, 16 + 1.7F * row, -0.9F};
        meshes.plain.append(block({12.4F, 1.9F, 0.1F}, place, Color::hex(0x15110E)));
        meshes.plain.append(block({12.4F, 0.2F, 0.3F}, place - kUp * 0.8F, kBrass));
        // The pointers stand at 3 on the upper row and at -3 on the lower.
        meshes.plain.append(block({0.5F, 1, 0.5F}, place + Vec3(3 * row, -0.6F, 0), kBrass));
        // Twelve marks from -5.5 to 5.5, set slightly before the board so that the two surfaces
        // don't coincide.
        for (float mark = -5.5F; mark < 6; ++mark) {
            const Vec3 at = place + Vec3(mark, 0.25F, -0.1F);
            meshes.plain.append(
                upright(shapes::plane({0.3F, 0.7F}), at).tint(Color::hex(0xE8DFC8)));
        }
    }
}

/// A fluted leather bench for those who wait their turn.
void addBench(WallMeshes& meshes, float x) {
    constexpr float kWidth = 14.4F;
    // Points of (distance from the wall, height), from the top of the back down to the front of
    // the seat. It is static so that the lambda can index it without a capture.
    static constexpr Vec2 kSection[] = {{0.8F, 3},     {2, 3.1F},     {2.9F, 2},
                                        {3.3F, -1.5F}, {3.2F, -4.2F}, {4.5F, -3.9F},
                                        {8, -3.9F},    {9, -4.8F},    {8.8F, -6.8F}};
    constexpr int kRows = std::size(kSection) - 1;
    MeshData cushion = shapes::sheet(24, kRows, [x](Vec2 uv) {
        // The sheet has a row of vertices for each of the nine points; rounding finds the right
        // one even if `uv.y` is slightly off.
        const Vec2 point = kSection[std::lround(uv.y * kRows)];
        // Eight flutes, each three cells wide. The root makes them full and round, with a sharp
        // seam where the sine is 0.
        const float puff = std::sqrt(std::abs(std::sin(uv.x * 8 * kPi)));
        const Vec3 place{x + (uv.x - 0.5F) * kWidth, point.y + 0.25F * puff,
                         -point.x - 0.3F * puff};
        return Vertex{place, kUp, uv, shaded(kLeather, 0.65F + 0.35F * puff)};
    });
    meshes.plain.append(cushion.computeNormals());
    meshes.wood.append(block({kWidth, 4.7F, 7.5F}, {x, kFloor + 2.35F, -4.2F}, colors::Grey));
    for (const float side : {-0.5F, 0.5F}) {
        meshes.wood.append(block({0.9F, 10.5F, 9}, {x + side * kWidth, kFloor + 5.25F, -4.9F}));
    }
}

void furnish(WallMeshes& meshes, char bay, float x) {
    switch (bay) {
        case 'w': return addWindow(meshes, x);
        case 'r': return addCueRack(meshes, x);
        case 's': return addScoreboard(meshes, x);
        default: addPicture(meshes, x, bay - '0');
    }
    // Windows, the rack and the scoreboard have returned by now, so a bench stands only under a
    // picture, and only in the two middle bays, whose middles are half a bay width from x = 0.
    if (std::abs(x) < kBayWidth) addBench(meshes, x);
}

}  // namespace

WallMeshes wallMeshes(int wall) {
    WallMeshes meshes;
    addPanelling(meshes, bayCount(wall) * kBayWidth);
    for (int bay = 0; bay < bayCount(wall); ++bay) {
        const float x = pilasterX(wall, static_cast<float>(bay));
        addPilaster(meshes, x);
        // Every other pilaster from the second on; on 8 bays these are 1, 3, 5 and 7. The loop in
        // `sconcePlaces` has to pick the same ones.
        if (bay % 2 == 1) addSconce(meshes, x);
        furnish(meshes, kBays[wall][bay], x + kBayWidth / 2);
    }
    // Taken from positions in the wall's own frame, so this must come before the turn: on a side
    // wall x would no longer run along the wall, and the pattern would smear.
    for (Vertex& vertex : meshes.paper.vertices) vertex.uv = Vec2(vertex.position) / 3.0F;
    for (Vertex& vertex : meshes.wood.vertices) {
        // The sum of x and z lets the texture vary on faces that look sideways too, where x alone
        // would be constant.
        vertex.uv = {vertex.position.y / 30, (vertex.position.x + vertex.position.z) / 3.5F};
    }
    for (MeshData* mesh :
         {&meshes.paper, &meshes.wood, &meshes.plain, &meshes.pictures, &meshes.glowing}) {
        // Turned first, about the wall's own middle; after the move, the turn would swing the wall
        // about the world's origin.
        mesh->turn(turnOf(wall)).move(footOf(wall));
    }
    return meshes;
}

std::vector<Vec3> sconcePlaces() {
    std::vector<Vec3> places;
    for (int wall = 0; wall < kWallCount; ++wall) {
        // Starts at 1 and goes by 2 to match the odd bays above, and the turn and the foot are
        // applied as they are to the meshes.
        for (float bay = 1; bay < bayCount(wall); bay += 2) {
            places.push_back(footOf(wall) +
                             turnOf(wall) * (kSconce + kRight * pilasterX(wall, bay)));
        }
    }
    return places;
}

}  // namespace snooker::art
