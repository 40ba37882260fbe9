// The components of the volumes in and under a pocket.
#pragma once

#include "engine/audio/clip.hpp"
#include "shared/game.hpp"

namespace snooker {

/// The mouth: sounds the drop, draws the ball to its own middle and pushes it down.
class _BallReceiveTrigger : public Component {
public:
    Clip softPocket;
    Clip hardPocket;

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
};

/// The net: keeps the first two reds in sight, and takes later ones away.
class _PushToPocket : public Component {
    void onTriggerEnter(Collider& other) override;

    int ballCounter = 0;
};

/// Marks a pocket.
class Pocket : public Component {};

}  // namespace snooker
