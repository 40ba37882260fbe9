// The cloths of the nine tables, numbered from 1.
#pragma once

#include "content/art/ball_model.hpp"
#include "engine/render/texture.hpp"
#include "shared/game.hpp"

#include <vector>

namespace snooker::art {

inline constexpr int kClothCount = 9;

std::string_view clothName(int table);
/// A main texture for the table's cloth material: a tile of the weave.
Texture clothTexture(int table);
/// All nine; table n is at index n - 1.
std::vector<Texture> clothTextures();
/// The table from above, 16:9 with clear corners, for a menu.
Texture clothPreview(int table);
/// The first table in the same way, with the balls at those places. `width` is in pixels, and a
/// multiple of 32.
Texture positionPreview(const std::vector<BallPlace>& balls, int width);

}  // namespace snooker::art
