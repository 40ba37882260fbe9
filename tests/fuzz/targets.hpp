// The readers of outside data, each as a function that takes any bytes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace snooker::fuzz {

// Each throws if its reader has broken a promise. What else goes wrong, the sanitizers report.
void leaderboardReply(std::string_view body);
/// A request on each line, as "path?query". The hash "*" stands for the right one.
void leaderboardRequests(std::string_view lines);
void wifiPacket(std::string_view bytes);
void discoveryDatagram(std::string_view bytes);
void legendLayout(std::string_view xml);
void servicesFile(std::string_view json);

struct Target {
    std::string_view name;  ///< Also that of its folder in corpus/.
    void (*run)(std::string_view input);
    int usualMutations;  ///< As many as take a fraction of a second.
};

inline constexpr Target kTargets[] = {
    {"leaderboard_reply", leaderboardReply, 150}, {"leaderboard_request", leaderboardRequests, 500},
    {"wifi_packet", wifiPacket, 20'000},          {"discovery", discoveryDatagram, 1000},
    {"legend_layout", legendLayout, 2000},        {"services_file", servicesFile, 1000},
};

inline void require(bool holds, const std::string& promise) {
    if (!holds) throw std::logic_error("broken: " + promise);
}

}  // namespace snooker::fuzz
