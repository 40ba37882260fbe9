// The game in a process of its own, for a test whose game needs somebody on the network.
#pragma once

#include "drive/temporary_folder.hpp"
#include "support/played_game.hpp"

#include <nlohmann/json_fwd.hpp>

namespace snooker::test {

/// A `snooker-drive`. Its frames run only for a command, and the test's own game runs meanwhile.
class SecondDevice {
public:
    /// It stands before that scene, and looks for Wi-Fi games on that port.
    SecondDevice(PlayedGame& ownGame, std::string_view scene, int port);
    ~SecondDevice() { kill(); }

    /// The answer to a command; throws if it was refused.
    nlohmann::json ask(const std::string& command);
    [[nodiscard]] bool shows(std::string_view text);
    [[nodiscard]] bool canPress(std::string_view handler);
    void pressWhenShown(const std::string& handler);
    /// Runs both games until `condition` holds; false if it does not within that time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double mostSeconds = 20);

    /// Ends the process without a word to anybody.
    void kill();

private:
    PlayedGame& ownGame_;
    TemporaryFolder folder_;
    int process_ = 0;
    int socket_ = -1;
};

}  // namespace snooker::test
