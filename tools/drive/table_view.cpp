/*
 * Reads the loaded scene into a plain snapshot and turns the cue, keeping no state of its own.
 * Each entry point starts from the cue ball, which leads to the match flow, scorer and foul rules.
 * The phase is worked out afresh on every call, so a snapshot ages as play moves on.
 */
#include "drive/table_view.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "rules/foul_judge.hpp"
#include "rules/match_flow.hpp"
#include "rules/scorer.hpp"
#include "table/aiming_guide.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

bool isOnBed(const Object& ball) {
    constexpr float kTolerance = 0.25F;
    // A ball must be both near its resting height and visible to count.
    return std::abs(ball.position().y - kBallHeight) < kTolerance && ball.get<Visual>().isEnabled();
}

bool hasEnded(const GameDefination& flow) {
    return !flow.Walls->isActive() || flow.GameOverPopup->isActive() ||
           flow.TGameOverPopup->isActive() || flow.LegendGameOver->isActive() ||
           flow.LevelUp->isActive() || flow.TrophyScreen->isActive();
}

}  // namespace

CueBall& findCueBall() {
    if (!*GameDefination::Instance) throw std::runtime_error("no table is loaded");
    return *GameDefination::Instance->cueBall;
}

TablePhase tablePhase() {
    const CueBall& cueBall = findCueBall();
    const GameDefination& flow = *cueBall.gameDef;
    // The order matters: an ended match wins over everything, and ball in hand is tested before
    // Opening because it can apply before the start.
    if (hasEnded(flow)) return TablePhase::Over;
    if (cueBall.isInHand() && (flow.IsGameStarted() || cueBall.ballRepositionButton->isActive())) {
        return TablePhase::InHand;
    }
    if (!flow.IsGameStarted()) return TablePhase::Opening;
    return cueBall.IsEnable ? TablePhase::Aiming : TablePhase::Running;
}

TableState tableState() {
    const CueBall& cueBall = findCueBall();
    const GameManager* scorer = cueBall.gameDef->GameMgr.get();
    TableState state{tablePhase(), 0, {0, 0}, cueBall.foulMan->ValidBall(), {}, {}};
    // Without a scorer, side and both scores stay 0.
    if (scorer != nullptr) {
        state.side = scorer->ActivePlayer;
        state.scores = {scorer->GetScore(0), scorer->GetScore(1)};
    }
    std::vector<Ref<Object>> balls = findAllWithTag(tags::kBall);
    balls.emplace_back(cueBall.object());
    for (const Ref<Object>& ball : balls) {
        // Keyed by name, so a later ball replaces an earlier namesake.
        if (isOnBed(*ball)) state.balls[ball->name] = ball->position();
    }
    for (const Ref<Object>& marker : findAllWithTag(tags::kPocketMarker)) {
        state.pockets.push_back(marker->position());
    }
    return state;
}

void aimCue(float degrees) {
    // The cue's yaw is opposite the shot: 0 degrees gives yaw 180 and a shot along +z.
    findCueBall().CueControl->setExplicitRotation({0, degrees + 180, 0});
}

}  // namespace snooker
