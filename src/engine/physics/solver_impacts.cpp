#include "engine/core/game_clock.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/solver.hpp"

#include <numeric>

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
    for (const int index : nearFixtures_.near(around)) {
        const Fixture& fixture = fixtures_[index];
        if (!around.overlaps(fixture.bounds) || !stops(fixture, mover)) continue;
        const auto [distance, normal] = fixture.collider->shape().separation(mover.position);
        if (distance >= mover.radius - kSlop) continue;
        mover.position += mover.free(normal) * (mover.radius - distance);
        mover.wasPushed = true;
    }
}

bool Solver::stops(const Fixture& fixture, const Mover& mover) const {
    return !fixture.isTrigger && physics_.layersCollide(mover.layer, fixture.layer);
}

void Solver::move() {
    ways_.resize(movers_.size());
    // One that sleeps keeps its way, and its path of a point twice, until it is struck.
    for (Mover& mover : movers_) {
        if (mover.sleeps()) continue;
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
    for (Mover& mover : movers_) {
        if (!mover.sleeps()) mover.path.push_back(mover.position);
    }
}

void Solver::lookAhead(Mover& mover, double now) {
    mover.ahead = {};
    // Written in place, field by field: a struct built on the stack and copied whole would be read
    // back before the writes of its parts have landed, and that stalls the processor.
    Way& way = ways_[&mover - movers_.data()];
    const Vec3 from(mover.position);
    const Vec3 to(mover.position + mover.velocity * (kStepSeconds - now));
    const auto margin = static_cast<float>(mover.radius + kSlop);
    way.swept.min = glm::min(from, to) - margin;
    way.swept.max = glm::max(from, to) + margin;
    way.layer = mover.layer;
    way.isSolid = mover.isSolid;
    way.isMoving = mover.isMoving();
    const Bounds& swept = way.swept;
    if (!mover.isSolid || !mover.isMoving()) return;

    // Most ways meet no fixture, and need no speed.
    bool isMeasured = false;
    double speed = 0;
    double reach = 0;
    for (const int index : nearFixtures_.near(swept)) {
        const Fixture& fixture = fixtures_[index];
        if (!swept.overlaps(fixture.bounds) || !stops(fixture, mover)) continue;
        if (!std::exchange(isMeasured, true)) {
            speed = glm::length(mover.velocity);
            reach = speed * (kStepSeconds - now);
        }
        const auto impact = fixture.collider->shape().sweep(mover.position, mover.velocity / speed,
                                                            mover.radius, reach);
        if (!impact || -glm::dot(impact->normal, mover.velocity) < kLeastClosingSpeed) continue;
        reach = impact->distance;
        mover.ahead = {fixture.collider, now + reach / speed, impact->normal};
    }
}

// The bodies are sorted along x by where their ways begin, so each looks on only past those whose
// ways begin before its own ends. The answer is that of a search of every pair in the order of the
// list: the earliest impact, and of two at the same moment the one that comes first.
std::optional<Solver::PairImpact> Solver::firstPairImpact(double within) {
    // Of two that stand still, neither strikes the other.
    if (std::ranges::none_of(ways_, [](const Way& way) { return way.isMoving; })) return {};
    sortWays();
    std::optional<PairImpact> first;
    std::pair<std::size_t, std::size_t> firstInList;
    for (std::size_t p = 0; p < alongX_.size(); ++p) {
        const std::size_t i = alongX_[p];
        const Way& a = ways_[i];
        if (!a.isSolid) continue;
        for (std::size_t q = p + 1; q < alongX_.size(); ++q) {
            const std::size_t j = alongX_[q];
            const Way& b = ways_[j];
            if (b.swept.min.x > a.swept.max.x) break;
            if (!b.isSolid || !(a.isMoving || b.isMoving) || !a.swept.overlaps(b.swept)) continue;
            if (!physics_.layersCollide(a.layer, b.layer)) continue;
            // The one that moves strikes the other; of two that move, the one first in the list.
            const bool aStrikes = a.isMoving && (!b.isMoving || i < j);
            const std::pair inList = aStrikes ? std::pair(i, j) : std::pair(j, i);
            Mover& striker = movers_[inList.first];
            Mover& struck = movers_[inList.second];
            const std::optional<double> delay = timeToImpact(striker, struck);
            if (!delay || *delay > within) continue;
            if (first &&
                (*delay > first->delay || (*delay == first->delay && inList > firstInList))) {
                continue;
            }
            first = {&striker, &struck, *delay};
            firstInList = inList;
        }
    }
    return first;
}

// From the step before or the impact before, the list is nearly in order, and so sorts quickly.
void Solver::sortWays() {
    if (alongX_.size() != ways_.size()) {
        alongX_.resize(ways_.size());
        std::iota(alongX_.begin(), alongX_.end(), 0);
    }
    // A way that is not a number overlaps nothing, and goes first so as not to hold up the order.
    startsX_.resize(ways_.size());
    for (std::size_t index = 0; index < ways_.size(); ++index) {
        const float x = ways_[index].swept.min.x;
        startsX_[index] = std::isnan(x) ? -kEndless : x;
    }
    for (std::size_t sorted = 1; sorted < alongX_.size(); ++sorted) {
        const std::size_t index = alongX_[sorted];
        const float x = startsX_[index];
        std::size_t place = sorted;
        for (; place > 0 && startsX_[alongX_[place - 1]] > x; --place) {
            alongX_[place] = alongX_[place - 1];
        }
        alongX_[place] = index;
    }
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
        if (mover->sleeps()) mover->path.resize(1);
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
