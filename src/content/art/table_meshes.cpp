#include "content/art/table_meshes.hpp"

#include "content/art/surfaces.hpp"
#include "content/art/table_layout.hpp"
#include "engine/render/mesh_shapes.hpp"

namespace snooker::art {
namespace {

using namespace layout;

// Paths are level at y = 0 and profiles give true heights. A path that runs clockwise round the
// table, as the cushions are listed, has the table to its right.
using Path = std::vector<Vec3>;

constexpr float kWeaveTile = 4.5F;
constexpr Vec2 kGrainTile{19, 3.4F};
constexpr float kCornerRadius = 2.1F;
constexpr float kApronBottom = kPocketFloorHeight - 0.5F;
constexpr float kRimWidth = 0.27F;
constexpr Vec2 kHalfOutside = Vec2(kHalfLength, kHalfWidth) + (kCushionDepth + kRailWidth);

/// The pocket at the start of each cushion.
constexpr int kPocketBefore[] = {0, 1, 3, 5, 4, 2};

const PocketHole& pocketBefore(std::size_t cushion) {
    return kPockets[kPocketBefore[cushion % kCushions.size()]];
}

bool isCorner(const PocketHole& pocket) {
    return pocket.outward.x != 0;
}

/// Angles are clockwise from `direction`, seen from above.
Path arc(Vec3 center, float radius, Vec3 direction, float from, float to) {
    constexpr float kDegreesPerStep = 10;
    const float steps = std::ceil(std::abs(to - from) / kDegreesPerStep);
    Path path;
    for (float step = 0; step <= steps; ++step) {
        const Vec3 outward = angleAxis(lerp(from, to, step / steps), kUp) * direction;
        path.push_back(atHeight(center + outward * radius, 0));
    }
    return path;
}

void extend(Path& path, const Path& more) {
    path.insert(path.end(), more.begin(), more.end());
}

/// The angle from a pocket's back at which a circle round it meets the wood's inner edge.
float angleToWood(const PocketHole& pocket, float radius) {
    const float toWood = kHalfWidth + kCushionDepth - std::abs(pocket.center.z - kCenter.z);
    return toDegrees(std::acos(toWood / radius)) + (isCorner(pocket) ? 45 : 0);
}

/// The part of a pocket's edge that is cut into the bed, clockwise round the table.
Path frontEdge(const PocketHole& pocket) {
    const float angle = angleToWood(pocket, pocket.radius);
    return arc(pocket.center, pocket.radius, pocket.outward, -angle, angle - 360);
}

/// The part that is cut into the wood, `margin` farther out, with the hole to its right.
Path backEdge(const PocketHole& pocket, float margin = 0) {
    const float angle = angleToWood(pocket, pocket.radius + margin);
    return arc(pocket.center, pocket.radius + margin, pocket.outward, -angle, angle);
}

/// The outer edge of the rail top behind a pocket, between two angles from the pocket's back.
Path outerEdge(const PocketHole& pocket, float from, float to) {
    const Vec3 side = glm::sign(pocket.outward);
    const Vec3 corner = kCenter + side * Vec3(kHalfOutside.x, 0, kHalfOutside.y);
    if (!isCorner(pocket)) return {atHeight(corner, 0)};
    return arc(corner - side * kCornerRadius, kCornerRadius, pocket.outward, from, to);
}

/// Once round the table, with the outside to its right.
Path outline() {
    Path path;
    for (std::size_t i = 0; i < kCushions.size(); ++i)
        extend(path, outerEdge(pocketBefore(i), -45, 45));
    path.push_back(path.front());
    std::ranges::reverse(path);
    return path;
}

MeshData flat(const Path& path, float y) {
    std::vector<Vec2> corners;
    for (const Vec3 point : path) corners.emplace_back(point.x, point.z);
    return shapes::polygon(corners, y);
}

MeshData tiled(MeshData mesh, Vec2 tileSize) {
    for (Vertex& vertex : mesh.vertices) vertex.uv /= tileSize;
    return mesh;
}

/// Darkens it from `top` down to `bottom`, where `least` of its colour is left.
MeshData fadingDown(MeshData mesh, float top, float bottom, float least) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.color =
            shaded(vertex.color, lerp(1, least, (top - vertex.position.y) / (top - bottom)));
    }
    return mesh;
}

