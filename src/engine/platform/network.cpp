/*
 * Judges reachability from the flags and names of the interfaces that have an IP address, and
 * times how long a host takes to answer. Each Ping shares a probe with the code that fills it: a
 * fixed or hostless reply is stored at once but shown late, while a real one is measured on a
 * detached thread. Network holds its probes weakly, so letting go of the last Ping abandons the
 * result.
 */
#include "engine/platform/network.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/platform/echo.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread>

namespace engine {

namespace {

constexpr int kOrdinaryPingMilliseconds = 40;

// wwan0 and rmnet_data0 match; wlan0 does not.
bool isMobileInterface(std::string_view name) {
    return name.starts_with("ww") || name.starts_with("rmnet");
}

Reachability bestInterface() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return Reachability::None;
    Reachability best = Reachability::None;
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        const int family = each->ifa_addr != nullptr ? each->ifa_addr->sa_family : AF_UNSPEC;
        if (family != AF_INET && family != AF_INET6) continue;
        if ((each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) continue;
        // Relies on the order None < Mobile < LocalNetwork, so one running Wi-Fi or wired
        // interface outranks a mobile one.
        best = std::max(best, isMobileInterface(each->ifa_name) ? Reachability::Mobile
                                                                : Reachability::LocalNetwork);
    }
    ::freeifaddrs(interfaces);
    return best;
}

}  // namespace

struct Ping::Probe {
    std::atomic<std::optional<int>> reply;
    std::atomic<bool> measuring = false;
    double notBefore = 0;  ///< Real time: a reply that is not measured still takes its time.
};

std::optional<int> Ping::milliseconds() const {
    if (!probe_ || gameClock().realTime() < probe_->notBefore) return std::nullopt;
    return probe_->reply;
}

Reachability Network::reachability() const {
    if (fixedReachability_) return *fixedReachability_;
    const Reachability found = bestInterface();
    return found == Reachability::None && assumeConnected_ ? Reachability::LocalNetwork : found;
}

Ping Network::ping(const std::string& host) {
    Ping ping;
    if (reachability() == Reachability::None) return ping;
    ping.probe_ = std::make_shared<Ping::Probe>();
    if (fixedPingTime_ || host.empty()) {
        const int milliseconds = fixedPingTime_.value_or(kOrdinaryPingMilliseconds);
        ping.probe_->reply = milliseconds;
        // A 40 ms reply asked for at 10.0 s stays hidden by milliseconds() until 10.04 s.
        ping.probe_->notBefore = gameClock().realTime() + milliseconds / 1000.0;
        return ping;
    }

    std::erase_if(probes_, [](const auto& probe) { return probe.expired(); });
    probes_.push_back(ping.probe_);
    // Set before the thread starts: set afterwards, it could overwrite the false of a quick reply,
    // and openPings() would go on counting it.
    ping.probe_->measuring = true;
    // Detached, since a name look-up cannot be interrupted and nobody should wait for it.
    std::thread([host, held = probes_.back()] {
        const std::optional<int> reply = measureEcho(host);
        if (const auto probe = held.lock()) {
            // Reply first, so that whoever sees measuring turn false finds the result in place. An
            // empty reply leaves the ping not done.
            probe->reply = reply;
            probe->measuring = false;
        }
    }).detach();
    return ping;
}

int Network::openPings() const {
    return static_cast<int>(std::ranges::count_if(probes_, [](const auto& held) {
        const auto probe = held.lock();
        return probe && probe->measuring;
    }));
}

}  // namespace engine
