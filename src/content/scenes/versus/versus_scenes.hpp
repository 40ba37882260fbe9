// The scenes of the challenge mode and of play over Wi-Fi.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addVersusScenes(SceneList& list);

void buildChallengeMenu(Scene& scene);
void buildChallengeTable(Scene& scene);

void buildWifiMenu(Scene& scene);
void buildWifiLobby(Scene& scene);
void buildWifiTable(Scene& scene);

}  // namespace snooker
