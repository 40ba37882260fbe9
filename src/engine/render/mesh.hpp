// Triangles to draw. A Mesh is a cheap handle, and its vertices are made when first drawn.
#pragma once

#include "engine/core/bounds.hpp"
#include "engine/core/math.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position = kZero;
    Vec3 normal = kUp;
    Vec2 uv{0, 0};
    Color color = colors::White;  ///< Multiplies the material's; holds baked light and shade.
};

/// A triangle's corners run clockwise seen from its front, so (b - a) x (c - a) points outward.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three to a triangle.
    /// What a camera must see for the mesh to be drawn, where that is not the vertices' own box.
    std::optional<Bounds> customBounds;

    [[nodiscard]] Bounds bounds() const;

    MeshData& append(const MeshData& other);
    MeshData& move(Vec3 offset);
    MeshData& turn(Quat rotation);
    /// A negative factor mirrors it, and its front stays outside.
    MeshData& scale(Vec3 factors);
    MeshData& tint(Color color);
    /// Makes its back its front.
    MeshData& flip();
    /// Gives each vertex the mean normal of its triangles.
    MeshData& computeNormals();
};

/// Copies share one mesh. An empty handle draws nothing.
class Mesh {
public:
    using Maker = std::function<MeshData()>;

    Mesh() = default;
    /// The process's one mesh of that name; see Texture::named.
    static Mesh named(std::string_view name, Maker make);
    /// A mesh that goes with its last handle.
    explicit Mesh(MeshData data);

    // Of size 1, centred on the origin.
    static Mesh cube();
    static Mesh sphere();
    /// Lies flat and faces up; the top of its picture is toward +z.
    static Mesh plane();

    explicit operator bool() const { return content_ != nullptr; }
    bool operator==(const Mesh&) const = default;

    [[nodiscard]] const MeshData& data() const;
    void setData(MeshData data);

    /// What a picture drawn with it depends on: which mesh it is, and which of its contents.
    [[nodiscard]] std::pair<const void*, unsigned> identity() const {
        return {content_.get(), content_ ? content_->version : 0};
    }

private:
    friend class Gpu;

    struct Content {
        Maker make;  ///< Empty once `data` is made.
        MeshData data;
        unsigned version = 1;
    };

    std::shared_ptr<Content> content_;
};

}  // namespace engine
