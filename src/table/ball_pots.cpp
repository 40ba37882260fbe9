// A potted object ball: its report to the rules, the pot counters and their achievements.
#include "table/ball.hpp"

#include "rules/foul_judge.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "rules/scorer.hpp"
#include "shared/achievements.hpp"
#include "table/cue_ball.hpp"
#include "table/rules_messages.hpp"
#include "table/table_layers.hpp"

namespace snooker {
namespace {

/// By then the shot has been judged.
constexpr float kJudgingSeconds = 5;
constexpr float kPowerStrikerForce = 30000;
// The two limits have different units: CheckAchievement gets the cue's force, CheckAchievementMP
// is judged by a speed.
constexpr float kChallengePowerStrikerSpeed = 16;
/// The legend in which only blacks may go with the reds.
constexpr int kMaximumBreakLegend = 2;

}  // namespace

void Ball::pot() {
    // Flag and layer are set before the report goes out, so whoever handles it finds the ball
    // already potted.
    _isPotted = true;
    object().layer = layers::kPottedBall;
    gameDef.send(rules_messages::Pocket, *this);

    // Without a GameMgr the pot counts as nobody's: the counters still rise, but no achievement is
    // checked.
    const bool isPlayersPot = gameDef->GameMgr && gameDef->GameMgr->ActivePlayer == 0;
    const bool canEarn = isPlayersPot && !isChallengeMatch_;
    const int pots = store().add(keys::PotCount, 1);
    // The check for pots needs a cue ball that is still moving; the one for reds below does not.
    if (canEarn && cball->body().speed() != 0) {
        startRoutine(CheckAchievement(pots, cball->getCueStrength()));
    }

    if (isRed(_count)) {
        const int reds = store().add(keys::RedPotCount, 1);
        if (canEarn) startRoutine(CheckAchievement(reds));
        ++FM->REDBALLPOTTED;
        return;
    }
    ++FM->COLOR_BALL_DUBLE_POCKET;
    const bool needsMaximum =
        isOn(keys::IsLegend) && store().get(keys::CurrentMatchLevel) == kMaximumBreakLegend;
    // On that level a pink potted while the colour mode is off ends the game at once, and a black
    // does not.
    if (needsMaximum && isPlayersPot && !FM->IsColorModeOn() && _count != kBlack) {
        gameDef->GameOver();
    }
}

// Count and force are fixed at the pot, but the practice setting and the foul flag are read after
// the wait, so a foul called in between still cancels the award.
Routine Ball::CheckAchievement(int count, float vel) {
    co_await seconds(kJudgingSeconds);
    if (!isOn(keys::Practice)) awardForPots(count, vel >= kPowerStrikerForce);
}

Routine Ball::CheckAchievement(int count) {
    co_await seconds(kJudgingSeconds);
    if (!isOn(keys::Practice)) awardForReds(count);
}

Routine Ball::CheckAchievementMP(int count, float vel, bool turn) {
    co_await seconds(kJudgingSeconds);
    if (turn) awardForPots(count, vel >= kChallengePowerStrikerSpeed);
}

Routine Ball::CheckAchievementMP(int count, bool turn) {
    co_await seconds(kJudgingSeconds);
    if (turn) awardForReds(count);
}

// The power award is independent of the count. Of the others only the highest tier is given: 5
// pots earn FourPotter and not TwoPotter as well.
void Ball::awardForPots(int count, bool isPowerful) {
    if (FM->isAchFoul) return;
    if (isPowerful) GUIMgr->awardOnce(achievements::PowerStriker);
    if (count >= 6) {
        GUIMgr->awardOnce(achievements::SixPotter);
    } else if (count >= 4) {
        GUIMgr->awardOnce(achievements::FourPotter);
    } else if (count >= 2) {
        GUIMgr->awardOnce(achievements::TwoPotter);
    }
}

// One red earns nothing, two earn DoubleBlast, three or more TripleTreat.
void Ball::awardForReds(int count) {
    if (FM->isAchFoul || count < 2) return;
    GUIMgr->awardOnce(count == 2 ? achievements::DoubleBlast : achievements::TripleTreat);
}

}  // namespace snooker
