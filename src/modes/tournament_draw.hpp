// The field of a knockout tournament: 32 stored slots, of which slot 0 is the player. The other
// matches are not played; random scores say who goes on.
#pragma once

#include <string>
#include <vector>

namespace snooker {

inline constexpr int kTournamentSlots = 32;

// Each stores the next opponent and returns the names of the round: the player, his opponent, and
// then the other pairs.

/// Draws the names anew, and the scores too unless the first match has been started.
std::vector<std::string> drawFirstRound();
/// `round` is the number of rounds won, 1 to 4.
std::vector<std::string> drawLaterRound(int round);

}  // namespace snooker
