/*
 * Sends arbitrary bytes through the local network code, both straight into its parsers and over
 * real loopback sockets to a searching player and to a host. Names that come out must be fit to
 * show, and a single datagram must not disturb a waiting host. The socket parts depend on order:
 * the searcher has to ask before it can be answered, and each side must poll after the bytes are
 * sent.
 */
#include "engine/platform/game_finder.hpp"
#include "engine/platform/settings.hpp"
#include "engine/ui/utf8.hpp"
#include "fuzz/targets.hpp"
#include "online/wifi/protocol.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace snooker::fuzz {
namespace {

using namespace engine;

void requireFitToShow(std::string_view sentName) {
    const std::string name = wifi::tidyName(sentName);
    const std::u32string characters = decodeUtf8(name);
    require(!name.empty() && name.size() <= wifi::kLongestName, "a name has a sane length");
    // Malformed bytes would not survive decoding and encoding unchanged, so equality proves the
    // name well formed.
    require(encodeUtf8(characters) == name, "a name is UTF-8");
    require(std::none_of(characters.begin(), characters.end(), isControlCharacter),
            "a name has no control characters");
}

/// A bare socket on loopback.
class Stranger {
public:
    // address_ starts with port 0, which lets the system choose a free one; getsockname then
    // writes the chosen port back for port() to return.
    Stranger() {
        socklen_t size = sizeof address_;
        require(bind(socket_, generic(address_), size) == 0, "there is a free port");
        getsockname(socket_, generic(address_), &size);
    }
    ~Stranger() { close(socket_); }

    [[nodiscard]] std::uint16_t port() const { return ntohs(address_.sin_port); }

    void send(std::string_view bytes, int port) const {
        sockaddr_in to = address_;
        to.sin_port = htons(port);
        sendto(socket_, bytes.data(), bytes.size(), 0, generic(to), sizeof to);
    }
    /// Waits for a datagram, and returns the port that it came from.
    [[nodiscard]] int hear() const {
        sockaddr_in from{};
        socklen_t size = sizeof from;
        // A length of 0 is enough, since only the sender's address is wanted; the rest of the
        // datagram is discarded. The call blocks until one arrives.
        recvfrom(socket_, nullptr, 0, 0, generic(from), &size);
        return ntohs(from.sin_port);
    }

private:
    static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {loopbackHost()}};
};

void sendToSearcher(std::string_view bytes) {
    const Stranger stranger;
    GameFinder finder(stranger.port(), /*isLoopbackOnly=*/true);
    // This poll sends the search to the stranger's port. Without it hear() would wait forever, and
    // the finder's own port would stay unknown.
    finder.poll();
    stranger.send(bytes, stranger.hear());
    finder.poll();
    for (const FoundGame& game : finder.games()) requireFitToShow(game.name);
}

void sendToHost(std::string_view bytes) {
    Settings settings;
    // Port 0 again means any free port; host.port() tells which one it became.
    settings.set("localNetwork.port", "0");
    LocalLink host;
    host.confineToLoopback();
    host.host(wifi::kVersion, "Ann");
    Stranger().send(bytes, host.port());
    host.poll();
    require(host.role() == LocalLink::Role::Host && !host.nextEvent(),
            "one datagram neither closes a game nor takes its seat");
}

}  // namespace

void wifiPacket(std::string_view bytes) {
    const Packet packet(bytes.begin(), bytes.end());
    const std::optional<wifi::Message> message = wifi::read(packet);
    if (!message) return;
    // Writing the message back must give the same bytes, so a packet with bytes left over at its
    // end cannot pass as read.
    require(wifi::write(*message) == packet, "what is read is whole and in range");
    if (const auto* hello = std::get_if<wifi::Hello>(&*message)) requireFitToShow(hello->name);
    if (const auto* terms = std::get_if<wifi::Terms>(&*message)) requireFitToShow(terms->hostName);
}

void discoveryDatagram(std::string_view bytes) {
    const Packet datagram(bytes.begin(), bytes.end());
    // The name is 200 bytes long, so an answer that carried it in full to a shorter question would
    // break the rule below.
    const auto answer = answerSearch(datagram, {.name = std::string(200, 'W')});
    require(!answer || answer->size() <= datagram.size(), "no answer is longer than its question");
    sendToSearcher(bytes);
    sendToHost(bytes);
}

}  // namespace snooker::fuzz
