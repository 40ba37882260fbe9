// The field of a knockout tournament: 32 stored slots, of which slot 0 is the player. The other
// matches are not played; random scores say who goes on. The pro tournament has a field of its own.
#pragma once

#include <string>
#include <vector>

namespace snooker {

inline constexpr int kTournamentSlots = 32;

struct RoundDraw {
    std::vector<std::string> names;  ///< The player, his opponent, and then the other pairs.
    int opponentSlot = 0;
};

// Both store the name of the next opponent.

/// The first round. Draws the names and the scores anew.
RoundDraw insertData();
/// A later round. `round` is the number of rounds won, 1 to 4. Drawn at the first look, from those
/// still in; a later look shows the same.
RoundDraw updateData(int round);

/// Puts a player last in the ranking, out of the later rounds.
void knockOut(int slot);
/// The player has beaten the opponent of the round under way: he is out, and the next round is
/// due.
void winRound();

}  // namespace snooker
