#include "leaderboard_service/server.hpp"

#include "leaderboard_service/endpoints.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace snooker::leaderboard {

namespace {

/// How long a client that says nothing may hold a thread.
constexpr int kPatienceSeconds = 2;
constexpr int kMethodNotAllowed = 405;
constexpr int kServerError = 500;

}  // namespace

struct Server::Parts {
    Options options;
    Standings standings{options.databaseFile};
    httplib::Server http;
    std::thread listener;
    std::atomic<bool> hasEnded = false;

    explicit Parts(Options chosen) : options(std::move(chosen)) {}

    Reply replyTo(const httplib::Request& request) {
        if (request.method != "GET") return {kMethodNotAllowed, "Only GET is served"};
        try {
            return answer(request.path, request.params, standings, options.secret);
        } catch (const std::exception& error) {
            if (options.onFailure) options.onFailure(error.what());
            return {kServerError, "The leaderboard has failed"};
        }
    }

    void configure() {
        http.new_task_queue = [this] {
            return new httplib::ThreadPool(static_cast<std::size_t>(options.threads));
        };
        http.set_keep_alive_max_count(1);
        http.set_keep_alive_timeout(kPatienceSeconds);
        http.set_read_timeout(kPatienceSeconds);
        http.set_tcp_nodelay(true);
        // Before the library's routing, which would first read a body of any length.
        http.set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response& response) {
                const Reply reply = replyTo(request);
                response.status = reply.status;
                response.set_content(reply.body, reply.contentType);
                return httplib::Server::HandlerResponse::Handled;
            });
    }

    /// Returns the port.
    int bind() {
        // The library's own options would let a second server share the port unnoticed.
        const auto listening = std::make_shared<int>(-1);
        http.set_socket_options([listening](int socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            *listening = socket;
        });
        int port = options.port;
        if (port == 0) {
            port = http.bind_to_any_port(options.host);
        } else if (!http.bind_to_port(options.host, port)) {
            port = -1;
        }
        if (port < 0)
            throw std::runtime_error(
                fmt::format("cannot listen on {}:{}", options.host, options.port));
        // The library queues five connections, and a sixth at the same moment would wait a second.
        ::listen(*listening, SOMAXCONN);
        return port;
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
    parts_->configure();
    const bool isIPv6 = options.host.find(':') != std::string::npos;
    address_ = fmt::format("http://{}:{}", isIPv6 ? '[' + options.host + ']' : options.host,
                           parts_->bind());
    parts_->listener = std::thread([&parts = *parts_] {
        parts.http.listen_after_bind();
        parts.hasEnded = true;
    });
}

Server::~Server() {
    // A stop that comes before the listener has got going would be lost.
    while (!parts_->http.is_running() && !parts_->hasEnded) std::this_thread::yield();
    parts_->http.stop();
    parts_->listener.join();
}

}  // namespace snooker::leaderboard
