/*
 * Finds games by UDP on the local network and phrases the answers that hosts give.
 * GameFinder::poll() sends a question at intervals, reads the answers that have arrived and drops
 * the games that have gone quiet; sightings_ holds what is left, and games() copies it out.
 * answerSearch() is the host's side: it turns a question into an answer that readAnswer() can take
 * apart again, so the two must agree on the offsets below.
 */
#include "engine/platform/game_finder.hpp"

#include "engine/core/game_clock.hpp"

#include <enet/enet.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The question is its mark and padding. The answer is its mark, the version (low byte first),
// whether the game is full, and the name.
constexpr std::string_view kQuestionMark = "ANYGAME?";
constexpr std::string_view kAnswerMark = "ONEGAME!";
constexpr std::size_t kQuestionSize = 96;
// The mark's 8 characters put the version at byte 8, the full flag at 12 and the name at 13.
constexpr std::size_t kVersionAt = kAnswerMark.size();
constexpr std::size_t kFullAt = kVersionAt + sizeof(std::uint32_t);
constexpr std::size_t kNameAt = kFullAt + 1;

constexpr int kPollsBetweenQuestions = kFramesPerSecond / 2;
// Three seconds span about six questions, so a few lost datagrams do not make a game vanish.
constexpr int kPollsRemembered = 3 * kFramesPerSecond;
constexpr int kMostAnswersInPoll = 64;
constexpr std::size_t kMostGames = 16;

struct Interface {
    HostNumber own;
    HostNumber broadcast;
};

std::vector<Interface> interfaces() {
    const auto hostOf = [](const sockaddr* address) {
        return reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr;
    };
    constexpr unsigned kWanted = IFF_UP | IFF_RUNNING | IFF_BROADCAST;
    std::vector<Interface> found;
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) == 0) {
        for (const ifaddrs* one = all; one != nullptr; one = one->ifa_next) {
            if ((one->ifa_flags & kWanted) != kWanted || one->ifa_addr == nullptr ||
                one->ifa_broadaddr == nullptr || one->ifa_addr->sa_family != AF_INET) {
                continue;
            }
            found.push_back({hostOf(one->ifa_addr), hostOf(one->ifa_broadaddr)});
        }
        freeifaddrs(all);
    }
    // Never empty, because ownHost() takes the front without looking.
    if (found.empty()) found.push_back({loopbackHost(), loopbackHost()});
    return found;
}

bool startsWith(std::span<const std::uint8_t> datagram, std::string_view mark) {
    return datagram.size() >= mark.size() && std::ranges::equal(datagram.first(mark.size()), mark);
}

std::optional<FoundGame> readAnswer(std::span<const std::uint8_t> datagram) {
    if (datagram.size() < kNameAt || !startsWith(datagram, kAnswerMark)) return std::nullopt;
    FoundGame game;
    // From the highest byte down: the bytes 2, 1, 0, 0 give 1 * 256 + 2 = 258.
    for (std::size_t at = kFullAt; at-- > kVersionAt;)
        game.version = game.version << 8 | datagram[at];
    game.isFull = datagram[kFullAt] != 0;
    game.name.assign(datagram.begin() + kNameAt, datagram.end());
    return game;
}

}  // namespace

HostNumber loopbackHost() {
    return htonl(INADDR_LOOPBACK);
}

std::string hostText(HostNumber host) {
    const HostNumber number = ntohl(host);
    return fmt::format("{}.{}.{}.{}", number >> 24, number >> 16 & 0xFF, number >> 8 & 0xFF,
                       number & 0xFF);
}

HostNumber ownHost() {
    return interfaces().front().own;
}

std::optional<Packet> answerSearch(std::span<const std::uint8_t> datagram, const FoundGame& game) {
    // Other sizes are refused, which together with the cut below keeps the answer from outgrowing
    // the question: 13 bytes and at most 83 of the name make 96.
    if (datagram.size() != kQuestionSize || !startsWith(datagram, kQuestionMark))
        return std::nullopt;
    std::string answer(kAnswerMark);
    for (int shift = 0; shift < 32; shift += 8) answer += static_cast<char>(game.version >> shift);
    answer += static_cast<char>(game.isFull);
    answer += game.name.substr(0, kQuestionSize - kNameAt);
    return Packet(answer.begin(), answer.end());
}

GameFinder::GameFinder(std::uint16_t port, bool isLoopbackOnly)
    : socket_(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM)),
      port_(port),
      isLoopbackOnly_(isLoopbackOnly) {
    const ENetAddress own{isLoopbackOnly ? loopbackHost() : ENET_HOST_ANY, ENET_PORT_ANY};
    // Without this the receive in poll() would wait for a datagram and hold up the frame.
    enet_socket_set_option(socket_, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(socket_, ENET_SOCKOPT_BROADCAST, 1);
    enet_socket_bind(socket_, &own);
}

GameFinder::~GameFinder() {
    enet_socket_destroy(socket_);
}

void GameFinder::poll() {
    // The remainder is 0 on the first poll, so the first question goes out at once.
    if (polls_++ % kPollsBetweenQuestions == 0) ask();
    for (int i = 0; i < kMostAnswersInPoll; ++i) {
        std::array<std::uint8_t, kQuestionSize> bytes{};
        ENetBuffer buffer{bytes.data(), bytes.size()};
        ENetAddress sender{};
        const int size = enet_socket_receive(socket_, &sender, &buffer, 1);
        if (size == 0) break;
        // A failed receive gives a negative size; taken as 0 it yields no game, and the loop goes
        // on to the next datagram.
        if (auto game = readAnswer(std::span(bytes).first(std::max(size, 0)))) {
            // The answer comes from the socket that the host plays on, so the sender's address is
            // the one to join.
            game->address = fmt::format("{}:{}", hostText(sender.host), sender.port);
            note(std::move(*game));
        }
    }
    std::erase_if(sightings_,
                  [this](const Sighting& seen) { return polls_ - seen.poll > kPollsRemembered; });
}

void GameFinder::ask() {
    std::array<char, kQuestionSize> question{};
    std::ranges::copy(kQuestionMark, question.begin());
    const ENetBuffer buffer{question.data(), question.size()};
    const auto sendTo = [&](HostNumber host) {
        const ENetAddress address{host, port_};
        enet_socket_send(socket_, &address, &buffer, 1);
    };
    if (isLoopbackOnly_) return sendTo(loopbackHost());
    for (const Interface& network : interfaces()) sendTo(network.broadcast);
}

// A known address keeps its place and gets the new content and time. A new one is dropped while
// the list is full, until poll() has removed an old one.
void GameFinder::note(FoundGame game) {
    const auto known = std::ranges::find(sightings_, game.address,
                                         [](const Sighting& seen) { return seen.game.address; });
    if (known != sightings_.end()) {
        *known = {std::move(game), polls_};
    } else if (sightings_.size() < kMostGames) {
        sightings_.push_back({std::move(game), polls_});
    }
}

std::vector<FoundGame> GameFinder::games() const {
    std::vector<FoundGame> games;
    for (const Sighting& seen : sightings_) games.push_back(seen.game);
    return games;
}

}  // namespace engine
