#include "leaderboard_service/server.hpp"

#include "leaderboard_service/endpoints.hpp"
#include "leaderboard_service/request_target.hpp"

#include <utility>  // Before Asio, whose coroutine header forgets it.

#include <fmt/core.h>
#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

namespace snooker::leaderboard {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

/// For a whole request, from its connection to its last byte, and again for the reply.
constexpr auto kPatience = std::chrono::seconds(2);
/// The game's requests are a few hundred bytes, with no body.
constexpr std::uint32_t kLongestHead = 8 * 1024;
constexpr std::uint64_t kLongestBody = 8 * 1024;
/// When the process may open no more files, connections wait in the queue until some close.
constexpr auto kPauseWithoutFiles = std::chrono::milliseconds(50);

constexpr int kBadRequest = 400;
constexpr int kMethodNotAllowed = 405;
constexpr int kServerError = 500;

using Request = http::request<http::string_body>;

/// As many as the cores that the process may run on, which may be fewer than the machine has.
int threadsFor(const Server::Options& options) {
    if (options.threads > 0) return options.threads;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

/// What every connection shares.
struct Service {
    Server::Options options;
    Standings standings{options.databaseFile};

    Reply replyTo(const Request& request) {
        if (request.method() != http::verb::get) return {kMethodNotAllowed, "Only GET is served"};
        try {
            const beast::string_view asked = request.target();
            const Target target = parseTarget({asked.data(), asked.size()});
            return answer(target.path, target.query, standings, options.secret);
        } catch (const std::exception& error) {
            if (options.onFailure) options.onFailure(error.what());
            return {kServerError, "The leaderboard has failed"};
        }
    }
};

namespace {

/// One connection: its request, read without holding a thread, then its reply, then the end.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    Exchange(tcp::socket socket, Service& service)
        : stream_(std::move(socket)), service_(service) {}

    void start() {
        parser_.header_limit(kLongestHead);
        parser_.body_limit(kLongestBody);
        stream_.expires_after(kPatience);
        http::async_read(stream_, buffer_, parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             self->onRead(error);
                         });
    }

private:
    /// A client that is too slow, or goes, is left without a word.
    void onRead(beast::error_code error) {
        if (!error) return send(service_.replyTo(parser_.get()));
        if (error != http::error::end_of_stream &&
            error.category() == http::make_error_code(http::error::bad_target).category()) {
            send({kBadRequest, "Malformed request"});
        }
    }

    void send(const Reply& reply) {
        response_.result(reply.status);
        response_.set(http::field::content_type, reply.contentType);
        response_.body() = reply.body;
        response_.keep_alive(false);
        response_.prepare_payload();
        stream_.expires_after(kPatience);
        http::async_write(
            stream_, response_, [self = shared_from_this()](beast::error_code error, std::size_t) {
                if (!error) self->stream_.socket().shutdown(tcp::socket::shutdown_send, error);
            });
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    http::request_parser<http::string_body> parser_;
    http::response<http::string_body> response_;
    Service& service_;
};

}  // namespace

struct Server::Parts {
    Service service;
    net::io_context io;
    tcp::acceptor acceptor{io};
    net::steady_timer pause{io};
    std::vector<std::thread> threads;

    explicit Parts(const Options& options) : service{options}, io(threadsFor(options)) {}

    /// Returns the port.
    int listen(const std::string& host, int port) {
        beast::error_code error;
        const auto found =
            tcp::resolver(io).resolve(host, std::to_string(port), tcp::resolver::passive, error);
        if (!error && !found.empty()) {
            const tcp::endpoint endpoint = *found.begin();
            acceptor.open(endpoint.protocol(), error);
            // Lets a restarted service take its port while old connections linger, never while
            // another server listens on it.
            if (!error) acceptor.set_option(net::socket_base::reuse_address(true), error);
            if (!error) acceptor.bind(endpoint, error);
            if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
        }
        if (error || found.empty()) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port,
                                                 error ? error.message() : "no such host"));
        }
        return acceptor.local_endpoint().port();
    }

    void accept() {
        acceptor.async_accept(net::make_strand(io),
                              [this](beast::error_code error, tcp::socket socket) {
                                  onAccepted(error, std::move(socket));
                              });
    }

    void onAccepted(beast::error_code error, tcp::socket socket) {
        if (error == net::error::operation_aborted) return;
        if (error) {
            pause.expires_after(kPauseWithoutFiles);
            pause.async_wait([this](beast::error_code) { accept(); });
            return;
        }
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<Exchange>(std::move(socket), service)->start();
        accept();
    }

    void run(int count) {
        accept();
        for (int n = 0; n < count; ++n) threads.emplace_back([this] { io.run(); });
    }
};

Server::Server(const Options& options) {
    if (options.secret.empty()) throw std::runtime_error("the leaderboard needs a secret");
    try {
        parts_ = std::make_unique<Parts>(options);
    } catch (const engine::DatabaseError& error) {
        throw engine::DatabaseError(
            fmt::format("cannot use {}: {}", options.databaseFile, error.what()), error.isDamage);
    }
    const bool isIPv6 = options.host.find(':') != std::string::npos;
    address_ = fmt::format("http://{}:{}", isIPv6 ? '[' + options.host + ']' : options.host,
                           parts_->listen(options.host, options.port));
    parts_->run(threadsFor(options));
}

Server::~Server() {
    parts_->io.stop();
    for (std::thread& thread : parts_->threads) thread.join();
}

}  // namespace snooker::leaderboard
