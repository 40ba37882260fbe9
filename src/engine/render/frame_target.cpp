/*
 * Gives the cameras a multisampled framebuffer to draw into and copies the result to other
 * framebuffers. A second, single-sampled framebuffer receives the depth as a texture and, when
 * needed, a resolved copy of the colour. present() shows a new picture or repeats the last one,
 * while keep() and restore() work on an area of that copy. The isResolved_ flag tells whether the
 * copy matches the picture last presented, and each path that reads the copy checks it first.
 */
#include "engine/render/frame_target.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr GLsizei kSamples = 4;
constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24;

GLuint bindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

GLuint attachBuffer(GLenum attachment, GLenum format, GLsizei samples, PixelSize size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples gives ordinary single-sampled storage. The buffer is attached to whichever
    // framebuffer is bound, so the caller must bind its own first.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

void copyColor(unsigned from, unsigned to, Rect area) {
    // The conversion drops fractions, so an edge at 10.6 becomes pixel 10. Source and destination
    // corners are the same because GLES resolves samples only between equal rectangles.
    const glm::ivec2 low(area.min());
    const glm::ivec2 high(area.max());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

FrameTarget::FrameTarget(PixelSize size) : size_(size) {
    resolved_ = bindNewFramebuffer();
    // Bound last, so that both attachments below and the completeness check apply to it and not to
    // resolved_.
    sampled_ = bindNewFramebuffer();
    sampledColor_ = attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
    sampledDepth_ = attachBuffer(GL_DEPTH_ATTACHMENT, kDepthFormat, kSamples, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot draw at {}x{}", size.width, size.height));
    }
}

FrameTarget::~FrameTarget() {
    for (const GLuint framebuffer : {sampled_, resolved_}) glDeleteFramebuffers(1, &framebuffer);
    // The lazily made names may still be 0, which GL ignores when deleting.
    for (const GLuint buffer : {sampledColor_, sampledDepth_, resolvedColor_}) {
        glDeleteRenderbuffers(1, &buffer);
    }
    glDeleteTextures(1, &depthTexture_);
}

void FrameTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
}

void FrameTarget::captureDepth(int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (depthTexture_ == 0) {
        glGenTextures(1, &depthTexture_);
        glBindTexture(GL_TEXTURE_2D, depthTexture_);
        // The format must equal that of the sampled depth buffer, since a depth blit between
        // different formats is an error.
        glTexStorage2D(GL_TEXTURE_2D, 1, kDepthFormat, size_.width, size_.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_,
                               0);
    }
    copy(sampled_, resolved_, GL_DEPTH_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, depthTexture_);
    // The copy has changed the framebuffer bindings; this returns to the samples so that drawing
    // can go on.
    bind();
}

void FrameTarget::present(unsigned framebuffer, bool isNew, bool showsAlpha) {
    if (isNew) isResolved_ = false;
    if (isNew && way_ != Resolve::ThroughOwnBuffer) {
        // Empties the queue of older errors, so that the check after the copy tells only of the
        // copy itself.
        while (glGetError() != GL_NO_ERROR) {
        }
        copy(sampled_, framebuffer, GL_COLOR_BUFFER_BIT);
        if (way_ == Resolve::Untried) {
            way_ = glGetError() == GL_NO_ERROR ? Resolve::Straight : Resolve::ThroughOwnBuffer;
        }
    }
    // A new picture that went straight leaves the copy stale. The first repeat then resolves it
    // once, and later repeats only copy.
    if (!isNew || way_ == Resolve::ThroughOwnBuffer) {
        if (!isResolved_) resolveToOwnBuffer();
        copy(resolved_, framebuffer, GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (showsAlpha) makeOpaque();
}

void FrameTarget::restore(unsigned framebuffer, Rect area, bool showsAlpha) {
    if (!isResolved_) resolveToOwnBuffer();
    copyColor(resolved_, framebuffer, area);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (!showsAlpha) return;
    // A clear obeys the scissor box but not the viewport, so without this the alpha of the whole
    // framebuffer would be overwritten.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y),
              static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height));
    makeOpaque();
    glDisable(GL_SCISSOR_TEST);
}

void FrameTarget::keep(Rect area) {
    // A copy that does not hold the last picture is made whole: the samples now hold the new one.
    if (!isResolved_) return resolveToOwnBuffer();
    copyColor(sampled_, resolved_, area);
}

void FrameTarget::resolveToOwnBuffer() {
    if (resolvedColor_ == 0) {
        // attachBuffer() works on the bound framebuffer, which at this point may be any other.
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
        resolvedColor_ = attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size_);
    }
    copy(sampled_, resolved_, GL_COLOR_BUFFER_BIT);
    isResolved_ = true;
}

void FrameTarget::makeOpaque() {
    // With only alpha writable, the clear sets it to 1 and leaves the colours alone. The full mask
    // must come back, or later draws would write no colour.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void FrameTarget::copy(unsigned from, unsigned to, unsigned buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height, buffers,
                      GL_NEAREST);
}

}  // namespace engine
