// The end of the log, for showing it on the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps the last lines logged while it lives; the log still goes where it went. A line that it
/// already holds is only counted, so one that comes in every frame does not push the others out.
class LogTail {
public:
    struct Line {
        std::string text;
        int count = 1;
    };

    explicit LogTail(std::size_t mostLines);
    ~LogTail();
    LogTail(const LogTail&) = delete;
    LogTail& operator=(const LogTail&) = delete;

    /// Oldest first.
    [[nodiscard]] std::vector<Line> lines() const;
    /// For the log, which calls it under its lock.
    void take(std::string_view text);

private:
    std::size_t mostLines_;
    std::vector<Line> lines_;
};

}  // namespace engine
