/*
 * Finds which colliders each body overlapped along its path of this step, and queues enter, stay
 * and exit events for them. watchTriggers compares the fresh list from findOverlaps with the one
 * the mover kept from before, and the difference picks the event. The mover's path must be
 * complete by then, bounces included. Meeting an opening of a floor also marks the body as
 * dropping.
 */
#include "engine/physics/floor.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/solver.hpp"

namespace engine {
namespace {

/// How far along its path of this step a body first overlaps a shape.
std::optional<double> firstOverlap(const Mover& mover, const Shape& shape) {
    // Whole legs already passed are counted in: with path points at x = 0, 3 and 5, a shape met 1
    // into the second leg gives 3 + 1 = 4.
    double travelled = 0;
    for (std::size_t i = 1; i < mover.path.size(); ++i) {
        const Point from = mover.path[i - 1];
        const double length = glm::distance(from, mover.path[i]);
        if (shape.separation(from).distance < mover.radius) return travelled;
        // A body at rest has the same point twice. Its overlap was tested just above, and the
        // division below needs a length other than zero.
        if (length == 0) continue;
        const auto impact =
            shape.sweep(from, (mover.path[i] - from) / length, mover.radius, length);
        if (impact) return travelled + impact->distance;
        travelled += length;
    }
    return std::nullopt;
}

bool isOpening(const Ref<Collider>& collider) {
    return std::ranges::any_of(Floor::all(), [&collider](const Floor* floor) {
        return std::ranges::count(floor->openings, collider) > 0;
    });
}

}  // namespace

void Solver::watchTriggers(Mover& mover) {
    if (mover.sphere == nullptr) {
        mover.overlaps.clear();
        return;
    }
    const auto tell = [&](const Ref<Collider>& other, void (Component::*callback)(Collider&)) {
        if (other && other->isRunning()) triggers_.push_back({mover.sphere, other.get(), callback});
    };
    // A body that is a trigger watches the other bodies too, and they may have moved.
    if (!mover.isStirred && mover.isSolid) {
        for (const auto& other : mover.overlaps) tell(other, &Component::onTriggerStay);
        return;
    }

    const auto before = std::exchange(mover.overlaps, findOverlaps(mover));
    // Exits are queued before enters, so a body that goes straight from one trigger to another
    // leaves the first before it enters the second.
    for (const auto& other : before) {
        if (std::ranges::count(mover.overlaps, other) == 0) tell(other, &Component::onTriggerExit);
    }
    for (const auto& other : mover.overlaps) {
        const bool isNew = std::ranges::count(before, other) == 0;
        tell(other, isNew ? &Component::onTriggerEnter : &Component::onTriggerStay);
        if (isOpening(other)) mover.isDropping = true;
    }
}

std::vector<Ref<Collider>> Solver::findOverlaps(const Mover& mover) const {
    // A body that is no trigger can only enter the fixtures that are.
    const bool isTrigger = mover.sphere->isTrigger;
    if (!isTrigger && nearTriggers_.isEmpty()) return {};

    Bounds way{mover.path.front(), mover.path.front()};
    for (const Vec3 corner : mover.path)
        way = {glm::min(way.min, corner), glm::max(way.max, corner)};
    way = Bounds::around(way.min, way.max, static_cast<float>(mover.radius));

    std::vector<std::pair<double, Collider*>> found;
    const auto test = [&](Collider& other, int layer) {
        if (!physics_.layersCollide(mover.layer, layer)) return;
        if (const auto at = firstOverlap(mover, other.shape())) found.emplace_back(*at, &other);
    };
    for (const int index : (isTrigger ? nearFixtures_ : nearTriggers_).near(way)) {
        const Fixture& fixture = fixtures_[index];
        if ((isTrigger || fixture.isTrigger) && way.overlaps(fixture.bounds)) {
            test(*fixture.collider, fixture.layer);
        }
    }
    // Of two bodies the trigger does the watching, and of two triggers the first.
    for (std::size_t i = 0; isTrigger && i < movers_.size(); ++i) {
        const Mover& other = movers_[i];
        // Comparing addresses within movers_ lets just the earlier of two triggers report the
        // pair. Being strict, it also keeps a trigger that is not solid from meeting itself.
        if (other.sphere != nullptr && (other.isSolid || &other > &mover)) {
            test(*other.sphere, other.layer);
        }
    }

    // Events follow the order in which the body met the shapes. At equal distances, such as 0 for
    // all it overlapped from the start, fixtures stay ahead of bodies.
    if (found.size() > 1) std::ranges::stable_sort(found, {}, &std::pair<double, Collider*>::first);
    std::vector<Ref<Collider>> overlaps;
    overlaps.reserve(found.size());
    for (const auto& [at, collider] : found) overlaps.emplace_back(collider);
    return overlaps;
}

}  // namespace engine
