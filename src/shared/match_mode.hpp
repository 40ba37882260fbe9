// The kind of match that the menus have set up, as the table and its rules ask after it.
#pragma once

#include "shared/keys.hpp"

namespace snooker {

/// The challenge variant of the table, against the clock and with its own controls.
inline bool isChallengeMatch() {
    return engine::isOn(keys::MPGAMEPLAY);
}
inline bool isPractice() {
    return engine::isOn(keys::Practice);
}
inline bool isTrialMatch() {
    return engine::isOn(keys::IsTrialMatch);
}
inline bool isTournament() {
    return engine::isOn(keys::IsTournament);
}

}  // namespace snooker
