/*
 * Carries a countdown across sessions by subtracting the real time that has passed since it was
 * last stored.
 */
#include "frontend/countdown.hpp"

#include "engine/platform/calendar.hpp"

#include <limits>

namespace snooker {

int Countdown::open() {
    const std::int64_t elapsed = calendar().secondsSince(store().get(timeKey_));
    // May fall below zero: 3600 stored and 90000 elapsed leave -86400, and one whole day is
    // returned.
    left_ = static_cast<double>(store().get(secondsKey_) - elapsed);
    return static_cast<int>(elapsed / kDaySeconds);
}

void Countdown::save() const {
    constexpr double kLeast = std::numeric_limits<int>::min();
    store().set(timeKey_, calendar().nowText());
    // A double below the int range has no defined conversion, hence the lower bound.
    store().set(secondsKey_, static_cast<int>(std::max(left_, kLeast)));
}

void Countdown::restart() {
    left_ = period_;
    save();
}

void Countdown::refill() {
    left_ = period_;
    store().set(secondsKey_, period_);
}

void CountdownLabels::show(double secondsLeft) const {
    const int whole = static_cast<int>(std::max(secondsLeft, 0.0));
    hoursLabel->text = fmt::format("{:02}", whole / 3600);
    minLabel->text = fmt::format("{:02}", whole / 60 % 60);
    secLabel->text = fmt::format("{:02}", whole % 60);
}

}  // namespace snooker
