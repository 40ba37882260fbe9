// The drawing of what one camera sees.
#pragma once

#include "engine/render/fingerprint.hpp"
#include "engine/render/mesh_renderer.hpp"

#include <optional>

namespace engine {

class Camera;
class FrameTarget;
class Program;

/// Gathers what the camera sees when made, so that it can be told whether that has changed before
/// anything is drawn.
class CameraPass {
public:
    /// One thing that the pass draws, as a later pass tells it apart from the others: which it is,
    /// what it is drawn from, and the box of real pixels, from the bottom left, outside which it
    /// draws nothing, where that can be told.
    struct Drawn {
        const Visual* visual;
        int slot;  ///< 0 for its material, and from 1 for its extra ones.
        Fingerprint print;
        std::optional<Rect> area;
    };

    explicit CameraPass(const Camera& camera);

    [[nodiscard]] const Camera& camera() const { return camera_; }
    /// Adds all that the pass would draw from: the view, and each item's mesh, place and material.
    void describe(Fingerprint& print) const;
    /// Adds what the pass draws from but its items: the view and the lights.
    void describeEye(Fingerprint& print) const;
    /// Each item with what it is drawn from.
    [[nodiscard]] std::vector<Drawn> drawnItems() const;
    /// Adds the textures that its items' shaders read.
    void gatherTextures(std::vector<Texture>& textures) const;
    /// Clears the camera's viewport of the bound target, and draws the visuals in its view; only
    /// `within` that box of real pixels, if one is given, and then only the items that reach it.
    void run(FrameTarget& target, std::optional<Rect> within = std::nullopt);

private:
    struct Item {
        Visual::Placed shape;
        Material material;
        float distance;
        const Visual* visual;
        int slot;
        std::optional<Rect> area;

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
    [[nodiscard]] std::optional<Rect> areaOf(const Bounds& box, const Mat4& toClip,
                                             const Material& material) const;
    void clear(std::optional<Rect> within) const;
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
