// The drawing of what one camera sees.
#pragma once

#include "engine/render/mesh_renderer.hpp"

namespace engine {

class Camera;
class Fingerprint;
class FrameTarget;
class Program;

/// Gathers what the camera sees when made, so that it can be told whether that has changed before
/// anything is drawn.
class CameraPass {
public:
    explicit CameraPass(const Camera& camera);

    [[nodiscard]] const Camera& camera() const { return camera_; }
    /// Adds all that the pass would draw from: the view, and each item's mesh, place and material.
    void describe(Fingerprint& print) const;
    /// Adds the textures that its items' shaders read.
    void gatherTextures(std::vector<Texture>& textures) const;
    /// Clears the camera's viewport of the bound target, and draws the visuals in its view.
    void run(FrameTarget& target);

private:
    struct Item {
        Visual::Placed shape;
        Material material;
        float distance;

        [[nodiscard]] bool isOpaque() const;
        /// Near things first where that hides the far ones, and last where they blend over them.
        [[nodiscard]] auto rank() const;
    };

    /// The scene's lights as lighting.glsl takes them.
    struct Lighting {
        std::vector<Vec4> places;  ///< A position with w = 1, or the way to the light with w = 0.
        std::vector<Vec4> colors;  ///< Linear, with 1 / range squared in w.
        Vec3 ambient = kZero;
    };

    static Lighting gatherLights();
    [[nodiscard]] std::vector<Item> gatherItems() const;
    static void describeMaterial(const Material& material, Fingerprint& print);
    void clear() const;
    void draw(const Item& item);
    void describeView(const Program& program) const;

    const Camera& camera_;
    Mat4 view_;
    Mat4 viewProjection_;
    Lighting lighting_;
    std::vector<Item> items_;
    Vec4 viewport_{0};  ///< Corner and size in real pixels.

    // What GL is set up for.
    Material material_;
    const Program* program_ = nullptr;
};

}  // namespace engine
