// A window, and all that draws the game into it.
#pragma once

#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_painter.hpp"

namespace engine {

class Display {
public:
    explicit Display(const Window::Options& options) : window_(options) {}

    [[nodiscard]] Window& window() { return window_; }

    /// Draws the running game: its cameras, and its widgets over them.
    void draw() {
        renderer_.draw();
        painter_.draw();
    }
    /// What has been drawn since the window last presented it.
    [[nodiscard]] Bitmap picture() const { return renderer_.readPicture(); }

private:
    Window window_;
    Renderer renderer_;
    UiPainter painter_;
};

}  // namespace engine
