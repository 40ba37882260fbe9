// The arithmetic of a match: penalties, the ball on, results and rewards.
#pragma once

#include "shared/balls.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace snooker {

inline constexpr int DEFAULT_FOUL = 4;
inline constexpr int kMaximumBreak = 147;

inline constexpr int kRestartFee = 50;
inline constexpr int kWinCoins = 65;
inline constexpr int kAchievementCoins = 5;
inline constexpr int kFinalCoins = 1000;
inline constexpr int kLegendPrize = 1000;  ///< Points and coins.
inline constexpr int kPointsPerLevel = 100;

/// The offending ball alone sets a foul's penalty.
constexpr int penaltyFor(int ball) {
    return isColour(ball) && ballValue(ball) > DEFAULT_FOUL ? ballValue(ball) : DEFAULT_FOUL;
}

constexpr bool isBallOn(int ball, BALL_TYPE ballOn) {
    switch (ballOn) {
        case E_ANY_BALL: return true;
        case E_RED_BALL: return isRed(ball);
        case E_COLOR_BALL: return isColour(ball);
        default: return ball == colourOfType(ballOn);
    }
}

/// The ball on after a legal shot whose last pot was `lastPotted`.
constexpr BALL_TYPE nextBallOn(int lastPotted, bool colourPhase) {
    if (!colourPhase) return isColour(lastPotted) ? E_RED_BALL : E_COLOR_BALL;
    if (lastPotted == kBlack) return E_RED_BALL;
    return isColour(lastPotted) ? typeOfBall(lastPotted + 1) : E_YELLOW_BALL;
}

/// A ball's place among a side's seven ball-on icons.
constexpr int hintIndex(int ball) {
    return ballValue(ball) - 1;
}

constexpr bool isMatchDecided(int framesPlayed, int winnersFrames, int framesInMatch) {
    return framesPlayed > framesInMatch / 2 && winnersFrames > framesInMatch / 2;
}

/// How a frame that has come to its end is closed.
enum class FrameClose {
    MaximumWon,   ///< The maximum-break scenario, with its 147.
    MaximumLost,  ///< The maximum-break scenario, short of it.
    Practice,     ///< Restart or quit.
    Settled,      ///< A frame of a match, which counts.
};

constexpr FrameClose frameClose(bool maximumBreakLegend, int breakScore, bool practice) {
    if (maximumBreakLegend) {
        return breakScore >= kMaximumBreak ? FrameClose::MaximumWon : FrameClose::MaximumLost;
    }
    return practice ? FrameClose::Practice : FrameClose::Settled;
}

/// What follows a settled frame.
enum class AfterFrame {
    MatchOver,
    LegendLost,  ///< A legend scenario is lost with its first lost frame.
    NextFrame,
};

constexpr AfterFrame afterFrame(bool matchOver, bool legend, bool playerWon) {
    if (matchOver) return AfterFrame::MatchOver;
    return legend && !playerWon ? AfterFrame::LegendLost : AfterFrame::NextFrame;
}

/// Points earned up to the next level raise it by one, however many more there are.
constexpr bool reachesNextLevel(int totalPoints, int level) {
    return totalPoints >= 1 && totalPoints / kPointsPerLevel >= level;
}

/// A hotseat match is won for the points alone.
constexpr int coinsForWin(bool hotseat) {
    return hotseat ? 0 : kWinCoins;
}

constexpr int pointsForWin(int difficulty) {
    return difficulty >= 0 && difficulty <= 2 ? 10 + 10 * difficulty : 0;
}

/// The points and coins of a won match.
struct MatchReward {
    int points = 0;
    int coins = 0;

    bool operator==(const MatchReward&) const = default;
};

constexpr MatchReward rewardForWin(bool legend, int difficulty, bool hotseat) {
    if (legend) return {kLegendPrize, kLegendPrize};
    return {pointsForWin(difficulty), coinsForWin(hotseat)};
}

constexpr int pointsForFinal(bool proTournament) {
    return proTournament ? 1000 : 500;
}

/// The prize of a tournament's final, which its statistics show each time.
struct FinalPrize {
    int points = 0;
    int coins = 0;
    bool pays = false;  ///< Only at the first showing; a later one repeats the texts.

    bool operator==(const FinalPrize&) const = default;
};

/// Won or lost, the final pays; any other match shows no prize.
constexpr std::optional<FinalPrize> finalPrize(bool inFinal, bool proTournament, bool paidBefore) {
    if (!inFinal) return std::nullopt;
    return FinalPrize{pointsForFinal(proTournament), kFinalCoins, !paidBefore};
}

/// The buttons under an end popup.
struct PopupButtons {
    bool goOn = false;
    bool restart = false;
    bool quit = false;

    bool operator==(const PopupButtons&) const = default;
};

/// A practice frame is played again or left; a frame of a match goes on, and a decided match is
/// left by way of its result, which pays the rewards.
constexpr PopupButtons frameButtons(bool practice, bool matchOver) {
    if (practice) return {.restart = true, .quit = true};
    return {.goOn = true, .quit = !matchOver};
}

/// A lost tournament is over, and the trial match is played once.
constexpr PopupButtons resultButtons(bool won, bool tournament, bool trial) {
    return {.restart = !trial && (won || !tournament), .quit = true};
}

/// The clock of the maximum-break scenario.
struct LegendClock {
    float left = 0;  ///< Seconds.
    int minutes = 0;
    int seconds = 0;
    bool runsOut = false;  ///< Now, which loses the scenario.

    bool operator==(const LegendClock&) const = default;
};

/// The clock `elapsed` seconds on from `left`; none once it has run out, for it stops there.
constexpr std::optional<LegendClock> legendClock(float left, float elapsed) {
    constexpr int kSecondsPerMinute = 60;
    if (left <= 0) return std::nullopt;
    const float now = std::max(left - elapsed, 0.0F);
    const int whole = static_cast<int>(now);
    return LegendClock{.left = now,
                       .minutes = whole / kSecondsPerMinute % kSecondsPerMinute,
                       .seconds = whole % kSecondsPerMinute,
                       .runsOut = now <= 0};
}

/// Who won the frame or the match, and what the end popup says of it.
struct FrameWinner {
    bool playerWon = false;
    bool matchOver = false;
    bool hotseat = false;
    bool tournament = false;
    bool legend = false;
    std::string_view playerName;    ///< Player 1's, in a hotseat match.
    std::string_view opponentName;  ///< The legend's.
};
std::string winnersLine(const FrameWinner& winner);

// The achievement, if any, that goes with each of these.
std::optional<int> achievementForScore(int frameScore);
std::optional<int> achievementForColour(int ball);
std::optional<int> achievementForFramesWon(int frames);

/// Player 1's score earns nothing in a challenge match or in practice.
std::optional<int> scoreAchievement(int frameScore, bool challengeMatch, bool practice);

/// What showing an achievement brings.
struct Award {
    /// Shown on the panel and recorded for the profile; a number that names none has neither.
    std::string_view title;
    bool freesBall = false;  ///< "Free Ball", which holds "Blunder" back for the shot.
    int coins = 0;

    bool operator==(const Award&) const = default;
};

/// Achievement `number`, whether or not it was earned before.
Award awardFor(int number);
/// An achievement that is earned once: none for a profile that has it.
std::optional<Award> firstAward(int number, bool earned);

}  // namespace snooker
