// The cue balls that the shop sells. Item n is at n - 1.
#pragma once

#include "content/art/cosmetic_art.hpp"

namespace snooker::art {

std::vector<CosmeticArt> ballSkins();
/// The spotted white that every player starts with.
CosmeticArt clubBall();

}  // namespace snooker::art
