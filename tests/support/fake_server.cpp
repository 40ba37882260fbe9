/*
 * Runs an HTTP server on a thread of its own and lets the test script it from outside. Each GET
 * passes through State::serve(), which notes the target, waits while it is held, and then picks an
 * answer from the rules. One mutex guards the rules, the hold and the request list, since the
 * server's threads and the test both use them.
 */
#include "support/fake_server.hpp"

#include <httplib.h>

#include <condition_variable>
#include <optional>
#include <thread>

namespace engine::test {

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

struct FakeServer::State {
    std::mutex mutex;
    std::condition_variable released;
    std::vector<std::pair<std::string, Answer>> rules;
    std::optional<std::string> held;
    std::vector<std::string> requests;

    httplib::Server http;
    int port = 0;
    std::thread listener;

    Answer serve(const std::string& target) {
        std::unique_lock lock(mutex);
        // Noted before the wait, so a test can see that a held request has arrived.
        requests.push_back(target);
        // Waiting gives up the mutex, so other requests are served and release() can get in.
        released.wait(lock, [&] { return !held || !contains(target, *held); });
        Answer chosen;
        for (const auto& [part, answer] : rules) {
            // No break here, so the last match stands: with rules for "/a" and then "/a/b", the
            // target "/a/b" gets the second.
            if (contains(target, part)) chosen = answer;
        }
        return chosen;
    }
};

FakeServer::FakeServer() : state_(std::make_unique<State>()) {
    httplib::Server& http = state_->http;
    http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const Answer answer = state_->serve(request.target);
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    });
    // The system picks a free port, known before the listener thread starts.
    state_->port = http.bind_to_any_port("127.0.0.1");
    state_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

FakeServer::~FakeServer() {
    // A handler still held would keep the server from finishing, and the join below would hang.
    release();
    state_->http.stop();
    state_->listener.join();
}

std::string FakeServer::address() const {
    return "http://127.0.0.1:" + std::to_string(state_->port);
}

void FakeServer::answer(std::string part, Answer answer) {
    const std::scoped_lock lock(state_->mutex);
    state_->rules.emplace_back(std::move(part), std::move(answer));
}

void FakeServer::hold(std::string part) {
    const std::scoped_lock lock(state_->mutex);
    state_->held = std::move(part);
}

void FakeServer::release() {
    const std::scoped_lock lock(state_->mutex);
    state_->held.reset();
    state_->released.notify_all();
}

std::vector<std::string> FakeServer::requests(std::string_view part) const {
    const std::scoped_lock lock(state_->mutex);
    std::vector<std::string> matching = state_->requests;
    std::erase_if(matching, [part](const std::string& target) { return !contains(target, part); });
    return matching;
}

}  // namespace engine::test
