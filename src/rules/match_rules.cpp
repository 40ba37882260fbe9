/*
 * Turns the facts of a frame or an achievement into the line, number or award that the match flow
 * shows. Nothing is written to the store here, so whether an achievement was already earned is for
 * the caller to pass in. An empty optional means that there is nothing to award.
 */
#include "rules/match_rules.hpp"

#include "shared/achievements.hpp"
#include "shared/upper_case.hpp"

#include <array>

namespace snooker {

using namespace achievements;

std::string winnersLine(const FrameWinner& winner) {
    if (winner.playerWon) {
        return winner.hotseat ? upperCase(winner.playerName) + " WON" : "YOU WON";
    }
    // Tested before hotseat and legend, so a lost tournament match reads the same whatever the
    // other flags say.
    if (winner.matchOver && winner.tournament) return "YOU LOST";
    if (winner.hotseat) return "PLAYER 2 WON";
    if (winner.matchOver && winner.legend) return upperCase(winner.opponentName) + " WON";
    return "AI PLAYER WON";
}

std::optional<int> achievementForScore(int frameScore) {
    struct Band {
        int from;
        int achievement;
    };
    // Sorted from the highest threshold down, for the loop takes the first that fits: 160 fails
    // 200 and earns FiftyPlusCentury.
    constexpr Band kBands[] = {{200, DoubleCentury}, {150, FiftyPlusCentury}, {100, FullCentury},
                               {75, DiamondJubilee}, {50, HalfCentury},       {20, TTwenty}};
    for (const Band band : kBands) {
        if (frameScore >= band.from) return band.achievement;
    }
    return std::nullopt;
}

std::optional<int> scoreAchievement(int frameScore, bool challengeMatch, bool practice) {
    if (challengeMatch || practice) return std::nullopt;
    return achievementForScore(frameScore);
}

Award awardFor(int number) {
    return {.title = achievementTitle(number),
            .freesBall = number == FreeBall,
            .coins = kAchievementCoins};
}

std::optional<Award> firstAward(int number, bool earned) {
    if (earned) return std::nullopt;
    return awardFor(number);
}

std::optional<int> achievementForColour(int ball) {
    constexpr std::array kByColour{ShadesOfYellow, GreenParty,  SweetBrown,
                                   BlueChip,       PinkPanther, BlackLabel};
    // Must come before the lookup, whose index counts from kYellow and has no place for a red.
    if (!isColour(ball)) return std::nullopt;
    return kByColour[ball - kYellow];
}

std::optional<int> achievementForFramesWon(int frames) {
    if (frames >= 7) return SevenStar;
    if (frames >= 5) return FiveStar;
    return std::nullopt;
}

}  // namespace snooker
