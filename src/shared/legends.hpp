// The three legend scenarios: the state of the match at which the player takes over.
#pragma once

#include "shared/keys.hpp"

#include <array>
#include <string>
#include <string_view>

namespace snooker {

struct LegendScenario {
    std::string_view player;
    std::string_view opponent;
    int frames = 1;  ///< In the match.
    std::array<int, 2> framesWon{};
    /// Each side's score, and best break, as the staged frame begins.
    std::array<int, 2> scores{};
    int stagedReds = 15;
    int laterReds = 15;

    [[nodiscard]] constexpr int framesPlayed() const { return framesWon[0] + framesWon[1]; }
    /// Whether the table holds the scenario's first frame, which is set up in mid-play.
    [[nodiscard]] bool isStagedFrame() const {
        return engine::store().get(keys::PLAYED_FRAME) <= framesPlayed();
    }
    /// Stores the frame counters from which it starts.
    void storeFrames() const {
        engine::store().set(keys::PLAYED_FRAME, framesPlayed());
        engine::store().set(keys::PLAYER_FRAME, framesWon[0]);
        engine::store().set(keys::AI_FRAME, framesWon[1]);
        engine::store().set(keys::CURRENT_FRAME, frames);
    }
};

/// By `CurrentMatchLevel` - 1.
inline constexpr std::array<LegendScenario, 3> kLegendScenarios{{
    {"Alwyn", "Corbett", 30, {13, 15}, {0, 59}, 6, 15},
    {"Fintan", "Maddox", 1, {0, 0}, {0, 0}, 15, 15},
    {"Alwyn", "Osric", 15, {2, 7}, {20, 12}, 10, 10},
}};

/// The scenario that asks for a maximum break against the clock.
inline constexpr int kMaximumBreakLevel = 2;

/// The first scenario is always open, and legend days open the others.
inline bool isLegendLocked(int level) {
    return (level == 2 && !engine::isOn(keys::IsLegendUnlocked)) ||
           (level == 3 && !engine::isOn(keys::IsLegendUnlocked2));
}

/// The scenario that is being played; null in any other match.
inline const LegendScenario* runningLegend() {
    const int level = engine::store().get(keys::CurrentMatchLevel);
    const bool exists = level >= 1 && level <= static_cast<int>(kLegendScenarios.size());
    return engine::isOn(keys::IsLegend) && exists ? &kLegendScenarios[level - 1] : nullptr;
}

/// The stored name of the running scenario's opponent.
inline std::string legendOpponent() {
    return engine::store().get(keys::LegendPlayer[engine::store().get(keys::CurrentMatchLevel)]);
}

inline bool isMaximumBreakLegend() {
    return runningLegend() == &kLegendScenarios[kMaximumBreakLevel - 1];
}

}  // namespace snooker