MeshData cushion(const Cushion& cushion) {
    constexpr float kTop = kRailHeight;
    constexpr Vec2 kSection[] = {{-kCushionDepth, kTop}, {-0.35F, kTop - 0.01F},
                                 {-0.07F, kTop - 0.08F}, {0, kTop - 0.17F},
                                 {-0.06F, kTop - 0.28F}, {-0.3F, kBedHeight}};
    const auto [first, second] = cushion.jawCenters();
    Path face = arc(first, kJawRadius, cushion.inward, 90, 0);
    extend(face, arc(second, kJawRadius, cushion.inward, 0, -90));
    // Darker toward the wood, so that the nose stands out against the bed from every side.
    MeshData mesh = shapes::extrusion(kSection, face);
    for (Vertex& vertex : mesh.vertices) {
        const float toNose = vertex.uv.y / kCushionDepth;
        vertex.color = shaded(colors::White, lerp(0.84F, 1.3F, toNose * toNose));
    }
    return mesh;
}

/// The wood behind one cushion, from the back of one pocket to the back of the next.
MeshData railTop(std::size_t index) {
    const PocketHole& first = pocketBefore(index);
    const PocketHole& second = pocketBefore(index + 1);
    const Path start =
        arc(first.center, first.radius, first.outward, 0, angleToWood(first, first.radius));
    const Path end =
        arc(second.center, second.radius, second.outward, -angleToWood(second, second.radius), 0);
    Path edge = start;
    extend(edge, end);
    extend(edge, outerEdge(second, 0, -45));
    extend(edge, outerEdge(first, 45, 0));

    MeshData top = flat(edge, kRailHeight);
    const Cushion& cushion = kCushions[index];
    for (Vertex& vertex : top.vertices) {
        const Vec3 offset = vertex.position - cushion.from;
        const float across = -glm::dot(offset, cushion.inward) - kCushionDepth;
        vertex.uv = {glm::dot(offset, normalized(cushion.to - cushion.from)),
                     across + 1.3F * static_cast<float>(index)};
        // Shaded as if crowned, so that the lamps draw a sheen along it.
        vertex.normal = normalized(kUp + cushion.inward * lerp(0.42F, -0.2F, across / kRailWidth));
    }
    // The wood's inner face shows only between a pocket's leather and the jaw.
    constexpr Vec2 kInnerFace[] = {{0, kRailHeight}, {0, kBedHeight - 0.1F}};
    const Vec3 along = normalized(cushion.to - cushion.from);
    for (const Path& face :
         {Path{start.back(), start.back() + along}, Path{end.front() - along, end.front()}}) {
        top.append(shapes::extrusion(kInnerFace, face).tint(colors::Grey));
    }
    return top;
}

MeshData leg() {
    constexpr float kTop = kApronBottom;
    constexpr float kFoot = kRoomFloorHeight;
    constexpr Vec2 kTurning[] = {
        {1.9F, kTop},          {1.9F, kTop - 0.5F},    {1.25F, kTop - 0.8F},  {1.2F, kTop - 1.1F},
        {1.65F, kTop - 1.35F}, {1.3F, kTop - 1.65F},   {1.95F, kTop - 2.2F},  {2.25F, kTop - 3},
        {2.1F, kTop - 4},      {1.55F, kTop - 5.4F},   {1.05F, kFoot + 2.4F}, {0.95F, kFoot + 2},
        {1.4F, kFoot + 1.7F},  {0.95F, kFoot + 1.35F}, {1.35F, kFoot + 0.7F}, {1.05F, kFoot}};
    MeshData mesh = shapes::lathe(kTurning, 12);
    for (Vertex& vertex : mesh.vertices) vertex.uv = {vertex.uv.y * 0.6F, vertex.uv.x * 3};
    return fadingDown(mesh.tint(shaded(colors::White, 0.75F)), kTop, kFoot, 0.7F);
}

/// The brass caps over the bolts that hold the cushions on.
MeshData boltCaps(const Cushion& cushion) {
    constexpr Vec2 kDome[] = {{0, 0.14F}, {0.2F, 0.1F}, {0.3F, 0}};
    constexpr float kCaps = 5;
    const MeshData cap = shapes::lathe(kDome, 8).turn(lookRotation(kUp, -cushion.inward));
    MeshData caps;
    for (float i = 0.5F; i < kCaps; ++i) {
        const Vec3 face = lerp(cushion.from, cushion.to, i / kCaps);
        caps.append(MeshData(cap).move(
            atHeight(face - cushion.inward * (kCushionDepth + kRailWidth), 0.6F)));
    }
    return caps;
}

}  // namespace

