/*
 * Draws the cameras into a target of its own and presents from there, so that an unchanged picture
 * can be shown without drawing it. prepare() gathers the passes and describes them in next_ and
 * nextPasses_. draw() or drawChangedPart() uses these up and swaps them into drawn_ and
 * drawnPasses_, which the next comparison is made against. restore() copies from the kept picture
 * and draws no camera.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/camera_pass.hpp"
#include "engine/render/frame_target.hpp"

#include <GLES3/gl3.h>

#include <map>

namespace engine {
namespace {

/// A part larger than this share of the screen is drawn whole: a part costs a little more a pixel.
constexpr float kLargestPart = 0.5F;

bool fillsScreen(const Camera* camera) {
    return camera->viewport == Rect{0, 0, 1, 1};
}

/// In the order of drawing, without those that a later one covers wholly.
std::vector<Camera*> camerasToDraw() {
    std::vector<Camera*> cameras = Camera::all();
    // Stable, so that cameras of equal depth keep their order from frame to frame.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    const auto lastFull = std::find_if(cameras.rbegin(), cameras.rend(), fillsScreen);
    // base() is one past the camera found, hence the step back. Of full, part, full, part the
    // first two go and the last two stay.
    if (lastFull != cameras.rend()) cameras.erase(cameras.begin(), std::prev(lastFull.base()));
    return cameras;
}

void clearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Also needed before a clear, since glClear obeys the scissor.
void resetState(PixelSize size) {
    constexpr GLenum kSwitches[] = {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND};
    for (const GLenum capability : kSwitches) glDisable(capability);
    glViewport(0, 0, size.width, size.height);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

Renderer::Renderer(bool windowShowsAlpha) : windowShowsAlpha_(windowShowsAlpha) {}
Renderer::~Renderer() = default;

bool Renderer::prepare() {
    passes_.clear();
    for (const Camera* camera : camerasToDraw()) passes_.emplace_back(*camera);
    next_.clear();
    // With the size in the fingerprint, a resize alone counts as a change.
    next_.add(screen().pixels());
    nextPasses_.clear();
    for (const CameraPass& pass : passes_) {
        pass.describe(next_);
        PassPrint& print = nextPasses_.emplace_back();
        pass.describeEye(print.eye);
        print.items = pass.drawnItems();
    }
    isPrepared_ = true;
    drewAnew_ = false;
    return next_ != drawn_ || (!target_ && !passes_.empty());
}

void Renderer::draw() {
    if (!isPrepared_) prepare();
    isPrepared_ = false;
    const PixelSize size = screen().pixels();
    gpu_.sweep();
    resetState(size);
    drewAnew_ = true;
    drewCameras_ = !passes_.empty();
    if (passes_.empty()) {
        // The black goes straight to the bound framebuffer. The target may still hold an older
        // picture, which drewCameras_ keeps restore() and changedPart() from using.
        std::swap(drawn_, next_);
        drawnPasses_.clear();
        return clearToBlack();
    }

    // drawPasses() binds the target, so the framebuffer to present to is noted first.
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    // Comes before the comparison below, so that samples of another size are not presented.
    if (target_ && target_->size() != size) target_.reset();
    if (target_ && next_ == drawn_) {
        drewAnew_ = false;
    } else {
        if (!target_) target_ = std::make_unique<FrameTarget>(size);
        // There is at least one pass here. If any camera fills the screen, camerasToDraw() has
        // left one such in front, so asking the first is enough.
        drawPasses(passes_, fillsScreen(&passes_.front().camera()));
        std::swap(drawn_, next_);
        std::swap(drawnPasses_, nextPasses_);
    }
    passes_.clear();
    target_->present(static_cast<GLuint>(destination), drewAnew_, windowShowsAlpha_);
}

std::optional<Rect> Renderer::drawChangedPart() {
    if (!isPrepared_) prepare();
    const std::optional<Rect> part = changedPart();
    // isPrepared_ is still set, so the draw() that follows uses the passes already gathered.
    if (!part) return std::nullopt;
    isPrepared_ = false;
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    gpu_.sweep();
    resetState(screen().pixels());
    drawPasses(passes_, fillsScreen(&passes_.front().camera()), part);
    target_->keep(*part);
    // restore() reads this binding to learn where to show the part.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(destination));
    std::swap(drawn_, next_);
    std::swap(drawnPasses_, nextPasses_);
    passes_.clear();
    drewAnew_ = true;
    return part;
}

// Pairs the items of both pictures by visual and slot, and returns the box round all that changed,
// appeared or went.
std::optional<Rect> Renderer::changedPart() const {
    const PixelSize size = screen().pixels();
    // The passes are compared by index, so their numbers must match.
    if (!target_ || !drewCameras_ || target_->size() != size || passes_.empty() ||
        nextPasses_.size() != drawnPasses_.size()) {
        return std::nullopt;
    }
    // Starts inside out, so that the first area sets both corners. If none is added, the check
    // after the loop fails and nothing is returned.
    Vec2 low(static_cast<float>(size.width), static_cast<float>(size.height));
    Vec2 high(0);
    bool isBounded = true;
    const auto add = [&](const std::optional<Rect>& area) {
        // An item that cannot tell its area might reach anywhere, so the whole must be drawn.
        if (!area) isBounded = false;
        if (!area || !(area->width > 0 && area->height > 0)) return;
        low = glm::min(low, area->min());
        high = glm::max(high, area->max());
    };
    for (std::size_t i = 0; i < nextPasses_.size() && isBounded; ++i) {
        // Another view can move everything, even items whose own prints are the same.
        if (nextPasses_[i].eye != drawnPasses_[i].eye) return std::nullopt;
        std::map<std::pair<const Visual*, int>, const CameraPass::Drawn*> before;
        for (const auto& item : drawnPasses_[i].items) before[{item.visual, item.slot}] = &item;
        for (const auto& item : nextPasses_[i].items) {
            const auto found = before.find({item.visual, item.slot});
            if (found == before.end()) {
                add(item.area);
                continue;
            }
            if (found->second->print != item.print) {
                // The old place must be painted over as well: an item that moved from x 100..150
                // to 140..190 changes 100..190.
                add(found->second->area);
                add(item.area);
            }
            // What is left in the map after this loop has gone from the picture, and its old area
            // is added below.
            before.erase(found);
        }
        for (const auto& [key, gone] : before) add(gone->area);
    }
    if (!isBounded || !(high.x > low.x && high.y > low.y)) return std::nullopt;
    const Vec2 extent = high - low;
    // On 1000 x 800 the limit is 400,000 pixels: a part of 600 x 600 is drawn alone, one of 700 x
    // 600 is not.
    if (extent.x * extent.y > kLargestPart * static_cast<float>(size.width * size.height)) {
        return std::nullopt;
    }
    return Rect{low.x, low.y, extent.x, extent.y};
}

void Renderer::restore(Rect area) {
    // Drops what prepare() gathered, so that the next draw gathers afresh.
    isPrepared_ = false;
    passes_.clear();
    if (!drewCameras_) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y),
                  static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height));
        clearToBlack();
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    GLint destination = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &destination);
    target_->restore(static_cast<GLuint>(destination), area, windowShowsAlpha_);
}

void Renderer::drawPasses(std::vector<CameraPass>& passes, bool isCovered,
                          std::optional<Rect> within) {
    // The textures that are new are made side by side before the first draw that needs them.
    std::vector<Texture> textures;
    for (const CameraPass& pass : passes) pass.gatherTextures(textures);
    gpu_.prepare(textures);
    target_->bind();
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    if (within) {
        const glm::ivec4 cut(within->x, within->y, within->width, within->height);
        glEnable(GL_SCISSOR_TEST);
        glScissor(cut.x, cut.y, cut.z, cut.w);
    }
    // Under the scissor, if `within` is given, so the rest of the kept picture survives.
    if (!isCovered) clearToBlack();
    for (CameraPass& pass : passes) pass.run(*target_, within);
    resetState(screen().pixels());
}

Bitmap Renderer::readPicture() const {
    const auto [width, height] = screen().pixels();
    Bitmap picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    // GL reads rows from the bottom up. With 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + width,
                         &picture.at(0, height - 1 - y));
    }
    for (Pixel& pixel : picture.pixels()) pixel.a = 255;
    return picture;
}

}  // namespace engine
