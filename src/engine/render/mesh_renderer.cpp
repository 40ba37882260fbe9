/*
 * Gives a visual its own material on request and places meshes by their object's matrix.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/core/object.hpp"

namespace engine {

Material& Visual::ownMaterial() {
    // Later calls find the clone in place and keep its changes; a material assigned since is
    // cloned afresh.
    if (material != own_) material = own_ = material.clone();
    return material;
}

Visual::Placed MeshRenderer::shapeFor(const Camera& /*camera*/) {
    return {mesh, object().matrix()};
}

}  // namespace engine
