#include "engine/core/screen.hpp"

namespace engine {

void Screen::setPixels(PixelSize pixels) {
    pixels_ = {std::max(pixels.width, 1), std::max(pixels.height, 1)};
    const Vec2 real(pixels_.width, pixels_.height);
    scale_ = std::min(real.x / kLeastSize.x, real.y / kLeastSize.y);
    size_ = glm::max(real / scale_, kLeastSize);  // Rounding must not take it under.
}

}  // namespace engine
