// Development scenes for the test scripts that push, spin, steer and swerve a ball.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addPhysicsScenes(SceneList& list);

}  // namespace snooker
