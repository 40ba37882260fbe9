// The four lists of goods that are bought one by one, and of which one is in use.
#pragma once

#include "shared/game.hpp"
#include "shared/profile.hpp"

#include <string>
#include <string_view>

namespace snooker {

inline constexpr int kFlagCueCount = 52;
inline constexpr int kFunCueCount = 5;
inline constexpr int kBallSkinCount = 50;
inline constexpr int kRoomCount = 3;

inline constexpr int kCosmeticPrice = 500;
inline constexpr int kRoomPrice = 1000;

/// The values of the key CueTexSelection: the list from which the table's cue is dressed.
enum CueList { FlagCueList = 1, FunCueList };

/// A view of one list's stored keys, for the profile that is active when it is made. Items count
/// from 1.
struct Shelf {
    keys::PerItem::Row owned;
    IntKey chosen;  ///< 0 is none.
    std::string_view tilePrefix;
    int price = kCosmeticPrice;

    [[nodiscard]] std::string tileName(int item) const {
        return std::string(tilePrefix) + std::to_string(item);
    }

    static Shelf flagCues(int profile = activeProfile()) {
        return {keys::CueUnlockTex[profile], keys::CueTextures[profile], "Flag"};
    }
    static Shelf funCues(int profile = activeProfile()) {
        return {keys::FunCueUnlockTex[profile], keys::FunCueTextures[profile], "FunCue"};
    }
    static Shelf cueBalls(int profile = activeProfile()) {
        return {keys::CueBallUnlockTex[profile], keys::CueBallTextures[profile], "Flag"};
    }
    /// These belong to all profiles.
    static Shelf rooms() {
        return {{IntKey(keys::RoomUnlockTex.base)}, keys::CurrentRoom, "Room", kRoomPrice};
    }
};

}  // namespace snooker
