// The revolver game's sounds.
#pragma once

#include "engine/audio/clip.hpp"

#include <array>

namespace snooker::sounds::western {

extern const engine::Clip Roll;
extern const engine::Clip Shot;
extern const engine::Clip Load;
extern const engine::Clip Latch;
extern const engine::Clip Badge;
extern const engine::Clip Status;
/// The hammer on an empty chamber, each over a higher note than the last.
extern const std::array<engine::Clip, 5> Misses;
/// The host's three steps into panic.
extern const std::array<engine::Clip, 3> Moods;

}  // namespace snooker::sounds::western
