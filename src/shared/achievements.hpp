// The achievements, each earned once by a profile.
#pragma once

#include "shared/profile.hpp"

#include <string_view>

namespace snooker {

namespace achievements {
/// The numbers are part of the stored keys.
enum Number {
    PinkPanther = 1,
    BlackLabel,
    BlueChip,
    GreenParty,
    SweetBrown,
    ShadesOfYellow,
    DoubleBlast,
    TripleTreat,
    PowerStriker,
    PowerBreak,
    FreeBall,
    GotFreeBall,
    FiveStar,
    SevenStar,
    Blunder,
    Loser,
    TTwenty,
    HalfCentury,
    DiamondJubilee,
    FullCentury,
    FiftyPlusCentury,
    DoubleCentury,
    God147,
    AllOut,
    ChalkOut,
    TwoPotter,
    FourPotter,
    SixPotter,
    Underdog,
    BiteFriend,
    FrameAll,
};
}  // namespace achievements

inline constexpr int kAchievementCount = achievements::FrameAll;

/// The title of achievement 1 to 31; empty for any other number.
std::string_view achievementTitle(int number);

inline bool hasAchievement(int number, int profile = activeProfile()) {
    return engine::isOn(keys::Ach[profile][number]);
}

}  // namespace snooker
