// What the menus write into the store before a match, and what a match costs.
#pragma once

#include "shared/game.hpp"

#include <optional>

namespace snooker {

inline constexpr int kMatchFee = 50;
inline constexpr int kTournamentFee = 100;
inline constexpr int kFullRack = 15;
inline constexpr int kShortRack = 6;

/// Of cue power 1 to 3, in the booster shop and on the option screens.
constexpr int cuePowerPrice(int power) {
    return 1000 * power;
}

/// The values of the key AUTOBREAK.
enum class Breaker { Player, InTurnWithComputer, InTurnWithSecondPlayer };

struct MatchMode {
    std::optional<Breaker> breaker = Breaker::Player;  ///< None leaves the stored one.
    bool hotseat = false;
    bool tournament = false;
    bool pro = false;
    bool legend = false;
};

/// Writes the mode's keys, and clears the frame and pot counters that an earlier match left.
void storeMatchMode(const MatchMode& mode);
/// Neither the practice table nor the challenge table.
void storeStandardTable();
void storePracticeMode();
/// One frame on the smooth cloth with the plain cue.
void storeDefaultMatchOptions(int reds);
/// The same, with the aim assist on or off.
void storeDefaultMatchOptions(int reds, bool aimAssist);
/// Gives the computer a first name.
void drawOpponentName();

}  // namespace snooker
