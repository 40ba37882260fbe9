// A web server on loopback that notes what it is asked and answers what a test wants.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::test {

class FakeServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string contentType = "text/plain";
        std::string location = {};
    };

    FakeServer();
    ~FakeServer();

    [[nodiscard]] std::string address() const;

    /// For the requests whose target contains `part`. The latest rule wins; without one the answer
    /// is an empty success.
    void answer(std::string part, Answer answer);
    /// Keeps the requests whose target contains `part` waiting until release().
    void hold(std::string part);
    void release();

    /// The paths and queries that were asked for and contain `part`, as they came over the wire.
    [[nodiscard]] std::vector<std::string> requests(std::string_view part = {}) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine::test
