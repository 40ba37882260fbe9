// The scenes of the two games.
#pragma once

#include "shared/game.hpp"

namespace snooker {

SceneList snookerScenes();
SceneList revolverScenes();

}  // namespace snooker
