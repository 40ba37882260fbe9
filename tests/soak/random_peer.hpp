// The other device of a Wi-Fi match. Each of its messages can be read, but few make sense.
#pragma once

#include "engine/core/random.hpp"
#include "online/wifi/protocol.hpp"
#include "shared/game.hpp"

namespace snooker::test {

class RandomPeer {
public:
    explicit RandomPeer(std::uint64_t seed) : random_(seed) { link_.confineToLoopback(); }

    /// Joins the game if it hosts, hosts if it searches, and once they have met says something.
    void act();

private:
    void meetGame();
    void listen();
    [[nodiscard]] wifi::Message anyMessage();
    [[nodiscard]] wifi::Stance anyStance();
    [[nodiscard]] wifi::Snapshot anySnapshot();
    [[nodiscard]] Vec3 anyPlace();
    /// Often one of the two ends, or 0.
    [[nodiscard]] float upTo(float limit);
    [[nodiscard]] bool oneIn(int count) { return random_.integer(1, count) == 1; }

    RandomStream random_;
    LocalLink link_;
    int step_ = 0;  ///< Of the latest snapshot, sent or heard.
};

}  // namespace snooker::test
