/*
 * Draws the widgets and the immediate-mode GUI with OpenGL, painting only a part of the screen
 * where the rest can be kept. prepare() gathers a DrawList into `next` and compares it with
 * `painted`; each draw moves the one into the other, and prepares by itself if nothing has been
 * prepared since the last. drawOverKeptView() starts from the picture in ShownCopy, restores and
 * repaints the area that differs, and copies that area back. draw() leaves the copy as it is, and
 * so has to mark it as out of date.
 */
#include "engine/ui/ui_painter.hpp"

#include "engine/render/frame_target.hpp"
#include "engine/render/gpu.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/fonts.hpp"
#include "engine/ui/gui_pass.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widget_painting.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace engine {
namespace {

Shader shaderOf(Brush brush) {
    // Indexed by the value of the Brush, so the order here must follow that of its enumerators.
    static const std::array kShaders{
        Shader::define("Ui/Flat", "ui.glsl"),
        Shader::define("Ui/Picture", "ui.glsl", {"PICTURE"}),
        Shader::define("Ui/Glyph", "ui.glsl", {"GLYPH"}),
        Shader::define("Ui/Shape", "ui.glsl", {"SHAPE"}),
        Shader::define("Ui/RadialShape", "ui.glsl", {"SHAPE", "RADIAL"}),
        Shader::define("Ui/PictureShape", "ui.glsl", {"SHAPE", "PICTURE"})};
    return kShaders[static_cast<std::size_t>(brush)];
}

void describeVertex() {
    // The number of floats and the offset of each attribute. Its place in the list is its index in
    // the shader, so the order matters.
    constexpr std::array<std::pair<int, std::size_t>, 7> kAttributes{
        {{2, offsetof(UiVertex, position)},
         {2, offsetof(UiVertex, uv)},
         {4, offsetof(UiVertex, color)},
         {3, offsetof(UiVertex, local)},
         {4, offsetof(UiVertex, shape)},
         {4, offsetof(UiVertex, border)},
         {4, offsetof(UiVertex, outerColor)}}};
    GLuint index = 0;
    for (const auto& [floats, offset] : kAttributes) {
        glEnableVertexAttribArray(index);
        // The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER at this moment,
        // so that has to be bound beforehand.
        glVertexAttribPointer(index++, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<const void*>(offset));
    }
}

Rect wholeScreen() {
    return {0, 0, static_cast<float>(screen().pixels().width),
            static_cast<float>(screen().pixels().height)};
}

void clipTo(Rect clip) {
    const glm::ivec2 low = glm::round(clip.min());
    // The corners are rounded and not the size, so that clips that share an edge still meet: 10.4
    // to 20.6 becomes 10 to 21, which is 11 wide, where the rounded size would be 10.
    const glm::ivec2 size = glm::ivec2(glm::round(clip.max())) - low;
    glScissor(low.x, low.y, size.x, size.y);
}

bool isSame(const DrawList& one, const DrawList& other) {
    return std::ranges::equal(one.batches(), other.batches(), [](const auto& a, const auto& b) {
        // The sizes are compared first, so that memcmp() stays within both. It compares bytes, so
        // 0 and -0 count as different, which costs no more than a repaint.
        return a.state == b.state && a.vertices.size() == b.vertices.size() &&
               std::memcmp(a.vertices.data(), b.vertices.data(),
                           a.vertices.size() * sizeof(UiVertex)) == 0;
    });
}

/// A copy of the last picture shown, view and widgets, since a window need not keep what it
/// presented. Painting is done in the window alone, whose format may round a blend otherwise.
class ShownCopy {
public:
    ShownCopy() = default;
    ~ShownCopy() { release(); }
    ShownCopy(const ShownCopy&) = delete;
    ShownCopy& operator=(const ShownCopy&) = delete;

    /// Whether it holds the last picture shown, at the screen's size.
    [[nodiscard]] bool holdsShown() const { return holdsShown_ && size_ == screen().pixels(); }
    // The buffers stay, for the next take() to fill again.
    void forget() { holdsShown_ = false; }

    /// Copies it into the window, and leaves that bound.
    void show(GLuint window) const {
        copyColor(framebuffer_, window, wholeScreen());
        glBindFramebuffer(GL_FRAMEBUFFER, window);
    }
    /// Takes that area of the window, made anew if the screen's size has changed.
    void take(GLuint window, Rect area) {
        // A new buffer holds nothing yet, so the area must then be the whole screen.
        // drawOverKeptView() sees to that, because holdsShown() is false in the same cases.
        if (framebuffer_ == 0 || size_ != screen().pixels()) make();
        copyColor(window, framebuffer_, area);
        glBindFramebuffer(GL_FRAMEBUFFER, window);
        holdsShown_ = true;
    }

private:
    void make() {
        release();
        size_ = screen().pixels();
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size_.width, size_.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    }

    void release() {
        // OpenGL ignores the name 0, so this also works before the first make().
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        framebuffer_ = color_ = 0;
        holdsShown_ = false;
    }

    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    PixelSize size_;
    bool holdsShown_ = false;
};

}  // namespace

struct UiPainter::Parts {
    Fonts fonts;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint atlas = 0;
    // Gathered, but not painted yet.
    DrawList next;
    // What the last draw was given, and what prepare() compares with.
    DrawList painted;
    // True from prepare() until the next paint().
    bool isPrepared = false;
    ShownCopy shown;
    Rect lastPainted;

