// The leaderboard of a game that has been given no address for one.
#pragma once

#include <memory>
#include <string>

namespace snooker::leaderboard {

class Server;

/// Points the settings at a server in this process, on loopback, with a random secret and its
/// database in the data folder. The server starts when its address is first asked for. If an
/// address is set already, this does nothing.
class LocalLeaderboard {
public:
    /// Needs the Settings and the Network, which must outlive it.
    explicit LocalLeaderboard(std::string dataFolder);
    ~LocalLeaderboard();

private:
    /// Empty if the server cannot start.
    std::string address();

    std::string dataFolder_;
    std::unique_ptr<Server> server_;
    bool isInUse_;
};

}  // namespace snooker::leaderboard
