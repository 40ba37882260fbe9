// What the challenge and Wi-Fi tables show of the turn by themselves.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class FoulManager;

/// Underlines that side on the scoreboard, with the ball that is on. Call it in every late frame:
/// while any colour is on, the colours take turns.
void markTurn(const FoulManager& judge, int side);

}  // namespace snooker
