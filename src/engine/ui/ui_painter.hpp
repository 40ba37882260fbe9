// Draws the widgets and the immediate-mode GUI.
#pragma once

#include <memory>

namespace engine {

/// Make and destroy it while a GL context is current. Throws if a font is missing.
class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    /// Gathers what the widgets will draw. True if that differs from what was last drawn.
    bool prepare();
    /// Draws over what the bound framebuffer holds, which is `screen().pixels()` large: what was
    /// prepared, if nothing has been drawn since.
    void draw();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
