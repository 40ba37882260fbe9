/*
 * Links two players over ENet, one as host and one as guest, or searches for hosts. LocalLink
 * hands its calls to a State, and close() swaps that for a fresh one, so host(), search() and
 * join() start with nothing left over. poll() drives it all: the finder asks, service() turns
 * ENet's events into LinkEvents, and watchForSilence() gives up on a quiet peer. Results wait in
 * the State until nextEvent() and takePlayerState() fetch them. A peer can be set before it is
 * admitted; send() and receive() pass game data only afterwards.
 */
#include "engine/platform/local_network.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/game_finder.hpp"
#include "engine/platform/settings.hpp"

#include <enet/enet.h>
#include <fmt/core.h>

#include <charconv>
#include <deque>
#include <utility>

namespace engine {
namespace {

/// A guest counts as connected once it has had a packet on kAdmission.
enum Channel : std::uint8_t { kGame, kPlayer, kAdmission, kChannelCount };
/// What goes with a disconnection.
enum Farewell : std::uint32_t { kLost, kLeft, kFull, kOtherVersion };

constexpr std::size_t kHostPeers = 8;  ///< The guest, and callers who are being turned away.
constexpr std::size_t kMostEvents = 512;
constexpr int kPatiencePolls = LocalLink::kPatienceSeconds * kFramesPerSecond;
constexpr int kPollsBetweenPings = kFramesPerSecond / 2;
/// ENet looks at its own limit only at ever longer intervals, so it is kept out of the way.
constexpr std::uint32_t kEnetPatienceMs = 60'000;
constexpr std::string_view kPortSetting = "localNetwork.port";

// The whole text has to be a number in range: "80" gives 80, while "", "80x" and "65536" give
// nothing.
std::optional<std::uint16_t> parsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return port;
}

/// Logs what is wrong with a setting that holds no port.
std::optional<std::uint16_t> settingsPort() {
    const auto port = parsePort(settings().text(kPortSetting));
    if (!port) logWarning("The setting {} is not a whole number from 0 to 65535.", kPortSetting);
    return port;
}

std::optional<ENetAddress> parseAddress(std::string_view text) {
    const std::size_t colon = text.find(':');
    const auto port = colon == text.npos ? settingsPort() : parsePort(text.substr(colon + 1));
    ENetAddress address{0, port.value_or(0)};
    const std::string host(text.substr(0, colon));
    // Port 0 is no port to call, and it also stands for a port that was missing or malformed.
    if (address.port == 0 || enet_address_set_host_ip(&address, host.c_str()) != 0) {
        return std::nullopt;
    }
    return address;
}

LinkFailure failureOf(std::uint32_t farewell, bool wasAdmitted) {
    // The same farewell reads differently by stage: kLost is PeerLost after admission and NoAnswer
    // before it.
    if (wasAdmitted) return farewell == kLeft ? LinkFailure::PeerLeft : LinkFailure::PeerLost;
    if (farewell == kFull) return LinkFailure::Full;
    return farewell == kOtherVersion ? LinkFailure::OtherVersion : LinkFailure::NoAnswer;
}

}  // namespace

struct LocalLink::State {
    /// The one that ENet is working for; its callback carries nothing of ours.
    static inline thread_local State* polled = nullptr;

    Role role = Role::None;
    std::optional<GameFinder> finder;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> socket{nullptr, enet_host_destroy};
    FoundGame offer;  ///< A host's.

    ENetPeer* peer = nullptr;
    bool isAdmitted = false;
    std::uint32_t lastHeard = 0;
    int silentPolls = 0;

    std::deque<LinkEvent> events;
    std::optional<Packet> playerState;

    // Runs before the members are destroyed, while the socket that owns the peer still exists and
    // can carry the farewell.
    ~State() { dropPeer(kLeft); }

    bool open(Role newRole, const ENetAddress& address) {
        socket.reset(enet_host_create(&address, newRole == Role::Host ? kHostPeers : 1,
                                      kChannelCount, 0, 0));
        if (!socket) return false;
        socket->maximumPacketSize = kLongestPacket;
        socket->maximumWaitingData = kLongestPacket * kMostEvents;
        if (newRole == Role::Host) socket->intercept = &State::interceptSearch;
        // Set only once the socket is there: after a failed open, fail() still finds Role::None.
        role = newRole;
        return true;
    }

