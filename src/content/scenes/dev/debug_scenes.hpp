// Development scenes for the debug rays, markers, overlays and console tests.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addDebugScenes(SceneList& list);

}  // namespace snooker
