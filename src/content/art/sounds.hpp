// The snooker game's sounds.
#pragma once

#include "engine/audio/clip.hpp"

namespace snooker::sounds {

// The table.
extern const engine::Clip BallSoft;
extern const engine::Clip BallHard;
extern const engine::Clip CushionSoft;
extern const engine::Clip CushionHard;
extern const engine::Clip CueSoft;
extern const engine::Clip CueMedium;
extern const engine::Clip CueHard;
extern const engine::Clip PocketSoft;
extern const engine::Clip PocketHard;  ///< Made to be played at volume 2.

// The screens.
extern const engine::Clip Button;
extern const engine::Clip Won;
extern const engine::Clip Lost;
extern const engine::Clip MenuMusic;  ///< A loop without a seam.

}  // namespace snooker::sounds
