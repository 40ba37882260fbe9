/*
 * Answers casts and hands steps to the solver. Ray and line casts become sphere casts, and
 * sphereCast turns away unusable input before it asks the memo. Only a miss there, or a missing
 * Physics or World, leads to the search through all colliders.
 */
#include "engine/physics/physics.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/cast_memo.hpp"
#include "engine/physics/solver.hpp"

namespace engine {
namespace {

/// An endless cast ends here.
constexpr double kFarthest = 1e6;

/// A quick test that rules out most colliders: whether the cast passes the sphere round the bounds.
bool mayReach(const Shape& shape, Point from, Point direction, double radius, double reach) {
    // Clamping keeps the nearest point on the cast between its start and its reach.
    const Point toCenter = shape.boundsCenter() - from;
    const Point aside =
        toCenter - direction * std::clamp(glm::dot(toCenter, direction), 0.0, reach);
    const double clearance = shape.boundsRadius() + radius;
    return glm::dot(aside, aside) <= clearance * clearance;
}

/// The nearest collider that the sphere meets, of all that are running.
std::optional<Hit> castAmongAll(Ray ray, float radius, float reach, LayerMask layers) {
    const Point from = ray.origin;
    const Point direction = glm::normalize(Point(ray.direction));

    std::optional<Hit> nearest;
    double limit = std::min<double>(reach, kFarthest);
    for (Collider* collider : Collider::all()) {
        if (!layers.has(collider->object().layer)) continue;
        const Shape& shape = collider->shape();
        if (!mayReach(shape, from, direction, radius, limit)) continue;
        const auto impact = shape.sweep(from, direction, radius, limit);
        if (!impact || (nearest && impact->distance >= limit)) continue;
        // A sweep also gives 0 for a start inside the shape, which is passed over; one that just
        // touches still counts.
        if (impact->distance == 0 && shape.separation(from).distance < radius) continue;

        // Each hit shortens the cast for the colliders after it, and a tie keeps the earlier one.
        limit = impact->distance;
        const Point point = from + direction * limit - impact->normal * double{radius};
        nearest = {collider, point, impact->normal, static_cast<float>(limit)};
    }
    return nearest;
}

}  // namespace

Physics::Physics()
    : solver_(std::make_unique<Solver>(*this)), castMemo_(std::make_unique<CastMemo>()) {}

Physics::~Physics() = default;

void Physics::step() {
    if (isSimulating) solver_->step();
}

void Physics::setLayersCollide(int a, int b, bool collide) {
    // layersCollide(a, b) reads only the mask of a, so both masks must change together.
    for (const auto& [one, other] : {std::pair{a, b}, std::pair{b, a}}) {
        LayerMask& ignored = ignored_.at(one);
        ignored = collide ? ignored.without({other}) : ignored.with({other});
    }
    solver_->lookAgain();
}

std::optional<Hit> sphereCast(Ray ray, float radius, float reach, LayerMask layers) {
    // A zero direction has no unit vector. The negated test also catches a NaN reach, while an
    // infinite one passes and ends at kFarthest.
    if (!isFinite(ray.origin) || !isFinite(ray.direction) || normalized(ray.direction) == kZero ||
        !(reach >= 0)) {
        return std::nullopt;
    }
    if (!Physics::exists() || !World::exists()) return castAmongAll(ray, radius, reach, layers);
    CastMemo& memo = physics().castMemo();
    const CastMemo::Question question = CastMemo::question(ray, radius, reach, layers);
    // The pointer tells whether an answer was kept; that answer may itself be empty, a remembered
    // miss.
    if (const auto* kept = memo.find(question)) return *kept;
    auto answer = castAmongAll(ray, radius, reach, layers);
    memo.keep(question, answer);
    return answer;
}

std::optional<Hit> rayCast(Ray ray, float reach, LayerMask layers) {
    return sphereCast(ray, 0, reach, layers);
}

std::optional<Hit> lineCast(Vec3 from, Vec3 to, LayerMask layers) {
    // The direction may keep its length, since the cast normalizes it. Equal ends make it zero and
    // find nothing.
    return rayCast({from, to - from}, glm::distance(from, to), layers);
}

}  // namespace engine
