#include "content/art/backdrop.hpp"

#include "content/art/table_layout.hpp"
#include "engine/render/camera.hpp"

namespace snooker::art {
namespace {

using namespace layout;

/// The largest rectangle that fits inside the table's rounded corners reaches this far past the
/// cushion faces.
constexpr float kCovered = kCushionDepth + kRailWidth - 0.65F;
/// The triangles left out are hidden from every eye in a box this much either way of the camera,
/// so that a camera that moves within it needs no new mesh.
constexpr float kEyeReach = 1.0F;

bool isHidden(Vec3 point, Vec3 eye) {
    if (point.y >= kBedHeight || eye.y <= kBedHeight) return false;
    const Vec3 crossing = lerp(eye, point, (eye.y - kBedHeight) / (eye.y - point.y));
    const Vec3 fromCenter = glm::abs(crossing - kCenter);
    return fromCenter.x < kHalfLength + kCovered && fromCenter.z < kHalfWidth + kCovered;
}

/// The eyes from which a point is hidden make a cone, so a box lies in it when its corners do.
bool isHiddenFromAll(Vec3 point, Vec3 eyes) {
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        if (!isHidden(point, eyes + corner * kEyeReach)) return false;
    }
    return true;
}

MeshData partSeen(const MeshData& whole, Vec3 eyes) {
    std::vector<char> hidden;
    hidden.reserve(whole.vertices.size());
    for (const Vertex& vertex : whole.vertices) {
        hidden.push_back(isHiddenFromAll(vertex.position, eyes));
    }

    MeshData seen{.vertices = whole.vertices};
    for (auto corner = whole.indices.begin(); corner != whole.indices.end(); corner += 3) {
        if (hidden[corner[0]] && hidden[corner[1]] && hidden[corner[2]]) continue;
        seen.indices.insert(seen.indices.end(), corner, corner + 3);
    }
    return seen;
}

}  // namespace

Visual::Placed Backdrop::shapeFor(const Camera& camera) {
    if (camera.orthographic) return {mesh};
    const Vec3 eye = camera.object().position();
    if (!seen_ || glm::any(glm::greaterThan(glm::abs(eye - seenFrom_), Vec3(kEyeReach)))) {
        seen_.setData(partSeen(mesh.data(), eye));
        seenFrom_ = eye;
    }
    return {seen_};
}

}  // namespace snooker::art