MeshData bedMesh() {
    Path edge;
    for (std::size_t i = 0; i < kCushions.size(); ++i) extend(edge, frontEdge(pocketBefore(i)));
    return tiled(flat(edge, kBedHeight), Vec2(kWeaveTile));
}

MeshData cushionMesh() {
    constexpr Vec2 kFall[] = {{0, kBedHeight},
                              {0.05F, kBedHeight - 0.04F},
                              {0.08F, kBedHeight - 0.2F},
                              {0.05F, kBedHeight - 0.7F}};
    MeshData mesh;
    for (const Cushion& each : kCushions) mesh.append(cushion(each));
    for (const PocketHole& pocket : kPockets) {
        Path edge = frontEdge(pocket);
        std::ranges::reverse(edge);
        mesh.append(
            fadingDown(shapes::extrusion(kFall, edge), kBedHeight, kBedHeight - 0.7F, 0.2F));
    }
    return tiled(mesh, Vec2(kWeaveTile));
}

MeshData railMesh() {
    constexpr float kTop = kRailHeight;
    constexpr Vec2 kNosing[] = {
        {0, kTop}, {0.24F, kTop - 0.09F}, {0.35F, kTop - 0.4F}, {0, kTop - 0.72F}};
    MeshData mesh = shapes::extrusion(kNosing, outline());
    for (std::size_t i = 0; i < kCushions.size(); ++i) mesh.append(railTop(i));
    return tiled(mesh, kGrainTile);
}

MeshData frameMesh() {
    constexpr Vec2 kApron[] = {{0, kRailHeight - 0.7F}, {0, -0.3F},     {0, -0.3F},
                               {0.22F, -0.55F},         {-0.2F, -0.9F}, {-0.2F, -0.9F},
                               {-0.2F, kApronBottom}};
    MeshData mesh = fadingDown(tiled(shapes::extrusion(kApron, outline()), kGrainTile),
                               kRailHeight + 2, kApronBottom, 0.62F);
    const MeshData turnedLeg = leg();
    for (const float along : {-1.0F, -1 / 3.0F, 1 / 3.0F, 1.0F}) {
        for (const float across : {-1.0F, 1.0F}) {
            const Vec3 place = onBed(along * (kHalfLength - 0.2F), across * (kHalfWidth - 0.1F));
            mesh.append(MeshData(turnedLeg).move(atHeight(place, 0)));
        }
    }
    return mesh;
}

MeshData leatherMesh() {
    constexpr float kTop = kRailHeight;
    constexpr Vec2 kRim[] = {{-kRimWidth, kTop},     {-0.2F, kTop + 0.06F},
                             {-0.06F, kTop + 0.07F}, {0.03F, kTop - 0.02F},
                             {0.04F, kTop - 0.3F},   {0.02F, kBedHeight - 0.45F}};
    MeshData mesh;
    for (const PocketHole& pocket : kPockets)
        mesh.append(shapes::extrusion(kRim, backEdge(pocket)));
    return fadingDown(mesh, kTop, kBedHeight - 0.45F, 0.2F);
}

MeshData brassMesh() {
    constexpr float kTop = kRailHeight;
    constexpr Vec2 kPlate[] = {
        {-0.26F, kTop}, {-0.21F, kTop + 0.045F}, {-0.05F, kTop + 0.05F}, {0.02F, kTop}};
    MeshData mesh;
    for (const PocketHole& pocket : kPockets) {
        mesh.append(shapes::extrusion(kPlate, backEdge(pocket, kRimWidth)));
    }
    for (const Cushion& each : kCushions) mesh.append(boltCaps(each));
    return mesh;
}

MeshData netMesh() {
    constexpr float kTop = kBedHeight - 0.3F;
    constexpr Vec2 kBag[] = {{1.02F, kTop},
                             {0.98F, 0.3F},
                             {0.8F, -0.8F},
                             {0.5F, kPocketFloorHeight},
                             {0, kPocketFloorHeight}};
    MeshData mesh;
    for (const PocketHole& pocket : kPockets) {
        MeshData bag = tiled(shapes::lathe(kBag, 20), {1 / 14.0F, 1 / 6.0F});
        mesh.append(
            bag.flip().scale({pocket.radius, 1, pocket.radius}).move(atHeight(pocket.center, 0)));
    }
    return fadingDown(mesh.tint(shaded(colors::White, 0.5F)), kTop, kPocketFloorHeight, 0);
}

}  // namespace snooker::art
