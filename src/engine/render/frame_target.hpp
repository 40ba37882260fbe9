// The multisampled buffers that the cameras draw into.
#pragma once

#include "engine/core/screen.hpp"

namespace engine {

class FrameTarget {
public:
    explicit FrameTarget(PixelSize size);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    [[nodiscard]] PixelSize size() const { return size_; }

    void bind() const;
    /// Copies the depth drawn so far to a texture, which it binds to `unit`.
    void captureDepth(int unit);
    /// Resolves the samples into that framebuffer, and leaves it bound.
    void present(unsigned framebuffer) const;

private:
    void copy(unsigned from, unsigned to, unsigned buffers) const;

    PixelSize size_;
    unsigned sampled_ = 0;
    unsigned sampledColor_ = 0;
    unsigned sampledDepth_ = 0;
    /// Samples resolve only into a buffer of their own format, which a window's need not be.
    unsigned resolved_ = 0;
    unsigned resolvedColor_ = 0;
    unsigned depthTexture_ = 0;  ///< Made when first asked for.
};

}  // namespace engine
