// What a turn switch decides: pure functions of the side that played and the match set-up, which
// the match flow gathers and applies.
#pragma once

namespace snooker {

/// A visit that pots this many balls is the one attempt at the maximum break.
inline constexpr int kPotsOfAnAttempt = 2;

constexpr bool isAttemptOver(bool maximumBreakLegend, int potsOfVisit) {
    return maximumBreakLegend && potsOfVisit >= kPotsOfAnAttempt;
}

/// The hand-over of the table by the side that has just played.
struct HandOver {
    int incoming = 0;
    /// Blocks a further switch within the same shot end; only a hand-over to player 1 sets it.
    bool holdsTurn = false;
    bool losesLegend = false;  ///< The maximum-break scenario's attempt is over.
    bool turnsCue = false;     ///< Toward the balls, for a person who is to aim.
    /// Outside practice the side at the table changes, with its break.
    bool changesSides = false;

    bool operator==(const HandOver&) const = default;
};

constexpr HandOver handOver(int outgoing, bool hotseat, bool practice, bool attemptOver) {
    HandOver hand{.incoming = 1 - outgoing};
    hand.holdsTurn = hand.incoming == 0;
    if (attemptOver) {
        hand.losesLegend = true;
        return hand;
    }
    hand.turnsCue = hand.incoming == 0 || hotseat;
    hand.changesSides = !practice;
    return hand;
}

/// What a side's ended break is worth keeping.
struct BreakRecord {
    bool uploads = false;  ///< Player 1's best on the leaderboard.
    bool isBest = false;   ///< The side's best of the match.

    bool operator==(const BreakRecord&) const = default;
};

constexpr BreakRecord breakRecord(int side, int points, int leaderboardBest, int matchBest) {
    return {.uploads = side == 0 && points > leaderboardBest, .isBest = points > matchBest};
}

}  // namespace snooker
