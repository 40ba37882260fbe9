// How games are found on the local network: a broadcast question, and each host's answer.
#pragma once

#include "engine/platform/local_network.hpp"

namespace engine {

/// An IPv4 address in network byte order.
using HostNumber = std::uint32_t;

HostNumber loopbackHost();
std::string hostText(HostNumber host);
/// This device's address on the first network that carries broadcasts, or else loopback.
HostNumber ownHost();

/// What a host sends back, if that datagram is the question. It is never the longer of the two.
std::optional<Packet> answerSearch(std::span<const std::uint8_t> datagram, const FoundGame& game);

class GameFinder {
public:
    GameFinder(std::uint16_t port, bool isLoopbackOnly);
    ~GameFinder();
    GameFinder(const GameFinder&) = delete;
    GameFinder& operator=(const GameFinder&) = delete;

    /// Once a frame.
    void poll();
    /// Those that have answered lately, in the order in which they first did.
    [[nodiscard]] std::vector<FoundGame> games() const;

private:
    struct Sighting {
        FoundGame game;
        int poll;
    };

    void ask();
    void note(FoundGame game);

    int socket_;
    std::uint16_t port_;
    bool isLoopbackOnly_;
    int polls_ = 0;
    std::vector<Sighting> sightings_;
};

}  // namespace engine
