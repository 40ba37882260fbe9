/*
 * Registers the five scenes of the challenge mode and Wi-Fi play with their builders; only the
 * challenge table passes a scene index too.
 */
#include "content/scenes/versus/versus_scenes.hpp"

#include "shared/scenes.hpp"

namespace snooker {

void addVersusScenes(SceneList& list) {
    list.push_back({scenes::ChallengeMenu, buildChallengeMenu});
    list.push_back({scenes::ChallengeTable, buildChallengeTable, scenes::index::ChallengeTable});
    list.push_back({scenes::MPWifiMenu, buildWifiMenu});
    list.push_back({scenes::WifiMP, buildWifiLobby});
    list.push_back({scenes::WifiTable, buildWifiTable});
}

}  // namespace snooker
