// Scenery that the table stands in front of.
#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "shared/game.hpp"

namespace snooker::art {

/// Draws a mesh that lies in world space, without the triangles that the table top hides from the
/// camera. A software renderer shades a multisampled pixel even where it fails the depth test, and
/// the table covers most of every view.
class Backdrop : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    [[nodiscard]] Placed shapeFor(const Camera& camera) override;

private:
    Mesh seen_;
    Vec3 seenFrom_ = kZero;  ///< The middle of the eyes that the mesh holds for.
};

}  // namespace snooker::art
