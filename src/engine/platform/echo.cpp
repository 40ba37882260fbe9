/*
 * Times one round trip to a host. measureEcho() looks up the name and takes the first address,
 * then tries an ICMP datagram socket; if the system refuses to open one, a TCP connection to port
 * 443 stands in. Both ways use non-blocking sockets, and Socket::waitFor() bounds the wait. An
 * ICMP socket that opens but gets no reply ends the measurement without a TCP attempt.
 */
#include "engine/platform/echo.hpp"

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <memory>

namespace engine {

namespace {

constexpr int kPatienceMilliseconds = 3000;

class Socket {
public:
    // Non-blocking, so that connect() returns at once and the time limit lies in waitFor() alone.
    Socket(int family, int type, int protocol)
        : descriptor_(::socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol)) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (isOpen()) ::close(descriptor_);
    }

    [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }
    [[nodiscard]] int descriptor() const { return descriptor_; }
    [[nodiscard]] bool waitFor(short event) const {
        pollfd wanted{descriptor_, event, 0};
        // poll() gives 0 when the time runs out, and 1 also for a socket error, which the
        // following recv() or getsockopt() brings to light.
        return ::poll(&wanted, 1, kPatienceMilliseconds) == 1;
    }

private:
    int descriptor_;
};

bool echoes(const Socket& socket, const addrinfo& host) {
    // The kernel fills in the identifier and the checksum, and hands back only our own reply.
    std::array<unsigned char, 8> packet{};
    packet[0] = host.ai_family == AF_INET ? ICMP_ECHO : ICMP6_ECHO_REQUEST;
    const int descriptor = socket.descriptor();
    return ::sendto(descriptor, packet.data(), packet.size(), 0, host.ai_addr, host.ai_addrlen) >
               0 &&
           socket.waitFor(POLLIN) && ::recv(descriptor, packet.data(), packet.size(), 0) > 0;
}

bool answersHandshake(const addrinfo& host) {
    const Socket socket(host.ai_family, SOCK_STREAM, 0);
    // EINPROGRESS stays in place if the wait runs out, and then counts as no answer.
    int error = ::connect(socket.descriptor(), host.ai_addr, host.ai_addrlen) == 0 ? 0 : errno;
    if (error == EINPROGRESS && socket.waitFor(POLLOUT)) {
        socklen_t size = sizeof error;
        ::getsockopt(socket.descriptor(), SOL_SOCKET, SO_ERROR, &error, &size);
    }
    return error == 0 || error == ECONNREFUSED;  // A refusal has made the round trip too.
}

}  // namespace

std::optional<int> measureEcho(const std::string& host) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), "443", &hints, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address(found, ::freeaddrinfo);

    const int protocol = address->ai_family == AF_INET ? int{IPPROTO_ICMP} : int{IPPROTO_ICMPV6};
    const Socket icmp(address->ai_family, SOCK_DGRAM, protocol);
    // Started after the name lookup, so that a slow lookup does not lengthen the result.
    const auto start = std::chrono::steady_clock::now();
    if (!(icmp.isOpen() ? echoes(icmp, *address) : answersHandshake(*address))) return std::nullopt;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<int>(std::chrono::round<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace engine
