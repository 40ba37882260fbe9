// Draws the widgets and the immediate-mode GUI.
#pragma once

#include "engine/core/math.hpp"

#include <functional>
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
    /// Shows in the bound framebuffer the picture last shown, with what was prepared, over a view
    /// that has not changed but in `viewChanged`: only there and round the widgets that changed is
    /// that view restored, by `restoreView` into the area of the bound framebuffer that it is
    /// given, and painted again. The rest is kept in a buffer of its own, since a window need not
    /// keep what it presented.
    void drawOverKeptView(const std::function<void(Rect area)>& restoreView, Rect viewChanged = {});
    /// What the last draw painted, in real pixels from the bottom left.
    [[nodiscard]] Rect lastPainted() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
