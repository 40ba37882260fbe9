// Countdowns of real time, which go on while the game is not running.
#pragma once

#include "engine/ui/text.hpp"
#include "shared/game.hpp"
#include "shared/keys.hpp"

namespace snooker {

inline constexpr int kDaySeconds = 86400;

/// It is stored as the seconds that were left at a stored time, and counts frames while its
/// component runs.
class Countdown {
public:
    Countdown(const IntKey& secondsKey, const TextKey& timeKey, int period = kDaySeconds)
        : secondsKey_(secondsKey), timeKey_(timeKey), period_(period) {}

    /// Takes up the stored count. Returns the whole days that have passed since it was stored.
    int open();
    void tick(float elapsed) { left_ -= elapsed; }
    /// Stores the count as of now.
    void save() const;
    /// A whole period from now, stored.
    void restart();
    /// A whole period again, but the stored time stays, and with it the day count of open().
    void refill();

    [[nodiscard]] double secondsLeft() const { return left_; }
    /// No whole second is left.
    [[nodiscard]] bool hasRunOut() const { return left_ < 1; }

private:
    IntKey secondsKey_;
    TextKey timeKey_;
    int period_;
    double left_ = 0;  ///< A float is too coarse to count frames off a day.
};

struct CountdownLabels {
    Ref<Text> hoursLabel;
    Ref<Text> minLabel;
    Ref<Text> secLabel;

    /// A time below 0 shows as 0.
    void show(double secondsLeft) const;
};

}  // namespace snooker
