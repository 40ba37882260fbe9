/*
 * Points the cue at the pot of a named ball, or at the ball's centre when it is hidden or no
 * pocket qualifies. The pocket markers are gathered once at the start, and maxPossibleAngle
 * carries over from one search to the next.
 */
#include "opponent/pocket_finder.hpp"

#include "engine/physics/physics.hpp"
#include "table/cue_aiming.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr float kCastRadius = 0.4F;
constexpr float kCastReach = 500;
constexpr float kGhostDistance = 1;

}  // namespace

void _Substitute_iq::onStart() {
    pockets = findAllWithTag(tags::kPocketMarker);
}

void _Substitute_iq::findSuitablePocket(const std::string& objectName) {
    const Object* ball = findObject(objectName);
    if (ball == nullptr) return;
    // From this object to the ball: a cast that starts inside the ball could never find it.
    const Vec3 here = object().position();
    const auto seen = sphereCast({here, ball->position() - here}, kCastRadius, kCastReach, lm);
    if (!seen || &seen->object() != ball || !aimPot(*ball)) aimAt(ball->position());
}

bool _Substitute_iq::aimPot(const Object& ball) {
    const Vec3 centre = ball.position();
    for (const auto& marker : pockets) {
        const Vec3 toPocket = marker->position() - centre;
        const float angle = angleBetween(toPocket, object().position() - centre);
        // A wider angle means a straighter pot. After a find at 150 degrees the bar is 149, so a
        // pocket at 140 is passed over from then on.
        if (angle <= maxPossibleAngle) continue;
        if (!rayCast({centre, object().rotation() * toPocket}, kCastReach, lm)) continue;

        logInfo("found suitable angle");
        // The target lies one unit behind the ball, on the side away from the pocket.
        aimAt(centre - kGhostDistance * normalized(toPocket));
        maxPossibleAngle = angle - 1;
        return true;
    }
    return false;
}

void _Substitute_iq::aimAt(Vec3 point) {
    gcue->LookAtTarget(lookRotation(object().position() - point));
}

}  // namespace snooker
