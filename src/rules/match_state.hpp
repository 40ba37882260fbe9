// What the rules ask of the stored match, and what they write there from several places.
#pragma once

#include "shared/game.hpp"
#include "shared/keys.hpp"
#include "shared/match_mode.hpp"
#include "shared/profile.hpp"

#include <algorithm>

namespace snooker {

/// A match that no menu has set up is a single frame.
inline int framesInMatch() {
    return std::max(store().get(keys::CURRENT_FRAME), 1);
}

/// The key of a side's running break.
inline const keys::Int& breakKey(int side) {
    return side == 0 ? keys::BreakScore : keys::AIBreakScore;
}
inline const keys::Int& bestBreakKey(int side) {
    return side == 0 ? keys::P1HIGHSCORE : keys::AIHIGHSCORE;
}

inline void clearFrameCounters() {
    store().zero(keys::PLAYER_FRAME, keys::AI_FRAME, keys::PLAYED_FRAME);
}

/// Lets the next first pot of a colour earn its achievement again.
inline void rearmColourAchievement() {
    store().set(keys::isAchShown[activeProfile()], 0);
}

/// Restarts the game clock, which the popups stop, and loads that scene whole.
inline void resumeInto(const SceneId& scene) {
    setTimeScale(1);
    loadScene(scene);
}

}  // namespace snooker
