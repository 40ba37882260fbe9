/*
 * Places ghost balls and markers each frame from sphere casts along an aim. The casting components
 * differ in where the ray starts and how the hit becomes a position: two step back from the
 * contact point, while `BilliardGhost` works from the distance between the centres. A cast that
 * finds nothing leaves the markers where they were.
 */
#include "table/ghost_placers.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "table/ball_spots.hpp"
#include "table/cue_aiming.hpp"
#include "table/guide_geometry.hpp"
#include "table/tags.hpp"

namespace snooker {
namespace {

constexpr float kReach = 1000;
constexpr float kCastRadius = 0.5F;
constexpr float kLeastRadius = 0.1F;
constexpr Vec3 kOutOfSight{-100, -100, -100};
constexpr Vec3 kCircleOffset{-0.07F, 0, 0};

}  // namespace

void _Get_Rotation::onFrame() {
    const auto hit =
        sphereCast({goTransform->position(), ball->forward()}, kCastRadius, kReach, layerMask);
    if (!hit) return;
    if (hit->object().tag == tags::kBall) {
        _targetBall = hit->object();
        newDirection = _targetBall->position() - hit->point;
        // The facing runs from the target's centre out through the contact, so a step of one cast
        // radius puts the ghost where the cast sphere's centre stood at the hit.
        placeFacing(*ghostBall, hit->point, -normalized(newDirection), kCastRadius);
    } else {
        _targetBall = nullptr;
        placeFacing(*ghostBall, hit->point, normalized(ball->position() - hit->point), kCastRadius);
        targetGhostBall->setPosition(kOutOfSight);
    }
}

Object* _GhostBallReflaction::FindNerestBall() const {
    return nearestBallTo(object().position());
}

void _GhostBallReflaction::onFrame() {
    const Object* closest = FindNerestBall();
    if (closest == nullptr) return;
    const auto hit = sphereCast({root->position(), closest->forward()}, kCastRadius, kReach, LM);
    if (!hit) return;
    placeFacing(*FinalTarget, hit->point, normalized(hit->object().position() - root->position()),
                kCastRadius);
}

void BilliardGhost::onStart() {
    if (ghostBall) ghostBall->get<Visual>().ownMaterial().setColor(colors::Grey);
}

void BilliardGhost::onFrame() {
    if (ballRadius < kLeastRadius || !ball || !ghostBall) return;
    // The middle ray goes first, then one a radius to the left and one to the right; the first hit
    // settles the frame.
    for (const float aside : {0.0F, -ballRadius, ballRadius}) {
        if (Aim({ball->position() + ball->right() * aside, ball->forward()})) return;
    }
}

bool BilliardGhost::Aim(Ray ray) {
    const auto hit = sphereCast(ray, ballRadius, kReach, layerMask);
    if (!hit) return false;
    // By Pythagoras, with the centre distance as the long side and a diameter as one short side.
    // For a radius of 0.5 and centres 5 apart, 25 - 1 puts the ghost about 4.9 along the aim.
    const float squared =
        squaredLength(hit->object().position() - ball->position()) - 4 * ballRadius * ballRadius;
    ghostBall->setRotation(ball->rotation());
    // A ball nearer than a diameter leaves no way to go.
    ghostBall->setPosition(ball->position() + ball->forward() * std::sqrt(std::max(squared, 0.0F)));
    return true;
}

void _GhostWhiteCircle::onFrame() {
    Circle->setPosition(atHeight(object().position() + kCircleOffset, kLineHeight));
    object().setLocalEuler(kUp * object().localEuler().y);
}

}  // namespace snooker
