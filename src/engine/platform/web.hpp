// HTTP GET requests that run beside the frames and never hold one up.
#pragma once

#include "engine/core/routine.hpp"
#include "engine/core/service.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A text as a value in a query: a space is "+", and what is unsafe is "%" and lower-case hex.
std::string escapeUrl(std::string_view text);

/// A view of one request, which runs to its end also when nobody looks any more:
///     const WebRequest request = web().get(url);
///     co_await request.finished();
class WebRequest {
public:
    [[nodiscard]] bool isDone() const { return state_->done; }
    [[nodiscard]] Wait finished() const;
    [[nodiscard]] bool succeeded() const { return state_->done && state_->error.empty(); }
    /// Why it failed: no connection, a time-out, too long a reply, a status of 400 or more.
    [[nodiscard]] const std::string& error() const { return state_->error; }
    /// The body of a request that succeeded, as UTF-8.
    [[nodiscard]] const std::string& text() const { return state_->text; }

private:
    friend class Web;

    struct State {
        bool done = false;
        std::string error;
        std::string text;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class Web : public Service<Web> {
public:
    static constexpr std::size_t kMostReplyBytes = 1U << 20U;
    static constexpr float kDefaultTimeoutSeconds = 20;

    Web();
    ~Web();

    /// Starts a request, over http or https only. It fails while the network is unreachable.
    WebRequest get(const std::string& url, float timeoutSeconds = kDefaultTimeoutSeconds);
    /// Moves the open requests on, without waiting. Once a frame.
    void poll();
    [[nodiscard]] int openRequests() const;

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};

inline Web& web() {
    return Web::current();
}

}  // namespace engine
