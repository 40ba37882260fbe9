/*
 * Plays a frame by polling the table's phase: a step answers the opening question, places the cue
 * ball, or plays and follows one shot, until the frame is over or a wait runs out. A shot is
 * chosen from a snapshot of the table by collecting candidates for the balls that are on and
 * taking the cheapest. The cue is then turned directly or by drags, while power and strike go
 * through the slider and the button. Scores read on both sides of a shot become pots, fouls and
 * breaks, so those two readings must enclose just one shot.
 */
#include "support/scripted_player.hpp"

#include "content/art/table_layout.hpp"
#include "engine/render/camera.hpp"
#include "opponent/shot_planning.hpp"
#include "rules/match_rules.hpp"
#include "shared/keys.hpp"
#include "support/played_table.hpp"
#include "table/cue_ball.hpp"

namespace snooker::test {
namespace {

// Stops playFrame() when a frame goes on without end; isFinished is then false.
constexpr int kMostSteps = 1500;
constexpr float kWidestCut = 62;
constexpr float kDiameter = 2 * layout::kBallRadius;
/// Between the centres of the guide's sphere and the ball that it finds.
constexpr float kGuideContact = 0.95F;

struct Shot {
    // Only its direction from the cue ball counts, so it may lie beyond a cushion.
    Vec3 aimPoint;
    float length;  ///< That the cue ball and the object ball have to run.
    float cost;
};

float headingOf(Vec3 way) {
    return toDegrees(std::atan2(way.x, way.z));
}

/// Whether a ball can roll from one point to another past all but the cue ball and `target`.
bool isClear(const TableState& table, Vec3 from, Vec3 to, const std::string& target) {
    const Vec3 way = normalized(to - from);
    return std::ranges::none_of(table.balls, [&](const auto& ball) {
        if (ball.first == kCueBallName || ball.first == target) return false;
        // Clamped to the stretch between the two points, so a ball behind the start or past the
        // end blocks only if it lies close to that end.
        const float along =
            std::clamp(glm::dot(ball.second - from, way), 0.0F, glm::distance(from, to));
        return glm::distance(from + way * along, ball.second) < kDiameter + 0.08F;
    });
}

/// Every way in which it would play that ball: pots first, then straight, then off a cushion.
std::vector<Shot> shotsAt(const TableState& table, const std::string& name) {
    const Vec3 white = table.balls.at(std::string(kCueBallName));
    const Vec3 ball = table.balls.at(name);
    const float distance = glm::distance(white, ball);
    // Added without a look at the way, so the list is never empty; the 9000 keeps it behind any
    // shot that is clear.
    std::vector<Shot> shots{{ball, distance + 20, distance + 9000}};

    for (std::size_t i = 0; i < table.pockets.size(); ++i) {
        const Pot pot{white, ball, table.pockets[i]};
        const Vec3 way = normalized(pot.pocket - ball);
        const Vec3 ghost = ball - way * kGuideContact;
        const float cut = angleBetween(ghost - white, way);
        if (cut > kWidestCut || angleBetween(way, layout::kPockets[i].outward) > 50) continue;
        if (!isClear(table, white, ghost, name) || !isClear(table, ball, pot.pocket, name))
            continue;
        // The object ball's run counts for more the thinner the cut. With 10 to the ball, 12 to
        // the pocket and a cut of 30 degrees, the length is 10 + 12 * 1.5 = 28 and the cost 58.
        const float length = distance + glm::distance(ball, pot.pocket) * (1 + cut / 60);
        shots.push_back({ghost, length, length + cut});
    }
    if (isClear(table, white, ball, name)) shots.push_back({ball, distance + 20, distance + 1000});

    for (const layout::Cushion& cushion : layout::kCushions) {
        const auto depth = [&](Vec3 point) {
            return glm::dot(point - cushion.from, cushion.inward) - layout::kBallRadius;
        };
        // The ball mirrored in the line where a ball's centre turns back, one radius inside the
        // cushion. Aiming at the image sends the cue ball to the real one: with depths of 6 and 2
        // the bounce lies 6 / 8 of the way to the image.
        const Vec3 image = ball - cushion.inward * 2.0F * depth(ball);
        const Vec3 bounce = lerp(white, image, depth(white) / (depth(white) + depth(ball)));
        // No target is named for the first leg, so the object ball itself blocks the way to the
        // cushion as well.
        if (!isClear(table, white, bounce, {}) || !isClear(table, bounce, ball, name)) continue;
        const float length = glm::distance(white, image);
        shots.push_back({image, length + 30, length + 2000});
    }
    return shots;
}

Shot bestShot(const TableState& table) {
    // Stands if no ball is on: at the centre, with a power of (40 + 22) / 80 = 0.775.
    Shot best{layout::kCenter, 40, 1e9F};
    for (const auto& [name, place] : table.balls) {
        if (name == kCueBallName || !isBallOn(ballNumber(name), table.ballOn)) continue;
        for (const Shot& shot : shotsAt(table, name)) {
            if (shot.cost < best.cost) best = shot;
        }
    }
    return best;
}

}  // namespace

FrameRecord ScriptedPlayer::playFrame() {
    FrameRecord record;
    game_.frames();
    break_ = 0;
    for (int step = 0; step < kMostSteps && tablePhase() != TablePhase::Over; ++step) {
        if (!takeStep(record)) break;
    }
    record.isFinished = tablePhase() == TablePhase::Over;
    record.scores = tableState().scores;
    return record;
}

bool ScriptedPlayer::takeStep(FrameRecord& record) {
    switch (tablePhase()) {
        case TablePhase::Opening: return answerOpening();
        case TablePhase::InHand: placeCueBall(); return true;
        default: break;
    }
    // The phase is read again after this wait, because the turn may have moved on meanwhile.
    game_.wait(0.3);  // The computer's break takes the table a moment after the start.
    const bool isOwnTurn = tableState().side == 0 || isOn(keys::Hotseat);
    if (isOwnTurn && tablePhase() == TablePhase::Aiming) playShot();
    // Also runs for a turn that it did not play, so the computer's shots are recorded too.
    return followShot(record);
}

bool ScriptedPlayer::answerOpening() {
    game_.wait(0.5);
    if (game_.canPress("breakYes") && takesBreak) {
        game_.pressWhenShown("breakYes");
    } else if (game_.canPress("breakNo")) {
        game_.pressWhenShown("breakNo");
    } else if (isOn(keys::IsTrialMatch)) {
        placeCueBall();
    }
    // True even if nothing could be pressed yet: the next step asks again, and kMostSteps bounds
    // the tries.
    return true;
}

void ScriptedPlayer::placeCueBall() {
    game_.wait(0.7);
    // Always from the spot, it could take turns with the computer at the same in-off for ever.
    const bool triesElsewhere = ++placements_ % 4 == 0;
    if (aiming_ == Aiming::ByDrags || isOn(keys::IsTrialMatch) || triesElsewhere) {
        const CueBall& cueBall = findCueBall();
        // Goes through 2, 1, 0, -1, -2, -3 and round again, one step for every eight placements.
        // The count runs on from frame to frame.
        const float across = 2 - static_cast<float>(placements_ / 8 % 6);
        const Vec3 wanted = layout::kDeeCenter + Vec3{-1.5F, 0, across};
        game_.drag(cueBall.camtop->worldToScreen(cueBall.object().position()),
                   cueBall.camtop->worldToScreen(wanted));
    }
    game_.pressWhenShown("OnStartGame");
}

void ScriptedPlayer::playShot() {
    // For the controls to slide in, and the cue to come to rest.
    game_.wait(1.5);
    const TableState table = tableState();
    if (table.phase == TablePhase::Running) return;  // The turn clock has played the shot.
    const Shot shot = bestShot(table);
    const float heading = headingOf(shot.aimPoint - table.balls.at(std::string(kCueBallName)));
    if (aiming_ == Aiming::ByDrags) {
        dragCueTo(heading);
    } else {
        aimCue(heading);
    }
    // The trial match's hints take the controls away for a while.
    const auto waitForControls = [this] {
        // Waits ten seconds at most, then goes on regardless.
        for (int i = 0; i < 20 && !game_.canPress("OnCueBallShoot"); ++i) game_.wait(0.5);
    };
    waitForControls();
    // A length of 28 gives 50 / 80 = 0.625. Below 14.8 the lower bound holds, from 58 on it is
    // full power.
    game_.slide("PowerSlider", std::clamp((shot.length + 22) / 80, 0.46F, 1.0F));
    game_.wait(0.6);
    // A hint may have come up while the slider settled.
    waitForControls();
    game_.press("OnCueBallShoot");
}

/// Short drags, each a little less than the turn that is left.
void ScriptedPlayer::dragCueTo(float degrees) {
    constexpr float kPixelsPerDegree = 44;
    constexpr float kLongestDrag = 140;
    constexpr float kGoodEnough = 0.02F;
    constexpr Vec2 kStart{640, 200};
    for (int attempt = 0; attempt < 120; ++attempt) {
        const float left = deltaAngle(headingOf(findCueBall().cuehelp->forward()), degrees);
        if (std::abs(left) < kGoodEnough) return;
        const float pixels = std::clamp(left * kPixelsPerDegree, -kLongestDrag, kLongestDrag);
        game_.drag(kStart, kStart + Vec2{pixels, 0}, 2);
        // A drag at the limit leaves more to do, so the next may follow soon. After a shorter one
        // the cue must come to rest, or the next reading would be taken in mid-turn. With 10
        // degrees left the drag is cut from 440 to 140 pixels; with 2 left it is 88.
        game_.wait(std::abs(pixels) < kLongestDrag ? 0.7 : 0.15);
    }
}

bool ScriptedPlayer::followShot(FrameRecord& record) {
    const TableState before = tableState();
    if (!game_.waitUntil([] { return tablePhase() != TablePhase::Aiming; }, 10)) return false;
    if (!game_.waitUntil([] { return tablePhase() != TablePhase::Running; })) return false;
    // The ball is placed here so that the table has moved on before the second reading.
    if (tablePhase() == TablePhase::InHand) {
        placeCueBall();
        if (!game_.waitUntil([] { return tablePhase() != TablePhase::Running; })) return false;
    }

    const TableState after = tableState();
    const int side = before.side;
    const int scored = after.scores[side] - before.scores[side];
    // Shots scoring 1, 7 and 1 make a break of 9; a shot without a score sets it back to 0.
    break_ = scored > 0 ? break_ + scored : 0;
    SideRecord& own = record.sides[side];
    ++own.shots;
    own.pots += scored > 0 ? 1 : 0;
    // A foul is known by the points that it gives to the other side.
    own.fouls += after.scores[1 - side] > before.scores[1 - side] ? 1 : 0;
    own.bestBreak = std::max(own.bestBreak, break_);
    return true;
}

}  // namespace snooker::test
