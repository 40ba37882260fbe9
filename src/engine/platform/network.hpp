// Whether the device is connected, and how fast a host answers.
#pragma once

#include "engine/core/service.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Reachability { None, Mobile, LocalNetwork };

/// One echo request. A host that does not answer leaves it not done for ever.
class Ping {
public:
    [[nodiscard]] bool isDone() const { return milliseconds().has_value(); }
    /// The reply time, once there is a reply.
    [[nodiscard]] std::optional<int> milliseconds() const;

private:
    friend class Network;
    struct Probe;

    std::shared_ptr<Probe> probe_;
};

class Network : public Service<Network> {
public:
    /// From the state of the device's interfaces; nothing is sent.
    [[nodiscard]] Reachability reachability() const;
    /// For a game whose servers all run on this machine: it is never offline.
    void assumeConnected() { assumeConnected_ = true; }

    /// Pings a host name or address. It needs no special rights. With no host named there is
    /// nothing to measure, and the answer is an ordinary reply time.
    Ping ping(const std::string& host);
    /// The pings that somebody holds and that may still be answered.
    [[nodiscard]] int openPings() const;

    // For tools: these take the place of what the device would find.
    void fixReachability(Reachability reachability) { fixedReachability_ = reachability; }
    void fixPingTime(std::optional<int> milliseconds) { fixedPingTime_ = milliseconds; }

private:
    std::optional<Reachability> fixedReachability_;
    std::optional<int> fixedPingTime_;
    bool assumeConnected_ = false;
    std::vector<std::weak_ptr<Ping::Probe>> probes_;
};

inline Network& network() {
    return Network::current();
}
inline bool isOnline() {
    return network().reachability() != Reachability::None;
}

}  // namespace engine
