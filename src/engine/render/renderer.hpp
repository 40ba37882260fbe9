// Draws the world's cameras with OpenGL ES 3.0.
#pragma once

#include "engine/render/gpu.hpp"

namespace engine {

class FrameTarget;

/// Made once a GL context is current, and destroyed while it still is. It multisamples in a buffer
/// of its own, so the context's framebuffer needs neither samples nor depth.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the bound framebuffer, of screen().pixels(), with what the cameras see (black without
    /// one). It leaves the viewport whole, and depth test, culling, scissor and blending off.
    void draw();
    /// What the bound framebuffer holds now.
    [[nodiscard]] Bitmap readPicture() const;

private:
    Gpu gpu_;
    std::unique_ptr<FrameTarget> target_;
};

}  // namespace engine
