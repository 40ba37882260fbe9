// A `snooker-drive` in a process of its own.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace snooker::test {

class DriveProcess {
public:
    /// `words` are its arguments. `meanwhile` is called again and again while an answer is awaited.
    DriveProcess(std::vector<std::string> words, std::function<void()> meanwhile);
    ~DriveProcess() { kill(); }
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    /// The answer to a command; throws if it was refused.
    nlohmann::json ask(const std::string& command);
    [[nodiscard]] bool shows(std::string_view text);
    [[nodiscard]] bool canPress(std::string_view handler);
    /// Waits for a button to come, and to stand still.
    void waitForButton(const std::string& handler);
    void pressWhenShown(const std::string& handler);
    /// Runs its frames until `condition` holds; false if it does not within that time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double mostSeconds = 20);

    /// Ends the process without a word to anybody.
    void kill();
    /// Ends its input, as a script ends, and returns how the process ended, as waitpid tells it.
    int finish();

private:
    std::function<void()> meanwhile_;
    int process_ = 0;
    int socket_ = -1;
};

}  // namespace snooker::test
