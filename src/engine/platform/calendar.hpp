// The date and time of the world outside, which also passes between runs of the game.
#pragma once

#include "engine/core/service.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Seconds since 1970-01-01 00:00:00 UTC.
using Timestamp = std::int64_t;

/// ISO 8601, in UTC: "2024-03-09T17:05:00Z".
std::string formatTimestamp(Timestamp time);
/// Reads an ISO 8601 date and time. One without a zone is local time.
std::optional<Timestamp> parseTimestamp(std::string_view text);

class Calendar : public Service<Calendar> {
public:
    /// The clock runs `offsetSeconds` ahead of the system's.
    explicit Calendar(std::int64_t offsetSeconds = 0) : offset_(offsetSeconds) {}

    [[nodiscard]] Timestamp now() const;
    /// The present, in the form in which it is stored.
    [[nodiscard]] std::string nowText() const { return formatTimestamp(now()); }
    /// The seconds since a stored time. One that is unreadable or in the future counts as now.
    [[nodiscard]] std::int64_t secondsSince(std::string_view stored) const;
    /// For tools: sets the clock ahead, or back.
    void advance(std::int64_t seconds) { offset_ += seconds; }

private:
    std::int64_t offset_;
};

inline Calendar& calendar() {
    return Calendar::current();
}

}  // namespace engine
