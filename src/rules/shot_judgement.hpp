// The verdict on the balls that one shot potted: pure functions of what the table knew then, which
// the foul judge and the scorer gather and apply.
#pragma once

#include "rules/match_rules.hpp"
#include "shared/balls.hpp"

#include <optional>
#include <vector>

namespace snooker {

inline constexpr int kNoBallStruck = -1;

/// What the foul judge knows when a potted ball is put to it.
struct FoulWatch {
    BALL_TYPE ballOn = E_ANY_BALL;
    int struckFirst = kNoBallStruck;  ///< The ball struck first, recorded while any colour is on.
    int coloursPotted = 0;            ///< In this shot, as the balls count themselves.
    bool isFoul = false;              ///< The shot is a foul already.
};

/// The foul judge's ruling on one potted ball.
struct PotRuling {
    bool foul = true;
    /// False for a shot that was a foul already: that ruling changes nothing and charges nothing.
    bool isFresh = false;
    FoulWatch after;

    /// The penalty of a fresh foul is charged; each shot charges its first foul only.
    [[nodiscard]] constexpr bool charges() const { return isFresh && foul; }
};

constexpr PotRuling rulePot(int ball, const FoulWatch& watch) {
    if (watch.isFoul) return {.foul = true, .isFresh = false, .after = watch};
    PotRuling ruling{.foul = false, .isFresh = true, .after = watch};
    // With any colour on, the one that the cue ball struck first is the one nominated.
    const bool isNominated = watch.ballOn == E_COLOR_BALL && watch.struckFirst != kNoBallStruck;
    ruling.foul = isNominated ? ball != watch.struckFirst : !isBallOn(ball, watch.ballOn);
    if (watch.coloursPotted >= 2) {
        ruling.after.coloursPotted = 0;
        ruling.foul = true;
    }
    if (ball == kCueBallNumber) ruling.foul = true;
    ruling.after.isFoul = ruling.foul;
    return ruling;
}

/// Where the scorer's frame stands.
struct FrameStanding {
    bool isColourPhase = false;
    int colourDue = kYellow;     ///< In the colour phase.
    int redsOff = 0;             ///< With those that a short frame leaves out.
    bool isLastRedDone = false;  ///< The colour after the last red has been granted.
    bool isFrameOver = false;    ///< The last colour has gone down.
};

/// One potted ball, as the shot end rules it, in the order of the drop.
struct PotVerdict {
    int ball = 0;
    std::optional<PotRuling> ruling;  ///< The foul judge's, when it was asked.
    bool foul = false;
    bool isRespotted = false;
    bool isLastPotted = false;  ///< It becomes the foul judge's last ball potted.
    bool endsFrame = false;     ///< The black in its turn: the points so far are scored with it.
    int scoreSoFar = 0;         ///< The shot's legal points up to and with this ball.
};

/// When the colour phase begins within the shot end.
enum class ColourStart {
    None,
    BeforeRespot,  ///< After the pots, or after a shot that potted nothing.
    AfterRespot,   ///< On a foul after the last red.
};

struct ShotVerdict {
    std::vector<PotVerdict> pots;
    FrameStanding after;
    int score = 0;
    bool passesTurn = false;
    bool scoresShot = false;       ///< The points are added at the end; else at the black, or not.
    bool grantsAnyColour = false;  ///< The colour after the last red is on next.
    ColourStart colourStart = ColourStart::None;
    bool forgetsLastPotted = false;  ///< Nothing went down.
    bool respotsColours = false;
};

/// The verdict on the pots of one shot, in the order of their drop.
ShotVerdict judgeShot(const std::vector<int>& pots, const FrameStanding& standing, FoulWatch watch);

}  // namespace snooker
