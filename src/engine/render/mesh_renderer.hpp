// The components that make an object visible.
#pragma once

#include "engine/core/listed.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class Camera;

/// An object's renderer, of whatever kind: `object.get<Visual>().setEnabled(false)` hides it.
class Visual : public Listed<Visual> {
public:
    Material material;
    /// Each draws the object once more, over its own material.
    std::vector<Material> extraMaterials;

    /// Its material, first made its own so that a change shows on no other object.
    Material& ownMaterial();

    struct Placed {
        Mesh mesh;
        Mat4 matrix{1};  ///< From the mesh's space to the world.
    };
    /// What that camera draws of it. Only called for a picture that may be drawn.
    [[nodiscard]] virtual Placed shapeFor(const Camera& camera) = 0;

private:
    Material own_;
};

class MeshRenderer : public Visual {
public:
    MeshRenderer() = default;
    MeshRenderer(Mesh shownMesh, Material shownMaterial) : mesh(std::move(shownMesh)) {
        material = std::move(shownMaterial);
    }

    Mesh mesh;

    [[nodiscard]] Placed shapeFor(const Camera& camera) override;
};

}  // namespace engine
