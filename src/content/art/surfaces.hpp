// Tiles of wood, fabric and the like, and the noise that they are made from.
#pragma once

#include "engine/render/texture.hpp"
#include "shared/game.hpp"

namespace snooker::art {

/// Smooth noise, -1..1, with that many cells across a tile of uv 0..1, whose edges it joins.
float tileNoise(Vec2 uv, int columns, int rows);
/// The colour, lighter or darker by that factor.
Color shaded(Color color, float factor);
/// The process's one repeating texture of that name.
Texture tile(std::string_view name, int width, int height, std::function<Color(Vec2)> colorAt);

// Grain runs along u.
Texture mahogany();
Texture ash();

Texture pocketNet();
Texture carpet();
Texture wallpaper();

}  // namespace snooker::art
