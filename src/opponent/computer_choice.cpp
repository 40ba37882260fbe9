// How the computer chooses: one candidate ball a frame, nearest first, against each pocket.
#include "opponent/computer_player.hpp"

#include "engine/physics/physics.hpp"
#include "opponent/shot_planning.hpp"
#include "rules/foul_judge.hpp"
#include "rules/match_rules.hpp"
#include "shared/keys.hpp"
#include "table/ball.hpp"

#include <algorithm>

namespace snooker {
namespace {

// TurnOnAi starts each turn from this allowance, and tryPot widens it.
constexpr float kFirstAllowance = 23;  ///< Degrees of cut.
constexpr float kCastReach = 1000;
// This is half of the 0.9 that shot_planning.cpp takes for a ball's diameter. The cue ball's own
// path is tested slightly narrower, so a neighbour that it would barely graze does not count as an
// obstacle.
constexpr float kBallPathRadius = 0.45F;
constexpr float kCuePathRadius = 0.42F;
// The bounds of a shot straight at a ball.
constexpr float minForce = 11000;
constexpr float maxforce = 16000;
/// A ball further than this above or below the cue ball is out of play.
constexpr float kBedTolerance = 1;

// The sort is stable, so objects at equal distances keep their former order.
void sortByDistance(AIShoot::Objects& objects, Vec3 from) {
    std::ranges::stable_sort(objects, {}, [from](const Ref<Object>& each) {
        return squaredLength(each->position() - from);
    });
}

bool isPotted(const Ref<Object>& ball) {
    return ball->get<Ball>().IsPotted();
}

/// Nearest first, and without the potted ones; but the last entry always stays.
void sortBalls(AIShoot::Objects& balls, Vec3 from) {
    // Without this, end() - 1 below would be undefined for an empty list.
    if (balls.empty()) return;
    sortByDistance(balls, from);
    // The removal stops short of the last entry. If the sorted list is A, B, C with A and C
    // potted, B and C remain, so users of the list must still test for potted balls, as isInPlay
    // does.
    const auto last = balls.end() - 1;
    balls.erase(std::remove_if(balls.begin(), last, isPotted), last);
}

float straightForce() {
    return rng().real(minForce, maxforce);
}

}  // namespace

// The widest cut drawn here holds for this component's later turns, while the other half of the
// draw goes into the store.
void AIShoot::onStart() {
    const Difficulty difficulty =
        drawDifficulty(isOn(keys::IsTournament), levelOfEntry(store().get(keys::CurrentAI)), rng());
    maxPossibleAngle = static_cast<float>(difficulty.widestCut);
    store().set(keys::RANDOM_TARGET, difficulty.randomTarget);
}

// Resets the choice and sorts the balls around the cue ball's present place. BallIndex starts at
// -1 because tryNextCandidate increments it before use.
void AIShoot::TurnOnAi() {
    BallIndex = -1;
    _AiShoot = true;
    AngleDefine = kFirstAllowance;
    isNoMoreOptions = isReboundShot = false;
    isCOLORMODE = isREDMODE = isSINGLECOLOURMODE = false;
    sortBalls(RedBallArray, object().position());
    sortBalls(ColorBallArray, object().position());
}

void AIShoot::onFrame() {
    // Stands before the _AiShoot test because the rebound search runs after play() has cleared
    // that flag.
    if (isFindTarget) searchRebound();
    if (!_AiShoot) return;
    if (IsFirstAIBreak) {
        for (const auto& item : playerNotification) item->setActive(false);
    }
    choose();
}

// Runs in each frame while a choice is pending. A colour named by the rules is settled in one
// call, while reds and free colours take one candidate per call.
void AIShoot::choose() {
    const BALL_TYPE ballOn = foulManagerObject->ValidBall();
    if (ballOn == E_COLOR_BALL) {
        isCOLORMODE = true;
        tryNextCandidate(ColorBallArray);
    } else if (const int colour = colourOfType(ballOn); colour != 0) {
        isSINGLECOLOURMODE = true;
        foulManagerObject->ShowHintBall(hintIndex(colour));
        // The balls are found by name, and a ball's name is its number.
        colorBallPottSequence(*Ref(findObject(std::to_string(colour))));
    } else {
        isREDMODE = true;
        isCOLORMODE = false;
        foulManagerObject->ShowHintBall(hintIndex(kFirstRed));
        tryNextCandidate(RedBallArray);
    }
}

void AIShoot::tryNextCandidate(const Objects& candidates) {
    // Once the list is used up, FindFirstSafeBall plays a shot in any case, which ends the choice.
    if (++BallIndex >= std::ssize(candidates)) {
        FindFirstSafeBall(candidates);
        return;
    }
    Object& ball = *candidates[BallIndex];
    SortPockets(ball);
    for (const auto& pocket : PocketArray) {
        const BallState result = tryPot(ball, *pocket);
        // A blocked cue path is the same for every pocket, so this ball is given up and the next
        // frame tries another. Other failures go on to the next pocket.
        if (result == No_Problem || result == Collider_Between_Cue_And_Ball) return;
    }
}

void AIShoot::SortPockets(const Object& ball) {
    sortByDistance(PocketArray, ball.position());
}

// Ends with a shot in the same frame: a pot, a straight hit on a visible ball, or a blind shot
// toward a hidden one.
void AIShoot::colorBallPottSequence(Object& target) {
    assignColourTarget = target;
    SortPockets(target);
    for (const auto& pocket : PocketArray) {
        if (tryPot(target, *pocket) == No_Problem) return;
    }
    // Must be read before playStraightAt, which overwrites lastTest_ and would make the path look
    // open.
    isNoMoreOptions = isPathBlocked();
    if (reaches(object().position(), target, kBallPathRadius)) {
        playStraightAt(target);
    } else {
        play(directionTo(target), straightForce());
    }
}

/// Plays the pot if it is on. Each failure makes the computer less choosy about the cut.
AIShoot::BallState AIShoot::tryPot(Object& ball, Object& pocket) {
    const BallState result = CalculatePocket(ball, pocket);
    // A ball that is off the table has no say in the kind of safety shot.
    if (isInPlay(ball)) lastTest_ = result;
    if (result == No_Problem) {
        CalculateAimingPoint(pocket, ball);
    } else if (AngleDefine < maxPossibleAngle) {
        // The limit is checked before the step, so the last step may pass it: with a limit of 45,
        // three blocked cue paths take 23 to 32, 41 and then 50, where it stays.
        constexpr float kWidening[] = {0, 9, 3, 6};  // Degrees, by BallState.
        AngleDefine += kWidening[result];
    }
    return result;
}

// The order of the tests decides which failure is reported, and so how far the allowance widens.
// The cast runs from the pocket to the ball, since one begun inside the ball could not find it.
AIShoot::BallState AIShoot::CalculatePocket(const Object& ball, const Object& pocket) {
    const Pot pot{object().position(), ball.position(), pocket.position()};
    if (!reaches(pot.pocket, ball, kBallPathRadius)) return Collider_Between_Pocket_And_Ball;
    currentPocket = nullptr;
    if (pot.cutAngle() >= AngleDefine) return High_Angle;
    if (!reaches(pot.cueBall, ball, kCuePathRadius)) return Collider_Between_Cue_And_Ball;
    return No_Problem;
}

void AIShoot::CalculateAimingPoint(Object& pocket, const Object& ball) {
    const Pot pot{object().position(), ball.position(), pocket.position()};
    currentPocket = pocket;
    play(pot.aim(), pot.force(isOn(keys::CURRENT_CLOTH_TYPE)));
}

// Too thin a cut does not count as blocked. AiShootCue asks this only after its pauses, so
// lastTest_ has to last until then.
bool AIShoot::isPathBlocked() const {
    return lastTest_ != No_Problem && lastTest_ != High_Angle;
}

// Takes the list by value, so dropping balls here leaves the member array as it was. The order by
// distance is kept, and the first ball in view is thus the nearest such ball.
void AIShoot::FindFirstSafeBall(Objects candidates) {
    std::erase_if(candidates, [this](const Ref<Object>& ball) { return !isInPlay(*ball); });
    const Vec3 here = object().position();
    for (const auto& ball : candidates) {
        if (!reaches(here, *ball, kBallPathRadius)) continue;
        playStraightAt(*ball);
        return;
    }
    if (candidates.empty()) {  // The frame is over, or its layout lacks the ball on.
        play(cuehelp->forward(), straightForce());
        return;
    }
    const int count = static_cast<int>(candidates.size());
    // On the break the nearest and the furthest ball are left out: with 15 candidates the bounds
    // are 1 and 13. More than two are needed to keep the bounds in order. AiShootCue then puts its
    // own direction in place of this one, so the draw affects only the force.
    const int target = IsFirstAIBreak && count > 2 ? rng().integer(1, count - 2) : 0;
    const Vec3 aim = directionTo(*candidates[target]);
    play(aim, blindShotForce(here, candidates.front()->position(), aim));
}

bool AIShoot::isInPlay(const Object& ball) const {
    return !ball.get<Ball>().IsPotted() &&
           std::abs(ball.position().y - object().position().y) < kBedTolerance;
}

// The ball itself must be the first thing hit; an obstacle before it, or no hit within reach,
// gives false.
bool AIShoot::reaches(Vec3 from, const Object& ball, float radius) const {
    const auto hit = sphereCast({from, ball.position() - from}, radius, kCastReach, layerMask);
    return hit && &hit->object() == &ball;
}

Vec3 AIShoot::directionTo(const Object& ball) const {
    return normalized(ball.position() - object().position());
}

void AIShoot::playStraightAt(const Object& ball) {
    lastTest_ = No_Problem;  // Whatever the pocket tests met, nothing stands in this shot's way.
    play(directionTo(ball), straightForce());
}

void AIShoot::play(Vec3 direction, float force) {
    // Clearing the flag first stops onFrame from choosing again while the routine thinks and
    // strikes.
    _AiShoot = false;
    startRoutine(AiShootCue(direction, force));
}

}  // namespace snooker
