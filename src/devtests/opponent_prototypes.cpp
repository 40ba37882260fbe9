/*
 * Looks for a pot among lists of balls and pockets, and holds two small helpers that draw an aim
 * line and find the nearest ball. A search tries its pairs in list order and stops at the first
 * that passes the angle test, the cast for the cue ball and the ray to the pocket. The ball,
 * pocket and direction of that find stay for the getters until another find replaces them. Pockets
 * are gathered once at the start, so a search before that finds nothing.
 */
#include "devtests/opponent_prototypes.hpp"

#include "devtests/debug_rays.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr float kCastRadius = 0.5F;
constexpr float kSearchReach = 500;

}  // namespace

void _AI_HardMode::onStart() {
    pockets = findAllWithTag(tags::kPocketMarker);
}

Vec3 _AI_HardMode::getAngleDirection() {
    return search(redBalls).value_or(kZero);
}

Vec3 _AI_HardMode::getColorBallAngle() {
    if (const auto way = search(ColorBalls)) return *way;
    return ColorBalls.empty() ? kZero : ColorBalls.front()->position();
}

std::optional<Vec3> _AI_HardMode::search(const std::vector<Ref<Object>>& balls) {
    maxPossibleAngle = kLeastAngle;
    for (const Ref<Object>& ball : balls) {
        for (const Ref<Object>& pocket : pockets) {
            if (tryPot(*ball, *pocket)) return ball->position() - object().position();
        }
    }
    return std::nullopt;
}

bool _AI_HardMode::tryPot(Object& ball, Object& pocket) {
    const Vec3 toPocket = object().rotation() * (pocket.position() - ball.position());
    const Vec3 toSelf = object().rotation() * (object().position() - ball.position());
    const float angle = angleBetween(toPocket, toSelf);
    // The angle is tested before the casts: a pair at 120 degrees fails the limit of 135 and costs
    // no cast.
    if (angle <= maxPossibleAngle || !reachesCueBall(ball)) return false;
    const auto hit = rayCast({ball.position(), toPocket}, kSearchReach, lm);
    if (!hit || hit->object().tag != tags::kPocketMarker) return false;

    showHit(ball, hit);
    // A pot at 160 leaves 159 here, and the next search sets it back to 135.
    maxPossibleAngle = angle - 1;
    targetBall = ball;
    targetPoint = pocket;
    arrowDir = toPocket;
    return true;
}

/// The cast's direction is the ball's position itself, not the way to the ball.
bool _AI_HardMode::reachesCueBall(const Object& ball) const {
    const auto hit = sphereCast({object().position(), ball.position()}, kCastRadius, kSearchReach);
    return hit && hit->object().tag == tags::kCueBall;
}

void _AI_Target_Fix::onFrame() {
    constexpr float kReach = 50;
    const Ray way{FocusObj->position(), FocusBall->forward()};
    showHit(object(), sphereCast(way, kCastRadius, kReach, lm));
}

Object* _BallFunctionality::FindNerestBall() {
    const std::vector<Ref<Object>> balls = findAllWithTag(tags::kBall);
    const auto nearest = std::ranges::min_element(balls, {}, [this](const Ref<Object>& ball) {
        // Squares order the balls as the distances would, without a root.
        return squaredLength(ball->position() - object().position());
    });
    // An empty list gives `end()`, which must not be dereferenced.
    if (nearest != balls.end()) closest = *nearest;
    return closest.get();
}

}  // namespace snooker
