// Play between two devices on one network: hosting, finding and joining a game, and its packets.
// All of it goes over the one UDP port of the setting "localNetwork.port".
#pragma once

#include "engine/core/service.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Packet = std::vector<std::uint8_t>;

/// Why there is no link, or none any more.
enum class LinkFailure {
    PortInUse,
    BadPortSetting,  ///< The setting holds no port.
    BadAddress,
    NoAnswer,
    Full,
    OtherVersion,
    PeerLeft,
    PeerLost
};

struct LinkEvent {
    enum class Kind { Connected, Received, Failed };

    Kind kind;
    Packet packet = {};
    LinkFailure failure = LinkFailure::PeerLost;
};

struct FoundGame {
    std::string name;     ///< As its host sent it: any bytes.
    std::string address;  ///< For join().
    std::uint32_t version = 0;
    bool isFull = false;

    bool operator==(const FoundGame&) const = default;
};

/// One end of a link. Packets arrive whole and in order. Its time is counted in polls, one a frame.
class LocalLink {
public:
    enum class Role { None, Searcher, Host, Guest };

    static constexpr std::size_t kLongestPacket = 1200;
    /// A peer that has not been heard for so long is lost, and a host that long silent is absent.
    static constexpr int kPatienceSeconds = 6;

    LocalLink();
    ~LocalLink();

    // Each of these first closes whatever was open, and reports a failure as an event.

    /// Answers searches, and admits one guest of that version at a time.
    void host(std::uint32_t version, std::string_view name);
    /// Keeps foundGames() up to date, by broadcast.
    void search();
    /// `address` is four numbers with dots, and perhaps a colon and a port.
    void join(std::string_view address, std::uint32_t version);
    /// Tells the peer, and forgets the events that nobody has taken.
    void close();

    /// A host lets its guest go and waits for another.
    void dismissGuest();

    void poll();
    std::optional<LinkEvent> nextEvent();
    /// Does nothing without a peer.
    void send(std::span<const std::uint8_t> packet);

    // The state of the two devices' player objects, which travels beside the game's packets.
    void sendPlayerState(std::span<const std::uint8_t> state);
    std::optional<Packet> takePlayerState();

    [[nodiscard]] Role role() const;
    [[nodiscard]] bool isConnected() const;
    [[nodiscard]] std::vector<FoundGame> foundGames() const;
    /// What a guest may type to join this host.
    [[nodiscard]] std::string address() const;
    /// The port that a host listens on; the system picks it if the setting is 0.
    [[nodiscard]] int port() const;

    /// For tools: nothing is sent to another machine, or heard from one.
    void confineToLoopback() { isLoopbackOnly_ = true; }

private:
    struct State;

    std::unique_ptr<State> state_;
    bool isLoopbackOnly_ = false;
};

/// The game's own end.
class LocalNetwork : public LocalLink, public Service<LocalNetwork> {};

inline LocalNetwork& localNetwork() {
    return LocalNetwork::current();
}

}  // namespace engine
