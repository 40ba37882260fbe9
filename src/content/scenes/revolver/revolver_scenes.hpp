// The scenes of the revolver game.
#pragma once

#include "shared/game.hpp"

namespace snooker::saloon {

void buildSplash(Scene& scene);
void buildMenu(Scene& scene);
void buildRelay(Scene& scene);
void buildLevelMode(Scene& scene);
void buildEndlessMode(Scene& scene);
/// In place of a mode that this game does not have.
void buildUnavailableMode(Scene& scene);

}  // namespace snooker::saloon
