// What the balls run on and against: cloth, cushions and pockets.
#include "content/art/sounds.hpp"
#include "content/art/table_layout.hpp"
#include "content/scenes/table/table_kit.hpp"
#include "engine/physics/floor.hpp"
#include "engine/physics/physics.hpp"
#include "table/pocket_triggers.hpp"
#include "table/table_layers.hpp"
#include "table/tags.hpp"

namespace snooker::table {
namespace {

using namespace layout;

/// Units/s^2. With this much, the softest shots send a ball to the end of the guide's line.
constexpr float kClothFriction = 0.25F;
/// Any livelier, and object balls are often still running when the cue ball ends the shot.
constexpr float kCushionBounce = 0.68F;

// Walls are tall, since the guide's casts climb and dip on their way across the table.
constexpr float kWallFoot = 0.3F;
constexpr float kWallTop = 12;
constexpr float kWallMiddle = (kWallFoot + kWallTop) / 2;
constexpr float kWallHeight = kWallTop - kWallFoot;
/// The guide casts a sphere that is a little wider than a ball. The walls that it sees stand this
/// far behind the cushions, so that it finds them where a ball does, also from a ball that touches.
constexpr float kWallSetBack = 0.055F;
/// From the cushion faces to the walls behind the pockets.
constexpr float kSurroundGap = 2.2F;

constexpr float kMarkerRadius = 0.6F;
/// Inside a hole's edge, so that a cast along the cushion passes a middle pocket.
constexpr float kNumberInset = 0.25F;

Object& addWall(Object& parent, std::string name, const Cushion& line, float setBack, int layer) {
    const Vec3 middle = (line.from + line.to) / 2.0F - line.inward * (setBack + kCushionDepth / 2);
    Object& wall = addMarked(parent, std::move(name), atHeight(middle, kWallMiddle), {}, layer);
    wall.setRotation(lookRotation(line.inward));
    wall.add<BoxCollider>(Vec3(glm::distance(line.from, line.to), kWallHeight, kCushionDepth))
        .bounciness = kCushionBounce;
    return wall;
}

void addCushion(Object& parent, std::string name, const Cushion& cushion, float setBack,
                int layer) {
    addWall(parent, std::move(name), cushion, setBack, layer).tag = tags::kCushion;
    for (const Vec3 center : cushion.jawCenters()) {
        addMarked(parent, "Jaw", atHeight(center, kWallMiddle), tags::kCushion, layer)
            .add<CylinderCollider>(kJawRadius - setBack, kWallHeight)
            .bounciness = kCushionBounce;
    }
}

Object& addWalls(Scene& scene) {
    Object& walls = scene.add("Walls");
    for (const Cushion& cushion : kCushions) {
        addCushion(walls, "Cushion", cushion, 0, layers::kCushion);
        // The computer knows the baulk cushion by this name, and plays into it more squarely.
        const char* name = &cushion == &kCushions.front() ? "REF" : "Wall";
        addCushion(walls, name, cushion, kWallSetBack, layers::kWall);
    }
    constexpr float kX = kHalfLength + kSurroundGap;
    constexpr float kZ = kHalfWidth + kSurroundGap;
    for (const float side : {-1.0F, 1.0F}) {
        const Cushion end{onBed(side * kX, -kZ), onBed(side * kX, kZ), {-side, 0, 0}};
        const Cushion flank{onBed(-kX, side * kZ), onBed(kX, side * kZ), {0, 0, -side}};
        for (const Cushion& line : {end, flank}) addWall(walls, "Surround", line, 0, layers::kWall);
    }
    return walls;
}

/// One slab under the whole table is the bottom of every net.
void addNetFloor(Object& pockets) {
    constexpr Vec3 kSize{4 * kHalfLength, 1, 4 * kHalfWidth};
    addMarked(pockets, "Net floor", atHeight(kCenter, kPocketFloorHeight - kSize.y / 2),
              tags::kClampDown, kIgnoreCastsLayer)
        .add<BoxCollider>(kSize);
    for (const int layer : {layers::kCueBall, layers::kObjectBall, layers::kAimedBall,
                            layers::kRackedRed, layers::kPottedBall}) {
        physics().setLayersCollide(layers::kPottedBall, layer, false);
    }
}

/// Returns the trigger that lets a ball through the bed.
Collider& addDrop(Object& pockets, const PocketHole& hole) {
    // A ball touches these two when its centre is over the edge. It meets the mouth first, which
    // hears its true speed; the sensor pots it in the same step, so no shot can end in between.
    const float radius = hole.radius - kBallRadius;
    constexpr float kDepth = 1;
    Object& mouth = addMarked(pockets, "Mouth", hole.center, {}, kIgnoreCastsLayer);
    addTrigger<CylinderCollider>(mouth, radius, kDepth);
    auto& receiver = mouth.add<_BallReceiveTrigger>();
    receiver.softPocket = sounds::PocketSoft;
    receiver.hardPocket = sounds::PocketHard;

    Object& sensor = addMarked(pockets, std::string(names::kPotSensor), hole.center, tags::kPocket,
                               kIgnoreCastsLayer);
    sensor.add<Pocket>();

    Object& net =
        addMarked(pockets, "Net", atHeight(hole.center, kWallFoot), {}, kIgnoreCastsLayer);
    addTrigger<CylinderCollider>(net, hole.radius, 0.1F);
    net.add<_PushToPocket>();
    return addTrigger<CylinderCollider>(sensor, radius, kDepth);
}

Object& addMarkers(Object& pockets, const PocketHole& hole, int number) {
    Object& numbered =
        addMarked(pockets, fmt::format("PCM{}", number), atHeight(hole.center, kWallMiddle),
                  tags::kPocketNumber, layers::kPocketNumber);
    addTrigger<CylinderCollider>(numbered, hole.radius - kNumberInset, kWallHeight);

    Object& marker = addMarked(pockets, fmt::format("Pocket{}", number),
                               atHeight(hole.aimPoint, kBallCenterHeight), tags::kPocketMarker,
                               layers::kPocketMarker);
    addTrigger<SphereCollider>(marker, kMarkerRadius);
    return marker;
}

/// A ball that gets past the surround, or over the walls, has left the table: it is caught by
/// one of these, or at the last by the room's floor, and taken out of play.
void addOffTable(Scene& scene) {
    Object& off = scene.add("OffTable");
    constexpr float kThickness = 20;
    constexpr float kAround = kSurroundGap + kCushionDepth + kThickness / 2;
    constexpr float kFoot = kPocketFloorHeight - 2;  // Under the net floor, clear of the nets.
    constexpr float kHeight = kWallTop - kFoot;
    constexpr float kMiddle = (kWallTop + kFoot) / 2;
    constexpr Vec3 kOuter{2 * (kHalfLength + kAround + kThickness / 2), kHeight,
                          2 * (kHalfWidth + kAround + kThickness / 2)};
    for (const float side : {-1.0F, 1.0F}) {
        const Vec3 end = atHeight(onBed(side * (kHalfLength + kAround), 0), kMiddle);
        addTrigger<BoxCollider>(addMarked(off, "Bottom", end, tags::kBottom, kIgnoreCastsLayer),
                                Vec3(kThickness, kHeight, kOuter.z));
        const Vec3 flank = atHeight(onBed(0, side * (kHalfWidth + kAround)), kMiddle);
        addTrigger<BoxCollider>(addMarked(off, "Bottom", flank, tags::kBottom, kIgnoreCastsLayer),
                                Vec3(kOuter.x, kHeight, kThickness));
    }
    addTrigger<BoxCollider>(
        addMarked(off, std::string(names::kOuterWall), atHeight(kCenter, kWallTop + kThickness / 2),
                  {}, kIgnoreCastsLayer),
        Vec3(kOuter.x, kThickness, kOuter.z));
    constexpr float kRoomFloor = 200;
    addMarked(off, "Floor", atHeight(kCenter, kFoot - 1), tags::kGround, kIgnoreCastsLayer)
        .add<BoxCollider>(Vec3(kRoomFloor, 1, kRoomFloor));
}

}  // namespace

std::vector<Ref<Object>> addBed(Scene& scene, TableParts& parts) {
    auto& cloth = scene.add("Cloth", kCenter).add<Floor>();
    cloth.size = Vec2(kHalfLength + kSurroundGap, kHalfWidth + kSurroundGap) * 2.0F;
    cloth.friction = kClothFriction;
    cloth.rollsBodies = true;
    parts.walls = addWalls(scene);

    Object& pockets = scene.add("Pockets");
    addNetFloor(pockets);
    addOffTable(scene);

    std::vector<Ref<Object>> markers;
    for (const PocketHole& hole : kPockets) {
        cloth.openings.emplace_back(addDrop(pockets, hole));
        markers.emplace_back(addMarkers(pockets, hole, static_cast<int>(markers.size()) + 1));
    }
    return markers;
}

}  // namespace snooker::table
