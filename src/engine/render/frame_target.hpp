// The multisampled buffers that the cameras draw into.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/screen.hpp"

namespace engine {

/// Copies the colour of that area, in real pixels from the bottom left, from one framebuffer to the
/// same place in another, which is single-sampled: from samples, it resolves them.
void copyColor(unsigned from, unsigned to, Rect area);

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
    /// Resolves the samples into that framebuffer, and leaves it bound. Unless the picture `isNew`,
    /// it is the one last presented, and comes from a resolved copy, which is cheaper. A window
    /// that `showsAlpha` would let the desktop show through where a surface wrote less than 1.
    void present(unsigned framebuffer, bool isNew, bool showsAlpha);
    /// Copies the picture last presented into `area` of that framebuffer alone, in real pixels from
    /// the bottom left, and leaves it bound.
    void restore(unsigned framebuffer, Rect area, bool showsAlpha);
    /// Resolves the samples of `area`, drawn again, into the copy that restore() shows.
    void keep(Rect area);

private:
    /// Samples resolve only into a buffer of their own format. A window of that format takes them
    /// straight; any other gets them through a buffer of ours, one full-screen copy more.
    enum class Resolve { Untried, Straight, ThroughOwnBuffer };

    void copy(unsigned from, unsigned to, unsigned buffers) const;
    void resolveToOwnBuffer();
    static void makeOpaque();

    PixelSize size_;
    unsigned sampled_ = 0;
    unsigned sampledColor_ = 0;
    unsigned sampledDepth_ = 0;
    Resolve way_ = Resolve::Untried;
    unsigned resolved_ = 0;       ///< Holds the depth texture, and the colour if need be.
    unsigned resolvedColor_ = 0;  ///< Made when first needed.
    bool isResolved_ = false;     ///< Whether it holds the samples' picture.
    unsigned depthTexture_ = 0;   ///< Made when first asked for.
};

}  // namespace engine