    Parts() {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        // The vertex array remembers the attributes along with their buffer, so paint() has only
        // to bind this one object.
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        describeVertex();
        glBindVertexArray(0);

        glGenTextures(1, &atlas);
        bindAtlas();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Fonts::kAtlasSize, Fonts::kAtlasSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, fonts.atlas().data());
        // The default filter reads mipmaps, and without them the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    ~Parts() {
        glDeleteTextures(1, &atlas);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
    }

    void bindAtlas() const {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas);
    }

    DrawList gather() {
        DrawList list;
        paintWidgets(list, fonts);
        // The first list may refer to places in the atlas that clearing gives up, so it is thrown
        // away and the widgets are painted again.
        if (fonts.isAtlasFull()) {
            fonts.clearAtlas();
            list = {};
            paintWidgets(list, fonts);
        }
        // Added last, and so drawn over the widgets.
        ui().guiPass().paint(list);
        return list;
    }

    /// True if any was new.
    static bool uploadTextures(const DrawList& list) {
        std::vector<Texture> textures;
        for (const auto& batch : list.batches()) textures.push_back(batch.state.texture);
        return gpu().prepare(textures);
    }

    /// True if any were new.
    bool uploadGlyphs() {
        const Fonts::Rows rows = fonts.takeChangedRows();
        if (rows.end <= rows.first) return false;
        bindAtlas();
        // Whole rows are sent, so the data starts at the first row times the atlas's width: from
        // row 3 on, three full rows are skipped.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, Fonts::kAtlasSize, rows.end - rows.first,
                        GL_RED, GL_UNSIGNED_BYTE,
                        &fonts.atlas()[static_cast<std::size_t>(rows.first) * Fonts::kAtlasSize]);
        return true;
    }

    // Puts the batches into one buffer in their order, which lets paint() find each by counting
    // vertices.
    void uploadVertices(const DrawList& list) const {
        std::vector<UiVertex> all;
        for (const auto& batch : list.batches()) {
            all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
        }
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(UiVertex)),
                     all.data(), GL_STREAM_DRAW);
    }

    void use(const DrawList::State& state) const {
        const PixelSize pixels = screen().pixels();
        gpu().use(shaderOf(state.brush)).set("uPixels", Vec2(pixels.width, pixels.height));
        // Glyphs are read from the atlas, which is no Texture of the batch's state.
        if (state.brush == Brush::Glyph) bindAtlas();
        if (state.texture) gpu().bind(state.texture);
    }

    /// Paints what was prepared within `area` of the bound framebuffer.
    void paint(Rect area) {
        isPrepared = false;
        // Done before the early return, so that a list with nothing to paint still becomes the one
        // to compare with.
        painted = std::move(next);
        lastPainted = area;
        if (painted.batches().empty() || isEmpty(area)) return;
        uploadGlyphs();
        uploadVertices(painted);

        glViewport(0, 0, screen().pixels().width, screen().pixels().height);
        glEnable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        // Expects colors already multiplied by their alpha: white at half strength is 0.5 in all
        // four channels.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(vertexArray);
        GLint first = 0;
        for (const auto& batch : painted.batches()) {
            const auto count = static_cast<GLsizei>(batch.vertices.size());
            // Limits each batch to the area, so that what lies outside keeps its pixels and is not
            // blended a second time.
            const Rect clip = intersection(batch.state.clip, area);
            if (!isEmpty(clip)) {
                use(batch.state);
                clipTo(clip);
                glDrawArrays(GL_TRIANGLES, first, count);
            }
            // Counts skipped batches too: batches of 6, 12 and 6 vertices start at 0, 6 and 18,
            // drawn or not.
            first += count;
        }
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
    }
};

UiPainter::UiPainter() : parts_(std::make_unique<Parts>()) {}
UiPainter::~UiPainter() = default;

bool UiPainter::prepare() {
    ui().layOut();
    DrawList list = parts_->gather();
    // A picture is fitted to its rectangle by its size, which is known only once it has been made.
    if (Parts::uploadTextures(list)) list = parts_->gather();
    parts_->next = std::move(list);
    parts_->isPrepared = true;
    // `painted` is empty before the first draw, so any batch then counts as a change.
    return !isSame(parts_->next, parts_->painted);
}

void UiPainter::draw() {
    if (!parts_->isPrepared) prepare();
    // The copy does not get this picture, so the next drawOverKeptView() has to paint the whole
    // screen.
    parts_->shown.forget();
    parts_->paint(wholeScreen());
}

void UiPainter::drawOverKeptView(const std::function<void(Rect area)>& restoreView,
                                 Rect viewChanged) {
    if (!parts_->isPrepared) prepare();
    GLint bound = 0;
    // Copying changes the binding, so the target is noted here and bound again by show() and
    // take().
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const auto window = static_cast<GLuint>(bound);
    // A glyph's edge reads a little of its neighbours in the atlas, so that new ones, or a place
    // that now holds another, may change how those already shown are drawn.
    const bool hasNewGlyphs = parts_->uploadGlyphs();
    const bool isKept = parts_->shown.holdsShown() && !hasNewGlyphs;
    // Joins the old and new places of changed widgets with the changed part of the view. The union
    // may reach beyond the screen, so it is cut to it.
    const Rect area =
        isKept ? intersection(united(changedArea(parts_->painted, parts_->next), viewChanged),
                              wholeScreen())
               : wholeScreen();
    // Has to come before restoreView(), whose work it would cover otherwise. When nothing is kept,
    // the area is the whole screen and needs no copy beneath.
    if (isKept) parts_->shown.show(window);
    // The callback must leave the window bound, since paint() draws into whatever is bound.
    if (!isEmpty(area)) restoreView(area);
    // Called for an empty area too, since it also moves `next` to `painted` and ends the prepared
    // state.
    parts_->paint(area);
    // Outside the area the copy already equals the window.
    parts_->shown.take(window, area);
}

Rect UiPainter::lastPainted() const {
    return parts_->lastPainted;
}

}  // namespace engine
