// How far the running tournament has come.
#pragma once

#include "shared/keys.hpp"

namespace snooker {

/// The rounds won by a player who stands in the final.
inline constexpr int kFinalRound = 4;

/// The key of the rounds won in the kind of tournament that is being played.
inline const keys::Int& roundKey() {
    return engine::isOn(keys::ProTournament) ? keys::PCurrentRound : keys::CurrentRound;
}

/// Won or lost: the next one starts with its fee and a new bracket.
inline void endTournament() {
    engine::store().zero(roundKey(), keys::NEWTOURNAMENT, keys::FromTournament);
}

}  // namespace snooker
