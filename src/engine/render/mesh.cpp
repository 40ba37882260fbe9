/*
 * Edits triangle data in place and shares it through Mesh handles. The edits of MeshData return
 * the object itself, so they can be chained. A Mesh keeps either finished data or a maker that the
 * first data() call runs. setData swaps the contents for all handles at once and raises the
 * version, which tells users of identity() that the mesh has changed.
 */
#include "engine/render/mesh.hpp"

#include "engine/render/mesh_shapes.hpp"

#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace engine {
namespace {

void reverseTriangles(std::vector<std::uint32_t>& indices) {
    // Swapping the outer corners turns a, b, c into c, b, a, which reverses the winding.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 2]);
}

}  // namespace

Bounds MeshData::bounds() const {
    if (customBounds) return *customBounds;
    if (vertices.empty()) return {};
    // Starts from a real vertex, since a box begun at zero would always take in the origin.
    Bounds box{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    return box;
}

MeshData& MeshData::append(const MeshData& other) {
    // Taken before the insertion: with 4 vertices here, the other's index 0 becomes 4.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

MeshData& MeshData::move(Vec3 offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

MeshData& MeshData::turn(Quat rotation) {
    for (Vertex& vertex : vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return *this;
}

MeshData& MeshData::scale(Vec3 factors) {
    for (Vertex& vertex : vertices) {
        vertex.position *= factors;
        // Normals take the inverse factors to stay square to the stretched surface: a slope's
        // (0.71, 0.71, 0) under factors (2, 1, 1) becomes (0.45, 0.89, 0). No factor may be zero,
        // as it divides.
        vertex.normal = normalized(vertex.normal / factors);
    }
    // One or three negative factors mirror the mesh and turn its winding inside out. Two amount to
    // a half turn and need no repair.
    if (factors.x * factors.y * factors.z < 0) reverseTriangles(indices);
    return *this;
}

MeshData& MeshData::tint(Color color) {
    for (Vertex& vertex : vertices) {
        const Color was = vertex.color;
        vertex.color = {was.r * color.r, was.g * color.g, was.b * color.b, was.a * color.a};
    }
    return *this;
}

MeshData& MeshData::flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    reverseTriangles(indices);
    return *this;
}

MeshData& MeshData::computeNormals() {
    for (Vertex& vertex : vertices) vertex.normal = kZero;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Left unnormalized, its length is twice the triangle's area, so larger triangles weigh
        // more in the mean. Vertices at the same place but with separate indices are not merged,
        // which keeps hard edges hard.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
    }
    for (Vertex& vertex : vertices) {
        // A vertex without triangles, or whose normals cancel out, has no direction to normalize.
        vertex.normal = vertex.normal == kZero ? kUp : glm::normalize(vertex.normal);
    }
    return *this;
}

Mesh::Mesh(MeshData data) : content_(std::make_shared<Content>(Content{{}, std::move(data)})) {}

Mesh Mesh::named(std::string_view name, Maker make) {
    static std::map<std::string, Mesh, std::less<>> known;
    // The first maker given for a name stays; later ones are ignored. The map's own handle keeps
    // the mesh alive.
    if (const auto found = known.find(name); found != known.end()) return found->second;
    Mesh mesh{MeshData{}};
    mesh.content_->make = std::move(make);
    known.emplace(name, mesh);
    return mesh;
}

Mesh Mesh::cube() {
    return named("cube", [] { return shapes::box(Vec3(1)); });
}

Mesh Mesh::sphere() {
    return named("sphere", [] { return shapes::sphere(0.5F); });
}

Mesh Mesh::plane() {
    return named("plane", [] { return shapes::plane(Vec2(1)); });
}

namespace {

template <class T>
bool haveSameBytes(const std::vector<T>& one, const std::vector<T>& other) {
    // An empty vector may hold no buffer at all, and memcmp must not be given a null one.
    return one.size() == other.size() &&
           (one.empty() || std::memcmp(one.data(), other.data(), one.size() * sizeof(T)) == 0);
}

bool isSame(const MeshData& one, const MeshData& other) {
    // Bytes that differ for equal values, such as 0 and -0, merely cost a new version.
    return haveSameBytes(one.vertices, other.vertices) &&
           haveSameBytes(one.indices, other.indices) &&
           one.customBounds.has_value() == other.customBounds.has_value() &&
           (!one.customBounds || (one.customBounds->min == other.customBounds->min &&
                                  one.customBounds->max == other.customBounds->max));
}

}  // namespace

const MeshData& Mesh::data() const {
    static const MeshData nothing;
    if (!content_) return nothing;
    // The maker is taken out before it runs, so it runs once, and a maker that asks for its own
    // mesh finds it empty instead of recursing. The version stays the same.
    if (content_->make) content_->data = std::exchange(content_->make, {})();
    return content_->data;
}

void Mesh::setData(MeshData data) {
    if (!content_) content_ = std::make_shared<Content>();
    // Meshes made anew for every picture often come out as they were, and the picture with them.
    if (!content_->make && isSame(content_->data, data)) return;
    *content_ = {{}, std::move(data), content_->version + 1};
}

}  // namespace engine
