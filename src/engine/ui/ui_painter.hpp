// Draws the widgets and the immediate-mode GUI.
#pragma once

#include <memory>

namespace engine {

/// Make and destroy it while a GL context is current. Throws if a font is missing.
class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    /// Draws over what the bound framebuffer holds, which is `screen().pixels()` large.
    void draw();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