    // ENet calls this for each datagram before reading it itself; 1 tells it that the datagram is
    // dealt with, 0 that it should go on. Fullness is worked out for each answer, since guests
    // come and go.
    static int interceptSearch(ENetHost* host, ENetEvent*) {
        polled->offer.isFull = polled->peer != nullptr;
        auto answer = answerSearch({host->receivedData, host->receivedDataLength}, polled->offer);
        if (!answer) return 0;
        const ENetBuffer buffer{answer->data(), answer->size()};
        enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
        return 1;
    }

    void takePeer(ENetPeer* newPeer) {
        peer = newPeer;
        silentPolls = 0;
        enet_peer_timeout(peer, 0, kEnetPatienceMs, kEnetPatienceMs);
    }

    void admit() {
        isAdmitted = true;
        events.push_back({LinkEvent::Kind::Connected});
    }

    void dropPeer(Farewell farewell) {
        // ENet raises no event here for this kind of disconnection, so a caller that wants the end
        // known has to queue one, as fail() does. dismissGuest() stays silent.
        if (peer != nullptr) enet_peer_disconnect_now(std::exchange(peer, nullptr), farewell);
        isAdmitted = false;
        playerState.reset();
    }

    /// A host goes on listening.
    void fail(LinkFailure failure) {
        // Comes before the socket goes, since the peer lives inside it.
        dropPeer(kLost);
        events.push_back({.kind = LinkEvent::Kind::Failed, .failure = failure});
        if (role == Role::Host) return;
        socket.reset();
        role = Role::None;
    }

    void send(Channel channel, std::span<const std::uint8_t> bytes) {
        if (!isAdmitted) return;
        ENetPacket* packet =
            enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        // ENet owns the packet once it is accepted; a refused one is still ours to free.
        if (enet_peer_send(peer, channel, packet) != 0) enet_packet_destroy(packet);
        enet_host_flush(socket.get());
    }

    void answerCaller(ENetPeer* caller, std::uint32_t version) {
        // Checked before fullness, so a caller of another version learns that even when a guest is
        // present. Its later disconnect event does not match peer and is ignored.
        if (version != offer.version) return enet_peer_disconnect(caller, kOtherVersion);
        if (peer != nullptr) return enet_peer_disconnect(caller, kFull);
        takePeer(caller);
        // Needed before send(), which drops everything while isAdmitted is false.
        admit();
        const std::uint8_t welcome[] = {1};
        send(kAdmission, welcome);
    }

    void receive(std::uint8_t channel, Packet packet) {
        if (!isAdmitted) {
            // ENet connects a guest even when the host is about to turn it away, so the admission
            // packet, whatever its content, is what counts.
            if (channel == kAdmission) admit();
        } else if (channel == kGame) {
            events.push_back({LinkEvent::Kind::Received, std::move(packet)});
        } else if (channel == kPlayer) {
            playerState = std::move(packet);
        }
    }

    void handle(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT && role == Role::Host) {
            answerCaller(event.peer, event.data);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer) {
            fail(failureOf(event.data, isAdmitted));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            Packet packet(event.packet->data, event.packet->data + event.packet->dataLength);
            enet_packet_destroy(event.packet);
            if (event.peer == peer) receive(event.channelID, std::move(packet));
        }
    }

    // Each event handled adds at most one LinkEvent: with 500 waiting, 12 more are handled, and
    // with 512 none until nextEvent() makes room. fail() may reset the socket on the way, hence
    // the check in the loop.
    void service() {
        polled = this;
        ENetEvent event;
        // Bounded, so that a flood neither holds up the frame nor fills the memory.
        for (std::size_t room = kMostEvents - std::min(events.size(), kMostEvents);
             room > 0 && socket && enet_host_service(socket.get(), &event, 0) > 0; --room) {
            handle(event);
        }
    }

    /// A living peer acknowledges the pings.
    void watchForSilence() {
        if (peer == nullptr) return;
        const bool isHeard =
            std::exchange(lastHeard, peer->lastReceiveTime) != peer->lastReceiveTime;
        // Before admission nothing resets the count, so a host that acknowledges but never admits
        // runs out of patience too.
        silentPolls = isHeard && isAdmitted ? 0 : silentPolls + 1;
        if (silentPolls % kPollsBetweenPings == kPollsBetweenPings - 1) enet_peer_ping(peer);
        if (silentPolls > kPatiencePolls) fail(failureOf(kLost, isAdmitted));
    }
};

