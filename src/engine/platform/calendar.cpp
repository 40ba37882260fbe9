/*
 * Converts between stored ISO 8601 text and whole seconds since 1970, and measures elapsed time on
 * a system clock shifted by an offset.
 */
#include "engine/platform/calendar.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <ctime>

namespace engine {

namespace {

constexpr const char* kDateAndTime = "%Y-%m-%dT%H:%M:%S";

}  // namespace

std::string formatTimestamp(Timestamp time) {
    const std::time_t seconds = time;
    std::tm fields{};
    ::gmtime_r(&seconds, &fields);
    std::array<char, 40> text{};
    std::strftime(text.data(), text.size(), kDateAndTime, &fields);
    return std::string(text.data()) + 'Z';
}

std::optional<Timestamp> parseTimestamp(std::string_view text) {
    const std::string terminated(text);
    std::tm fields{};
    const char* rest = ::strptime(terminated.c_str(), kDateAndTime, &fields);
    if (rest == nullptr) return std::nullopt;
    // Fractions of a second are skipped, not rounded: "17:05:00.9Z" reads as 17:05:00.
    if (*rest == '.') rest += 1 + std::strspn(rest + 1, "0123456789");
    if (*rest == '\0') {
        // A negative value has mktime work out for itself whether summer time applied on that
        // date.
        fields.tm_isdst = -1;
        return std::mktime(&fields);
    }
    std::tm zone{};
    rest = ::strptime(rest, "%z", &zone);
    if (rest == nullptr || *rest != '\0') return std::nullopt;
    // The fields are read as if UTC, then the zone's offset is taken off: 12:00:00+02:00 becomes
    // 12:00 less 7200 seconds, 10:00 UTC.
    return ::timegm(&fields) - zone.tm_gmtoff;
}

Timestamp Calendar::now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::round<std::chrono::seconds>(sinceEpoch).count() + offset_;
}

std::int64_t Calendar::secondsSince(std::string_view stored) const {
    const Timestamp present = now();
    return std::max<std::int64_t>(0, present - parseTimestamp(stored).value_or(present));
}

}  // namespace engine
