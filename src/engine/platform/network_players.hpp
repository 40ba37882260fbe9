// The objects that stand for the devices of a local network game: one for each, on both.
#pragma once

#include "engine/core/object.hpp"
#include "engine/platform/local_network.hpp"

namespace engine {

/// The component of a player object. What the local one writes, its twin on the peer reads.
class NetworkedComponent : public Component {
public:
    [[nodiscard]] bool isLocalPlayer() const { return isLocalPlayer_; }

    /// Once a frame. True if it wrote something that has changed.
    virtual bool onSerialize(Packet& state) = 0;
    virtual void onDeserialize(const Packet& state) = 0;

private:
    friend class PlayerSpawner;

    bool isLocalPlayer_ = false;
};

/// Keeps a child for this device while it hosts or has joined, and one for the peer.
class PlayerSpawner : public Component {
public:
    Template playerTemplate;  ///< Must add a NetworkedComponent.

private:
    void onFrame() override;
    void keep(Ref<NetworkedComponent>& player, bool isPresent, bool isLocal);

    Ref<NetworkedComponent> local_;
    Ref<NetworkedComponent> remote_;
};

}  // namespace engine
