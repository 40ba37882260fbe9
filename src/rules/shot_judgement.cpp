/*
 * Rules one shot's pots without touching outside state. judgeShot copies the standing into the
 * verdict, settles an empty shot at once, and otherwise lets the judge of the current phase
 * advance that copy ball by ball. It then derives what depends on the whole shot: respots, a late
 * start of the colours, and whether the points are added at the end.
 */
#include "rules/shot_judgement.hpp"

namespace snooker {
namespace {

void judgeRedsPhase(const std::vector<int>& pots, FoulWatch watch, ShotVerdict& verdict) {
    FrameStanding& standing = verdict.after;
    for (const int ball : pots) {
        PotVerdict& pot = verdict.pots.emplace_back(PotVerdict{.ball = ball});
        pot.ruling = rulePot(ball, watch);
        // Carrying the watch forward makes a foul stick: later pots are ruled fouls too,
        // uncharged, so the last ball's passesTurn holds for the whole shot.
        watch = pot.ruling->after;
        pot.foul = pot.ruling->foul;
        // Reds stay down, fouls included.
        pot.isRespotted = isColour(ball);
        if (!pot.isRespotted) ++standing.redsOff;
        pot.isLastPotted = !pot.foul;
        if (!pot.foul) verdict.score += ballValue(ball);
        pot.scoreSoFar = verdict.score;
        verdict.passesTurn = pot.foul;
    }
    // With 14 reds off, one more makes 15 and grants any colour; the next shot that pots a ball
    // finds isLastRedDone set and opens the colour phase.
    if (standing.redsOff < kLastRed) return;
    if (standing.isLastRedDone) {
        verdict.colourStart = ColourStart::BeforeRespot;
        standing.isColourPhase = true;
    } else {
        standing.isLastRedDone = true;
        verdict.grantsAnyColour = true;
    }
}

void judgeColourPhase(const std::vector<int>& pots, FoulWatch watch, ShotVerdict& verdict) {
    FrameStanding& standing = verdict.after;
    for (const int ball : pots) {
        PotVerdict& pot = verdict.pots.emplace_back(PotVerdict{.ball = ball, .isLastPotted = true});
        // A colour out of order ends the visit, but costs nothing: the judge is not asked.
        if (ball == standing.colourDue) {
            pot.ruling = rulePot(ball, watch);
            watch = pot.ruling->after;
        }
        pot.foul = !pot.ruling || pot.ruling->foul;
        verdict.passesTurn = pot.foul;
        pot.isRespotted = pot.foul;
        if (!pot.foul) {
            // A legal yellow (16) makes green (17) due and adds 2 points; a foul leaves the due
            // colour unchanged.
            ++standing.colourDue;
            verdict.score += ballValue(ball);
            if (ball == kBlack) {
                pot.endsFrame = true;
                standing.isFrameOver = true;
            }
        }
        pot.scoreSoFar = verdict.score;
    }
}

}  // namespace

ShotVerdict judgeShot(const std::vector<int>& pots, const FrameStanding& standing,
                      FoulWatch watch) {
    ShotVerdict verdict{.after = standing};
    if (pots.empty()) {
        if (standing.isLastRedDone && !standing.isColourPhase) {
            verdict.colourStart = ColourStart::BeforeRespot;
            verdict.after.isColourPhase = true;
        }
        verdict.forgetsLastPotted = true;
        verdict.passesTurn = true;
        return verdict;
    }

    if (standing.isColourPhase) {
        judgeColourPhase(pots, watch, verdict);
    } else {
        judgeRedsPhase(pots, watch, verdict);
    }
    for (const PotVerdict& pot : verdict.pots) verdict.respotsColours |= pot.isRespotted;
    // Holds when a foul came in the very shot that granted the last colour; a foul on that colour
    // has already opened the phase in judgeRedsPhase.
    if (verdict.passesTurn && verdict.after.redsOff >= kLastRed && !verdict.after.isColourPhase) {
        verdict.colourStart = ColourStart::AfterRespot;
        verdict.after.isColourPhase = true;
    }
    // The frame's points at the black were scored with it.
    verdict.scoresShot = !verdict.passesTurn && !verdict.after.isFrameOver;
    return verdict;
}

}  // namespace snooker
