// The cues that the shops sell. Item n is at n - 1.
#pragma once

#include "content/art/cosmetic_art.hpp"

namespace snooker::art {

std::vector<CosmeticArt> flagCues();
std::vector<CosmeticArt> funCues();
/// The cue that every player starts with.
CosmeticArt clubCue();

/// The country, by its number, whose flag that flag cue wears.
int countryOfCue(int item);

}  // namespace snooker::art
