// The triangles of one picture of the widgets, gathered into as few draws as their order allows.
#pragma once

#include "engine/render/texture.hpp"
#include "engine/ui/rects.hpp"

#include <vector>

namespace engine {

/// The variants of the shader. A software renderer pays for every line of it at every pixel, so
/// each does no more than it must.
enum class Brush { Flat, Picture, Glyph, Shape, RadialShape, PictureShape };

/// Positions are real pixels from the bottom left; colours are premultiplied.
struct UiVertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};  ///< For a radial gradient, the way from its focus.
    Vec4 color{0};
    // For the shapes.
    Vec3 local{0};  ///< Pixels from the shape's centre, and the width of its soft edge.
    Vec4 shape{0};  ///< Half width, half height, corner radius, border width.
    Vec4 border{0};
    Vec4 outerColor{0};
};

inline Vec4 premultiplied(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

class DrawList {
public:
    struct State {
        Brush brush;
        Texture texture;
        Rect clip;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::vector<UiVertex> vertices;  ///< Three for each triangle.
        std::vector<Rect> covered;
    };

    /// Where to add triangles that stay within `bounds`: the latest batch of that state, unless
    /// something drawn after it lies there.
    std::vector<UiVertex>& batchFor(const State& state, Rect bounds);

    [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }

private:
    std::vector<Batch> batches_;
};

/// The upright box outside which the two lists leave every pixel alike: round the triangles that
/// lie between the longest run that both begin with and the longest that both end with, each
/// within its clip, in whole pixels. Empty if the lists are the same.
Rect changedArea(const DrawList& before, const DrawList& after);

/// Adds the two triangles of `rect`; `vertexAt` makes the vertex of a corner.
template <class VertexAt>
void addQuad(std::vector<UiVertex>& vertices, Rect rect, VertexAt vertexAt) {
    const UiVertex low = vertexAt(rect.min());
    const UiVertex high = vertexAt(rect.max());
    vertices.insert(vertices.end(), {low, vertexAt(Vec2{rect.max().x, rect.y}), high, low, high,
                                     vertexAt(Vec2{rect.x, rect.max().y})});
}

}  // namespace engine
