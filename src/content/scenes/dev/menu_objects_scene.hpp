// A development scene for the pieces of a menu that stands in 3D.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addMenuObjectsScene(SceneList& list);

}  // namespace snooker
