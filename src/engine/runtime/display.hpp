// A window, and all that draws the game into it.
#pragma once

#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_painter.hpp"

namespace engine {

class Display {
public:
    explicit Display(const Window::Options& options)
        : window_(options), renderer_(window_.showsAlpha()) {}

    [[nodiscard]] Window& window() { return window_; }

    /// Draws the running game: its cameras, and its widgets over them.
    void draw() {
        renderer_.draw();
        painter_.draw();
        isShown_ = true;
    }
    /// Draws the game if its picture would differ from the one last drawn, or the window has lost
    /// that. Where only widgets have changed over the cameras' view, only round them is the picture
    /// drawn again. False if it drew nothing.
    bool drawIfChanged() {
        const bool sceneChanged = renderer_.prepare();
        const bool widgetsChanged = painter_.prepare();
        if (!sceneChanged && !widgetsChanged && isShown_) return false;
        // Where a few things moved in a still view, as the cue does while the player aims, only
        // round them is it drawn again.
        if (const auto part =
                sceneChanged && isShown_ ? renderer_.drawChangedPart() : std::nullopt) {
            painter_.drawOverKeptView([this](Rect area) { renderer_.restore(area); }, *part);
            return true;
        }
        if (sceneChanged || !isShown_) {
            draw();
        } else {
            painter_.drawOverKeptView([this](Rect area) { renderer_.restore(area); });
        }
        return true;
    }
    /// The window must be drawn again, as when it has been uncovered.
    void forget() { isShown_ = false; }
    /// Whether the last draw drew the cameras' picture anew, rather than the one it had kept.
    [[nodiscard]] bool drewScene() const { return renderer_.drewAnew(); }
    /// What the last draw drew: the whole window, or round the widgets that changed over a kept
    /// view.
    [[nodiscard]] Rect lastDrawnArea() const { return painter_.lastPainted(); }
    /// What has been drawn since the window last presented it.
    [[nodiscard]] Bitmap picture() const { return renderer_.readPicture(); }

private:
    Window window_;
    Renderer renderer_;
    UiPainter painter_;
    bool isShown_ = false;
};

}  // namespace engine
