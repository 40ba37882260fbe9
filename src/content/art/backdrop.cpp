#include "content/art/backdrop.hpp"

#include "content/art/table_layout.hpp"
#include "engine/render/camera.hpp"

namespace snooker::art {
namespace {

using namespace layout;

/// The largest rectangle that fits inside the table's rounded corners reaches this far past the
/// cushion faces.
constexpr float kCovered = kCushionDepth + kRailWidth - 0.65F;

bool isHidden(Vec3 point, Vec3 eye) {
    if (point.y >= kBedHeight || eye.y <= kBedHeight) return false;
    const Vec3 crossing = lerp(eye, point, (eye.y - kBedHeight) / (eye.y - point.y));
    const Vec3 fromCenter = glm::abs(crossing - kCenter);
    return fromCenter.x < kHalfLength + kCovered && fromCenter.z < kHalfWidth + kCovered;
}

MeshData partSeen(const MeshData& whole, Vec3 eye) {
    std::vector<char> hidden;
    hidden.reserve(whole.vertices.size());
    for (const Vertex& vertex : whole.vertices) hidden.push_back(isHidden(vertex.position, eye));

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
    if (!seen_ || eye != seenFrom_) {
        seen_.setData(partSeen(mesh.data(), eye));
        seenFrom_ = eye;
    }
    return {seen_};
}

}  // namespace snooker::art
