// Draws the world's cameras with OpenGL ES 3.0.
#pragma once

#include "engine/render/camera_pass.hpp"
#include "engine/render/fingerprint.hpp"
#include "engine/render/gpu.hpp"

namespace engine {

class FrameTarget;

/// Made once a GL context is current, and destroyed while it still is. It multisamples in a buffer
/// of its own, so the context's framebuffer needs neither samples nor depth.
class Renderer {
public:
    /// A window that shows alpha gets none but 1: the desktop behind must not show through.
    explicit Renderer(bool windowShowsAlpha = false);
    ~Renderer();

    /// Fills the bound framebuffer, of screen().pixels(), with what the cameras see (black without
    /// one). It leaves the viewport whole, and depth test, culling, scissor and blending off. A
    /// picture whose cameras, lights and visuals are as they were when it was last drawn is not
    /// drawn again: its kept samples are shown.
    void draw();
    /// Shows the picture last drawn again in `area` of the bound framebuffer alone, in real pixels
    /// from the bottom left, for what lies over it to be drawn anew there. Only while prepare()
    /// finds the cameras' picture unchanged.
    void restore(Rect area);
    /// Gathers what the cameras will draw, for the next draw. True if that differs from the
    /// picture last drawn.
    bool prepare();
    /// Where only a small part of the prepared picture differs from the one last drawn, and that
    /// part can be told, draws it again there alone and keeps it, and returns that part in real
    /// pixels from the bottom left; restore() then shows it. Nothing, where the whole must be
    /// drawn.
    std::optional<Rect> drawChangedPart();
    /// Whether the last draw drew the cameras' picture anew.
    [[nodiscard]] bool drewAnew() const { return drewAnew_; }
    /// What the bound framebuffer holds now.
    [[nodiscard]] Bitmap readPicture() const;

private:
    /// What a camera's picture was drawn from, told item by item.
    struct PassPrint {
        Fingerprint eye;
        std::vector<CameraPass::Drawn> items;
    };

    void drawPasses(std::vector<CameraPass>& passes, bool isCovered,
                    std::optional<Rect> within = std::nullopt);
    [[nodiscard]] std::optional<Rect> changedPart() const;

    Gpu gpu_;
    std::unique_ptr<FrameTarget> target_;
    std::vector<CameraPass> passes_;
    Fingerprint next_;
    Fingerprint drawn_;  ///< Of the picture that the target holds.
    std::vector<PassPrint> nextPasses_;
    std::vector<PassPrint> drawnPasses_;
    bool isPrepared_ = false;
    /// Whether the target holds the picture last drawn, rather than it being black.
    bool drewCameras_ = false;
    bool drewAnew_ = true;
    bool windowShowsAlpha_;
};

}  // namespace engine
