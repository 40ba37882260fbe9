// The screen as the game sees it: at least 1280 x 720 logical pixels, growing along one axis with
// the window's shape, origin bottom left.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine {

struct PixelSize {
    int width = 1280;
    int height = 720;

    bool operator==(const PixelSize&) const = default;
};

class Screen : public Service<Screen> {
public:
    static constexpr Vec2 kLeastSize{1280, 720};

    /// The size of the picture that is really drawn.
    [[nodiscard]] PixelSize pixels() const { return pixels_; }
    void setPixels(PixelSize pixels);

    /// Real pixels to one logical pixel.
    [[nodiscard]] float scale() const { return scale_; }
    [[nodiscard]] Vec2 size() const { return size_; }
    [[nodiscard]] float width() const { return size_.x; }
    [[nodiscard]] float height() const { return size_.y; }

private:
    PixelSize pixels_;
    float scale_ = 1;
    Vec2 size_ = kLeastSize;
};

inline Screen& screen() {
    return Screen::current();
}

}  // namespace engine
