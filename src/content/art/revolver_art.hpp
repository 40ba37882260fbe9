// The pictures of the revolver game: a sunset town in flat colour.
#pragma once

#include "engine/render/texture.hpp"
#include "shared/game.hpp"

namespace snooker::art::western {

enum class Mood { Calm, Worried, Scared, Frantic, Dozing };
enum class Cylinder { Still, Rolling };

/// 16:9, from a golden evening (0) to the night (4).
Texture town(int hour);
/// 300 x 360.
Texture host(Mood mood);

// Guns are numbered from 1, and 800 x 420 with the muzzle on the right.
Texture gun(int number);
Texture gunWithoutCylinder(int number);
/// Square, and without the flutes, which turn.
Texture cylinder(int gunNumber, Cylinder state);
Color fluteColor(int gunNumber);

// These are square.
/// The badge for winning a level, 1 to 5.
Texture badge(int level);
Texture muzzleFlash();
Texture sunburst();
Texture cartridge();
Texture horseshoe();

}  // namespace snooker::art::western
