// A look that the shops sell, and the small pieces with which the looks are painted.
#pragma once

#include "engine/render/texture.hpp"
#include "shared/game.hpp"

#include <string>
#include <vector>

namespace snooker::art {

/// The two pictures are painted from what the texture shows.
struct CosmeticArt {
    std::string name;
    Texture texture;  ///< The model's main texture.
    Texture tile;
    Texture preview;  ///< A wide strip.
};

inline std::vector<Texture> texturesOf(const std::vector<CosmeticArt>& looks) {
    std::vector<Texture> textures;
    for (const CosmeticArt& look : looks) textures.push_back(look.texture);
    return textures;
}

/// 0 below 0 and 1 above it, with a soft edge that wide.
inline float above(float value, float softness = 0.025F) {
    return clamp01(0.5F + value / softness);
}

/// 0 at whole numbers and 1 halfway between them.
inline float zigzag(float value) {
    return 2 * std::abs(value - std::round(value));
}

}  // namespace snooker::art
