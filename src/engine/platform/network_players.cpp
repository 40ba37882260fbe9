/*
 * Makes and destroys the player objects as the link comes and goes, then passes their state across
 * it each frame.
 */
#include "engine/platform/network_players.hpp"

namespace engine {

void PlayerSpawner::onFrame() {
    LocalNetwork& link = localNetwork();
    keep(local_, link.isConnected() || link.role() == LocalLink::Role::Host, true);
    keep(remote_, link.isConnected(), false);
    // A waiting host has a local player but no remote one, so nothing below may run without a
    // connection.
    if (!link.isConnected()) return;

    if (Packet state; local_->onSerialize(state)) link.sendPlayerState(state);
    if (const auto state = link.takePlayerState()) remote_->onDeserialize(*state);
}

void PlayerSpawner::keep(Ref<NetworkedComponent>& player, bool isPresent, bool isLocal) {
    if (isPresent && !player) {
        player = instantiate(playerTemplate, object()).get<NetworkedComponent>();
        player->isLocalPlayer_ = isLocal;
    } else if (!isPresent && player) {
        player->object().destroy();
    }
}

}  // namespace engine
