/*
 * Writes the keys that describe the next match into the store, so that a menu can set it up before
 * loading it. Each function covers one group of keys: the mode, the table, the frame's options or
 * the opponent's name. A caller combines the ones it needs, as the practice mode does here.
 */
#include "frontend/match_setup.hpp"

#include "engine/core/random.hpp"
#include "shared/keys.hpp"

#include <array>

namespace snooker {

void storeMatchMode(const MatchMode& mode) {
    if (mode.breaker) store().set(keys::AUTOBREAK, static_cast<int>(*mode.breaker));
    store().set(keys::Hotseat, mode.hotseat);
    store().set(keys::IsTournament, mode.tournament);
    store().set(keys::ProTournament, mode.pro);
    store().set(keys::IsLegend, mode.legend);
    store().zero(keys::OnlineMP, keys::ShowLeaveBtn, keys::PLAYER_FRAME, keys::AI_FRAME,
                 keys::PLAYED_FRAME, keys::PotCount, keys::RedPotCount);
}

void storeStandardTable() {
    store().set(keys::GameMode, 1);
    store().zero(keys::Practice, keys::MPGAMEPLAY);
}

void storePracticeMode() {
    // A default MatchMode lets the player break and has its four flags off.
    storeMatchMode({});
    storeStandardTable();
    // Has to come last, because storeStandardTable() has just zeroed this key.
    store().set(keys::Practice, 1);
}

void storeDefaultMatchOptions(int reds) {
    store().set(keys::CURRENT_FRAME, 1);
    store().set(keys::REDCOUNT, reds);
    store().zero(keys::CURRENT_CLOTH_TYPE, keys::CuePowerUp);
}

void storeDefaultMatchOptions(int reds, bool aimAssist) {
    storeDefaultMatchOptions(reds);
    store().set(keys::CURRENT_AIM_ASSIST_TYPE, aimAssist);
}

void drawOpponentName() {
    static constexpr std::array AINames{"Alfie", "Bruno", "Clara", "Dexter", "Elena",
                                        "Felix", "Greta", "Hugo",  "Imogen"};
    store().set(keys::AIName, rng().pick(AINames));
}

}  // namespace snooker