LocalLink::LocalLink() : state_(std::make_unique<State>()) {
    enet_initialize();
}

LocalLink::~LocalLink() {
    // The State uses ENet to say goodbye and to destroy its socket, so it has to go before ENet is
    // shut down.
    state_.reset();
    enet_deinitialize();
}

void LocalLink::host(std::uint32_t version, std::string_view name) {
    close();
    state_->offer.name = name;
    state_->offer.version = version;
    const auto port = settingsPort();
    if (!port) return state_->fail(LinkFailure::BadPortSetting);
    const HostNumber own = isLoopbackOnly_ ? loopbackHost() : ENET_HOST_ANY;
    if (!state_->open(Role::Host, {own, *port})) state_->fail(LinkFailure::PortInUse);
}

void LocalLink::search() {
    close();
    const auto port = settingsPort();
    if (!port) return state_->fail(LinkFailure::BadPortSetting);
    state_->finder.emplace(*port, isLoopbackOnly_);
    state_->role = Role::Searcher;
}

void LocalLink::join(std::string_view address, std::uint32_t version) {
    const bool usesSetting = address.find(':') == std::string_view::npos;
    // Asked here so that a bad setting is reported as such; parseAddress() alone would make it a
    // BadAddress.
    if (usesSetting && !settingsPort()) {
        close();
        return state_->fail(LinkFailure::BadPortSetting);
    }
    const auto host = parseAddress(address);
    close();
    if (!host) return state_->fail(LinkFailure::BadAddress);
    const bool isInReach = !isLoopbackOnly_ || host->host == loopbackHost();
    const HostNumber own = isLoopbackOnly_ ? loopbackHost() : ENET_HOST_ANY;
    if (!isInReach || !state_->open(Role::Guest, {own, ENET_PORT_ANY})) {
        return state_->fail(LinkFailure::NoAnswer);
    }
    // The version travels as the connection's data and reaches answerCaller() on the host.
    state_->takePeer(enet_host_connect(state_->socket.get(), &*host, kChannelCount, version));
}

void LocalLink::close() {
    state_ = std::make_unique<State>();
}

void LocalLink::dismissGuest() {
    state_->dropPeer(kLeft);
}

void LocalLink::poll() {
    if (state_->finder) state_->finder->poll();
    state_->service();
    // Comes after service(), so that what has just arrived counts as a sign of life.
    state_->watchForSilence();
}

std::optional<LinkEvent> LocalLink::nextEvent() {
    if (state_->events.empty()) return std::nullopt;
    LinkEvent event = std::move(state_->events.front());
    state_->events.pop_front();
    return event;
}

void LocalLink::send(std::span<const std::uint8_t> packet) {
    state_->send(kGame, packet);
}

void LocalLink::sendPlayerState(std::span<const std::uint8_t> state) {
    state_->send(kPlayer, state);
}

std::optional<Packet> LocalLink::takePlayerState() {
    // Moving out of an optional leaves it engaged, so it is emptied explicitly and a state is
    // handed out once.
    return std::exchange(state_->playerState, std::nullopt);
}

LocalLink::Role LocalLink::role() const {
    return state_->role;
}

bool LocalLink::isConnected() const {
    return state_->isAdmitted;
}

std::vector<FoundGame> LocalLink::foundGames() const {
    return state_->finder ? state_->finder->games() : std::vector<FoundGame>();
}

std::string LocalLink::address() const {
    return fmt::format("{}:{}", hostText(isLoopbackOnly_ ? loopbackHost() : ownHost()), port());
}

int LocalLink::port() const {
    return state_->socket ? state_->socket->address.port : 0;
}

}  // namespace engine
