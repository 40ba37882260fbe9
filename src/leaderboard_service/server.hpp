// The leaderboard as a web server.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace snooker::leaderboard {

/// Serves on threads of its own for as long as it lives. A connection holds no thread while it
/// waits for its request, and each request must arrive whole, head and body, within a few seconds
/// of its connection, so clients that are slow or silent keep no one else waiting.
class Server {
public:
    struct Options {
        std::string databaseFile;
        std::string secret;
        std::string host = "127.0.0.1";
        int port = 0;     ///< 0 lets the system pick one.
        int threads = 0;  ///< 0 is one for each core.
        /// Told, on a server thread, why a request was answered with 500.
        std::function<void(std::string_view)> onFailure;
    };

    /// Throws, with one line, if it has no secret or cannot use the file or the address.
    explicit Server(const Options& options);
    ~Server();

    /// Such as "http://127.0.0.1:8147".
    [[nodiscard]] const std::string& address() const { return address_; }

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    std::string address_;
};

}  // namespace snooker::leaderboard
