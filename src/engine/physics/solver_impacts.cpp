#include "engine/core/game_clock.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/solver.hpp"

namespace engine {
namespace {

/// Slower than this, closing in is no impact. It ends the endless small impacts of a cluster.
constexpr double kLeastClosingSpeed = 1e-3;
/// Slower than this, a landing does not bounce.
constexpr double kLeastBounceSpeed = 0.5;
/// A normal that points up at least this much carries a body.
constexpr double kSupportingSlope = 0.999;
/// A step with more impacts than this ends early.
constexpr int kMaxImpacts = 2000;
/// An overlap this shallow is rounding, and is left alone.
constexpr double kSlop = 1e-4;
/// Overlapping bodies part by at most this share of a radius in a step.
constexpr double kPartingRate = 0.25;

/// How long until two spheres touch, if they are closing in.
std::optional<double> timeToImpact(const Mover& a, const Mover& b) {
    const Point offset = a.position - b.position;
    const Point relative = a.velocity - b.velocity;
    const double reach = a.radius + b.radius;
    const double closing = -glm::dot(offset, relative);
    if (closing <= kLeastClosingSpeed * reach) return std::nullopt;

    const double gap = glm::dot(offset, offset) - reach * reach;
    if (gap <= 0) return 0;
    const double discriminant = closing * closing - glm::dot(relative, relative) * gap;
    // Its root is the closing speed at the impact, times the reach.
    if (discriminant <= kLeastClosingSpeed * kLeastClosingSpeed) return std::nullopt;
    return gap / (closing + std::sqrt(discriminant));
}

void part(Mover& a, Mover& b) {
    const Point offset = a.position - b.position;
    const double reach = a.radius + b.radius;
    if (glm::dot(offset, offset) >= (reach - kSlop) * (reach - kSlop)) return;

    const double distance = glm::length(offset);
    const Point away = distance > 0 ? offset / distance : Point(1, 0, 0);
    const double depth = std::min(reach - distance, kPartingRate * a.radius);
    const int yielding = int{a.inverseMass > 0} + int{b.inverseMass > 0};
    for (auto [mover, sign] : {std::pair{&a, 1.0}, std::pair{&b, -1.0}}) {
        if (mover->inverseMass == 0) continue;
        mover->position += mover->free(away) * (sign * depth / yielding);
        mover->wasPushed = mover->isStirred = true;
    }
}

}  // namespace

void Solver::separate(Mover& mover) {
    // A sweep keeps a moving body clear of the others; only one that was set down can overlap.
    if (!mover.isSolid || !mover.mayOverlap) return;

    for (Mover& other : movers_) {
        if (&other != &mover && other.isSolid && physics_.layersCollide(mover.layer, other.layer)) {
            part(mover, other);
        }
    }
    if (mover.inverseMass == 0) return;

    const auto around = Bounds::around(mover.position, mover.position, mover.radius);
    nearFixtures_.forEachNear(around, [&](int index) {
        const Fixture& fixture = fixtures_[index];
        if (!around.overlaps(fixture.bounds) || !stops(fixture, mover)) return;
        const auto [distance, normal] = fixture.collider->shape().separation(mover.position);
        if (distance >= mover.radius - kSlop) return;
        mover.position += mover.free(normal) * (mover.radius - distance);
        mover.wasPushed = true;
    });
}

bool Solver::stops(const Fixture& fixture, const Mover& mover) const {
    return !fixture.isTrigger && physics_.layersCollide(mover.layer, fixture.layer);
}

void Solver::move() {
    ways_.resize(movers_.size());
    for (Mover& mover : movers_) {
        mover.path.assign(1, mover.position);
        lookAhead(mover, 0);
    }

    double now = 0;
    for (int impacts = 0; impacts < kMaxImpacts; ++impacts) {
        double next = kStepSeconds;
        Mover* atWall = nullptr;
        for (Mover& mover : movers_) {
            if (mover.ahead.wall != nullptr && mover.ahead.time <= next) {
                next = mover.ahead.time;
                atWall = &mover;
            }
        }
        const std::optional<PairImpact> pair = firstPairImpact(next - now);
        if (pair) next = now + pair->delay;

        for (Mover& mover : movers_) mover.position += mover.velocity * (next - now);
        now = next;

        if (pair) {
            bounce(*pair->a, *pair->b);
            lookAhead(*pair->a, now);
            lookAhead(*pair->b, now);
        } else if (atWall != nullptr) {
            bounce(*atWall);
            lookAhead(*atWall, now);
        } else {
            break;
        }
    }
    for (Mover& mover : movers_) mover.path.push_back(mover.position);
}

void Solver::lookAhead(Mover& mover, double now) {
    mover.ahead = {};
    const auto swept =
        Bounds::around(mover.position, mover.position + mover.velocity * (kStepSeconds - now),
                       static_cast<float>(mover.radius + kSlop));
    ways_[&mover - movers_.data()] = {swept, mover.layer, mover.isSolid, mover.isMoving()};
    if (!mover.isSolid || !mover.isMoving()) return;

    const double speed = glm::length(mover.velocity);
    double reach = speed * (kStepSeconds - now);
    nearFixtures_.forEachNear(swept, [&](int index) {
        const Fixture& fixture = fixtures_[index];
        if (!swept.overlaps(fixture.bounds) || !stops(fixture, mover)) return;
        const auto impact = fixture.collider->shape().sweep(mover.position, mover.velocity / speed,
                                                            mover.radius, reach);
        if (!impact || -glm::dot(impact->normal, mover.velocity) < kLeastClosingSpeed) return;
        reach = impact->distance;
        mover.ahead = {fixture.collider, now + reach / speed, impact->normal};
    });
}

std::optional<Solver::PairImpact> Solver::firstPairImpact(double within) {
    std::optional<PairImpact> first;
    for (std::size_t i = 0; i < ways_.size(); ++i) {
        const Way& a = ways_[i];
        if (!a.isSolid || !a.isMoving) continue;
        for (std::size_t j = 0; j < ways_.size(); ++j) {
            const Way& b = ways_[j];
            if (!a.swept.overlaps(b.swept) || !b.isSolid) continue;
            if (j <= i && b.isMoving) continue;  // Itself, or a pair seen from the other side.
            if (!physics_.layersCollide(a.layer, b.layer)) continue;
            const std::optional<double> delay = timeToImpact(movers_[i], movers_[j]);
            if (!delay || *delay > within || (first && *delay == within)) continue;
            within = *delay;
            first = {&movers_[i], &movers_[j], *delay};
        }
    }
    return first;
}

void Solver::bounce(Mover& mover) {
    Collider& wall = *mover.ahead.wall;
    const Point normal = mover.ahead.normal;
    const double closing = -glm::dot(mover.velocity, normal);
    const bool lands = normal.y > kSupportingSlope && closing < kLeastBounceSpeed;
    const double kept = lands ? 0 : std::min(mover.sphere->bounciness, wall.bounciness);

    const Point push = mover.free(normal);
    mover.velocity += push * ((1 + kept) * closing / glm::dot(push, push));
    if (lands && glm::length(mover.velocity) < kLeastClosingSpeed) {
        mover.velocity = Point(0);
        mover.isSupported = true;
    }
    mover.path.push_back(mover.position);
    noteContact(mover, wall, normal, closing);
}

void Solver::bounce(Mover& a, Mover& b) {
    const Point normal = glm::normalize(a.position - b.position);
    const double closing = glm::dot(b.velocity - a.velocity, normal);
    const double kept = std::min(a.sphere->bounciness, b.sphere->bounciness);

    const Point yieldA = a.free(normal) * a.inverseMass;
    const Point yieldB = b.free(normal) * b.inverseMass;
    const double impulse = (1 + kept) * closing / glm::dot(yieldA + yieldB, normal);
    a.velocity += yieldA * impulse;
    b.velocity -= yieldB * impulse;
    for (Mover* mover : {&a, &b}) {
        mover->path.push_back(mover->position);
        mover->isStirred = true;
    }

    // The order must not depend on who strikes whom, or a lasting contact would be heard twice.
    if (std::pair(a.body->contactOrder, &a) < std::pair(b.body->contactOrder, &b)) {
        noteContact(a, *b.sphere, normal, closing);
    } else {
        noteContact(b, *a.sphere, -normal, closing);
    }
}

void Solver::noteContact(Mover& mover, Collider& other, Point normal, double closingSpeed) {
    if (std::ranges::count(mover.struck, &other) > 0) return;
    mover.struck.push_back(&other);
    if (std::ranges::count(mover.struckBefore, &other) > 0) return;
    contacts_.push_back({mover.sphere, &other, mover.position - normal * mover.radius, normal,
                         static_cast<float>(closingSpeed)});
}

}  // namespace engine
