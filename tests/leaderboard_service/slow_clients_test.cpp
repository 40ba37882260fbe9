#include "drive/temporary_folder.hpp"
#include "leaderboard_service/server.hpp"
#include "shared/leaderboard_protocol.hpp"
#include "support/soak_size.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace snooker::leaderboard {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kSecret = "fourteen-chars";
constexpr int kSlow = 64;
constexpr int kSilent = 300;
/// How often a slow client sends its next byte: more often than any patience for a quiet line.
constexpr auto kTrickle = 100ms;
/// Bounds the test: the server is meant to close every one of them long before.
constexpr auto kLongestWait = 20s;

/// Connections over loopback, from the same address as everyone else, that send a request a byte
/// at a time or nothing at all.
class Crowd {
public:
    explicit Crowd(int port) : port_(port) {}
    ~Crowd() {
        for (const Member& member : members_)
            if (member.socket >= 0) ::close(member.socket);
    }

    /// Opens as many as are missing.
    void fill() {
        while (std::ssize(members_) < kSlow + kSilent) members_.push_back({connect(), 0});
        for (std::size_t n = 0; n < members_.size(); ++n)
            if (members_[n].socket < 0) members_[n] = {connect(), 0};
    }

    /// Each slow one sends its next byte; notes which the server has closed.
    void trickle() {
        static const std::string kRequest =
            fmt::format("GET {}next.php?pos=0 HTTP/1.1\r\nHost: x\r\n\r\n", kServicePath);
        for (std::size_t n = 0; n < members_.size(); ++n) {
            Member& member = members_[n];
            if (member.socket < 0) continue;
            const bool isSlow = n < kSlow;
            if (isSlow && member.sent < kRequest.size() - 1) {
                if (::send(member.socket, &kRequest[member.sent], 1, MSG_NOSIGNAL) == 1)
                    ++member.sent;
            }
            char byte = 0;
            const ssize_t got = ::recv(member.socket, &byte, 1, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                ::close(member.socket);
                member.socket = -1;
                ++closed_;
            }
        }
    }

    [[nodiscard]] int closed() const { return closed_.load(); }

private:
    struct Member {
        int socket;
        std::size_t sent;
    };

    [[nodiscard]] int connect() const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port_));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ADD_FAILURE() << "cannot connect: " << std::strerror(errno);
        }
        return socket;
    }

    int port_;
    std::vector<Member> members_;
    std::atomic<int> closed_ = 0;
};

/// 64 clients that send a request a byte at a time and 300 that say nothing hold no one up: each
/// is cut off once its request is overdue, however often it sends, and meanwhile honest requests
/// are answered. SNOOKER_SLOW_CLIENT_SECONDS keeps the crowd full for that long, and prints the
/// slowest honest answer.
TEST(SlowClients, NeitherSlowNorSilentConnectionsKeepOthersWaiting) {
    const int seconds = test::soakSize("SNOOKER_SLOW_CLIENT_SECONDS", 0);
    TemporaryFolder folder;
    const Server server(
        {.databaseFile = folder.path() + "/players.db", .secret = kSecret, .threads = 8});
    const int port = std::stoi(server.address().substr(server.address().rfind(':') + 1));

    Crowd crowd(port);
    crowd.fill();
    std::atomic<bool> isKeptFull = seconds > 0;
    std::jthread trickling([&] {
        const auto start = Clock::now();
        while (Clock::now() - start < kLongestWait + std::chrono::seconds(seconds)) {
            crowd.trickle();
            if (isKeptFull) crowd.fill();
            if (!isKeptFull && crowd.closed() >= kSlow + kSilent) break;
            std::this_thread::sleep_for(kTrickle);
        }
    });

    httplib::Client honest(server.address());
    honest.set_read_timeout(kLongestWait);
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    std::chrono::duration<double, std::milli> slowest{0};
    int answered = 0;
    do {
        const std::string uid = fmt::format("h{}", answered);
        const std::string registration =
            fmt::format("{}addscore.php?uname=Ann&uscore=1&ucountry=7&hash={}&uid={}", kServicePath,
                        submissionHash("Ann", 1, kSecret), uid);
        for (const std::string& endpoint :
             {registration, std::string(kServicePath) + "my_rank.php?uid=" + uid}) {
            const auto start = Clock::now();
            const auto result = honest.Get(endpoint);
            slowest = std::max<decltype(slowest)>(slowest, Clock::now() - start);
            ASSERT_TRUE(result && result->status == 200) << endpoint;
            ++answered;
        }
    } while (Clock::now() < end || answered < 20);
    const int closedWhileHonestWereServed = crowd.closed();
    isKeptFull = false;
    trickling.join();

    EXPECT_GE(crowd.closed(), kSlow + kSilent) << "some were never cut off";
    if (seconds > 0) {
        fmt::print(
            "{} honest requests among {} slow and {} silent clients, the slowest in {:.1f} "
            "ms; {} of the crowd were cut off\n",
            answered, kSlow, kSilent, slowest.count(), closedWhileHonestWereServed);
    }
}

}  // namespace
}  // namespace snooker::leaderboard
