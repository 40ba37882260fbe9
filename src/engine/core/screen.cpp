#include "engine/core/screen.hpp"

namespace engine {

void Screen::setPixels(PixelSize pixels) {
    pixels_ = {std::max(pixels.width, 1), std::max(pixels.height, 1)};
    const Vec2 real(pixels_.width, pixels_.height);
    scale_ = std::min(real.x / kLeastSize.x, real.y / kLeastSize.y);
    size_ = real / scale_;
}

}  // namespace engine
