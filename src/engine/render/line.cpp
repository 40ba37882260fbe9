/*
 * Turns a line's world points into a flat strip of triangles that faces the camera, with its width
 * given in pixels. shapeFor fetches the points, which first works out a waiting spline, and has
 * appendRibbon build the strip anew for that camera. The setters only store what they are given,
 * so the cost falls on whoever next asks for the points.
 */
#include "engine/render/line.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/path.hpp"

namespace engine {
namespace {

// In world units. A segment of no length has no direction to take its sides from.
constexpr float kShortestSegment = 1e-3F;

std::vector<Vec3> withoutRepeats(std::span<const Vec3> points) {
    std::vector<Vec3> kept;
    for (const Vec3 point : points) {
        if (!isFinite(point)) continue;
        if (kept.empty() || glm::distance(kept.back(), point) > kShortestSegment) {
            kept.push_back(point);
        }
    }
    return kept;
}

/// A strip that faces a low camera would sink into the surface that its line lies on. Slid toward
/// the camera, its lower edge stays at the line's height and at the same place on the screen.
Vec3 keptAbove(Vec3 edge, float height, Vec3 toCamera) {
    // Caps the slide at 20 times the drop, as it grows without limit toward a level view. With
    // toCamera.y at 0.5, an edge 0.1 too low moves 0.2 and so rises by 0.1.
    constexpr float kLowestSlope = 0.05F;
    if (edge.y >= height || toCamera.y < kLowestSlope) return edge;
    return edge + toCamera * ((height - edge.y) / toCamera.y);
}

/// The two edges of the strip at one of its points.
std::pair<Vec3, Vec3> edgesAt(const std::vector<Vec3>& points, std::size_t i, float width,
                              const Camera& camera) {
    const Object& eye = camera.object();
    const auto toCamera = [&](Vec3 from) {
        return camera.orthographic ? -eye.forward() : normalized(eye.position() - from);
    };
    const Vec3 point = points[i];
    const auto sideOf = [&](Vec3 way) {
        const Vec3 side = glm::cross(normalized(way), toCamera(point));
        // Without its part along the view, the side keeps both edges at the point's own depth, so
        // one unitsPerPixel serves both.
        return normalized(side - eye.forward() * glm::dot(side, eye.forward()));
    };
    const Vec3 in = sideOf(point - points[i > 0 ? i - 1 : i]);
    const Vec3 out = sideOf(points[std::min(i + 1, points.size() - 1)] - point);
    const Vec3 side = normalized(in + out);
    // Widens a joint so that the strip keeps its width through the bend: a right angle on the
    // screen gives 1 / 0.707, about 1.41. The floor of 0.5 stops the spike of a sharper bend at
    // twice the half width.
    const float mitre = 1 / std::max({glm::dot(side, in), glm::dot(side, out), 0.5F});

    const float distance = glm::dot(point - eye.position(), eye.forward());
    const Vec3 half = side * (mitre * width / 2 * camera.unitsPerPixel(distance));
    return {keptAbove(point - half, point.y, toCamera(point - half)),
            keptAbove(point + half, point.y, toCamera(point + half))};
}

}  // namespace

void appendRibbon(MeshData& mesh, std::span<const Vec3> points, float width, const Camera& camera,
                  bool continuousTexture) {
    const std::vector<Vec3> line = withoutRepeats(points);
    std::vector<float> lengths{0};
    for (std::size_t i = 1; i < line.size(); ++i) {
        lengths.push_back(lengths.back() + glm::distance(line[i - 1], line[i]));
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
        // Segments share no vertices, since a joint may need u = 1 for one and 0 for the next.
        // Lengths of 1 and 3 give a continuous u of 0, 0.25 and 1. Fewer than two points add
        // nothing.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const std::size_t end : {i - 1, i}) {
            const float u = continuousTexture ? lengths[end] / lengths.back() : end == i ? 1 : 0;
            const auto [left, right] = edgesAt(line, end, width, camera);
            mesh.vertices.push_back({left, kUp, {u, 0}});
            mesh.vertices.push_back({right, kUp, {u, 1}});
        }
        for (const std::uint32_t corner : {0U, 1U, 3U, 0U, 3U, 2U}) {
            mesh.indices.push_back(first + corner);
        }
    }
}

Line& Line::create(Scene& scene, std::string_view name, int pointCount, Material material,
                   float width) {
    Line& line = scene.add("Vector " + std::string(name)).add<Line>();
    line.points_.assign(static_cast<std::size_t>(pointCount), kZero);
    line.material = std::move(material);
    line.width = width;
    return line;
}

void Line::setPoints(std::span<const Vec3> points) {
    // A spline left waiting would overwrite these points at the next points().
    pendingSpline_.clear();
    points_ = std::vector(points.begin(), points.end());
}

void Line::setSpline(std::span<const Vec3> controlPoints) {
    // The size of points_ still decides how many points the spline yields.
    pendingSpline_.assign(controlPoints.begin(), controlPoints.end());
}

const std::vector<Vec3>& Line::points() const {
    if (!pendingSpline_.empty()) {
        // At least 1, so that a single point does not divide 0 by 0. Five points fall at 0, 0.25,
        // 0.5, 0.75 and 1.
        const float last = std::max(static_cast<float>(points_.size()) - 1, 1.0F);
        for (std::size_t i = 0; i < points_.size(); ++i) {
            points_[i] = pointOnPath(pendingSpline_, static_cast<float>(i) / last);
        }
        pendingSpline_.clear();
    }
    return points_;
}

Visual::Placed Line::shapeFor(const Camera& camera) {
    if (!active) return {};
    MeshData mesh;
    appendRibbon(mesh, points(), width, camera, continuousTexture);
    // The returned handle shares ribbon_, so the next call with another camera replaces what it
    // shows.
    ribbon_.setData(std::move(mesh));
    return {ribbon_};
}

}  // namespace engine
