/*
 * Works out the ball to show from the judge's valid ball and lights its icon alone, on the given
 * side.
 */
#include "online/versus/turn_marks.hpp"

#include "rules/foul_judge.hpp"
#include "rules/match_rules.hpp"

namespace snooker {
namespace {

constexpr double kSecondsPerColour = 0.6;

// The clock picks the colour: at 1.5 seconds, 1.5 / 0.6 gives 2 ticks, two places past yellow.
// After black it starts over.
int ballToShow(BALL_TYPE ballOn) {
    if (ballOn != E_COLOR_BALL) return std::max(colourOfType(ballOn), kFirstRed);
    const auto ticks = static_cast<int>(gameClock().time() / kSecondsPerColour);
    return kYellow + ticks % (kBlack - kYellow + 1);
}

}  // namespace

void markTurn(const FoulManager& judge, int side) {
    judge.ballHintSprite->setActive(side == 0);
    judge.P2ballHintSprite->setActive(side == 1);
    const FoulManager::Hints& icons = side == 0 ? judge.P1_Hints : judge.P2_Hints;
    const int shown = hintIndex(ballToShow(judge.ValidBall()));
    for (int i = 0; i < std::ssize(icons); ++i) icons[i]->setActive(i == shown);
}

}  // namespace snooker
