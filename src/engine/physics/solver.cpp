#include "engine/physics/solver.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/floor.hpp"
#include "engine/physics/physics.hpp"

namespace engine {
namespace {

/// Slower than this a body stands still; drag alone would never quite stop it.
constexpr float kStandstill = 1e-4F;

const Floor* floorUnder(Point position, double radius) {
    for (const Floor* floor : Floor::all()) {
        const Vec3 offset = Vec3(position) - floor->object().position();
        if (std::abs(offset.y - radius) <= floor->grip && std::abs(offset.x) <= floor->size.x / 2 &&
            std::abs(offset.z) <= floor->size.y / 2) {
            return floor;
        }
    }
    return nullptr;
}

float frictionOn(const Floor& floor, const Body& body) {
    const bool skids = squaredLength(body.velocity()) > body.skidSpeed * body.skidSpeed;
    return floor.friction + (skids ? body.skidFriction : 0);
}

/// `velocity` after a step of drag and of a steady deceleration, held to a cap.
Vec3 slowed(Vec3 velocity, float drag, float deceleration, float cap = kEndless) {
    if (velocity == kZero) return kZero;
    const float speed = glm::length(velocity);
    const float left = speed * clamp01(1 - drag * kStepSeconds) - deceleration * kStepSeconds;
    return left > kStandstill ? velocity * (std::min(left, cap) / speed) : kZero;
}

Vec3 spinAfterStep(const Body& body, Vec3 spin, const Floor* floor, float radius) {
    if (body.freezeRotation) return kZero;
    float friction = 0;
    if (floor != nullptr && radius > 0) {
        if (!floor->rollsBodies) {
            friction = floor->friction / radius;
        } else if (squaredLength(body.velocity()) > squaredLength(spin * radius)) {
            spin = glm::cross(kUp, body.velocity()) / radius;
        }
    }
    return slowed(spin, body.angularDrag, friction, body.maxAngularSpeed);
}

}  // namespace

void Solver::step() {
    if (listedVersion_ != world().structureVersion()) listMovers();
    if (movers_.empty()) return;

    const bool sceneryChanged = surveyFixtures();
    const bool floorsChanged = surveyFloors();
    for (Mover& mover : movers_) {
        if (!mover.isAsleep || !staysAsleep(mover, sceneryChanged, floorsChanged)) {
            read(mover, sceneryChanged);
        }
    }
    for (Mover& mover : movers_) {
        if (!mover.sleeps()) separate(mover);
    }
    move();
    for (Mover& mover : movers_) write(mover);
    for (Mover& mover : movers_) watchTriggers(mover);
    report();
}

void Solver::listMovers() {
    listedVersion_ = world().structureVersion();

    std::vector<Mover> known = std::exchange(movers_, {});
    for (Body* body : Body::all()) {
        const auto found = std::ranges::find(known, Ref<Body>(body), &Mover::identity);
        Mover& mover = movers_.emplace_back(found != known.end() ? std::move(*found) : Mover{});
        auto* sphere = body->object().find<SphereCollider>();
        mover.identity = mover.body = body;
        mover.object = &body->object();
        mover.sphere = sphere != nullptr && sphere->isRunning() ? sphere : nullptr;
        mover.wasPushed = true;
        mover.isSupported = false;
    }

    fixtures_.clear();
    for (Collider* collider : Collider::all()) {
        if (std::ranges::find(movers_, collider, &Mover::sphere) == movers_.end()) {
            fixtures_.push_back({.collider = collider, .object = &collider->object()});
        }
    }
    // Until the survey gives them bounds, no index may outrun the new list.
    sortFixtures();
}

bool Solver::surveyFixtures() {
    bool changed = false;
    for (Fixture& fixture : fixtures_) {
        Collider& collider = *fixture.collider;
        const Object& object = *fixture.object;
        if (fixture.poseVersion == object.poseVersion() && fixture.layer == object.layer &&
            fixture.isTrigger == collider.isTrigger) {
            continue;
        }
        fixture = {collider.shape().bounds(), &collider,    &object,
                   object.poseVersion(),      object.layer, collider.isTrigger};
        changed = true;
    }
    if (changed) sortFixtures();
    return changed;
}

bool Solver::surveyFloors() {
    const std::vector<Floor*>& floors = Floor::all();
    bool changed = floors.size() != floorsSeen_.size();
    floorsSeen_.resize(floors.size());
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const Floor& floor = *floors[i];
        const FloorSeen seen{&floor, floor.object().poseVersion(), floor.size, floor.grip};
        FloorSeen& before = floorsSeen_[i];
        if (before.floor != seen.floor || before.poseVersion != seen.poseVersion ||
            before.size != seen.size || before.grip != seen.grip) {
            before = seen;
            changed = true;
        }
    }
    return changed;
}

void Solver::sortFixtures() {
    nearFixtures_.build(fixtures_, [](const Fixture&) { return true; });
    nearTriggers_.build(fixtures_, [](const Fixture& fixture) { return fixture.isTrigger; });
}

void Solver::read(Mover& mover, bool sceneryChanged) {
    mover.isAsleep = false;
    Body& body = *mover.body;
    const Object& object = *mover.object;
    const bool wasPut = object.position() != mover.solvedPosition;
    if (wasPut) mover.isDropping = false;
    if (mover.sphere != nullptr && (wasPut || mover.wasPushed)) {
        mover.radius = mover.sphere->shape().rounding();
    }

    mover.position = object.position();
    mover.layer = object.layer;
    mover.isSolid = mover.sphere != nullptr && !mover.sphere->isTrigger;
    mover.inverseMass = body.kinematic_ ? 0 : body.inverseMass();
    if (wasPut || sceneryChanged) mover.isSupported = false;
    if (!body.kinematic_) applyForces(mover);
    mover.velocity = body.velocity_;

    mover.mayOverlap = wasPut || sceneryChanged || mover.wasPushed;
    // A body that has just stopped may have left a trigger on the last of its way.
    const bool hasMoved = !mover.path.empty() && mover.path.front() != mover.path.back();
    mover.isStirred = mover.mayOverlap || mover.isMoving() || hasMoved;
    mover.wasPushed = false;
    mover.struckBefore.swap(mover.struck);
    mover.struck.clear();
}

// What read() would leave of a body that was asleep, if nothing has put it, set it moving or
// changed what holds it since; otherwise false, and read() has to look afresh. Most balls lie so
// through most of a frame, and so skip the reading, the look ahead and the writing.
bool Solver::staysAsleep(Mover& mover, bool sceneryChanged, bool floorsChanged) {
    const Body& body = *mover.body;
    const Object& object = *mover.object;
    const bool isSolid = mover.sphere != nullptr && !mover.sphere->isTrigger;
    if (sceneryChanged || mover.wasPushed || body.kinematic_ ||
        object.poseVersion() != mover.asleepPose || body.pushes_ != mover.asleepPushes ||
        object.layer != mover.layer || isSolid != mover.isSolid) {
        return false;
    }
    // Its object has not moved since the solver left it there, and its body is still at rest; if
    // no floor has changed either, what held it holds it as before.
    bool isOnFloor = mover.isOnFloor;
    if (floorsChanged) {
        Point position = mover.solvedPosition;
        const Floor* floor = mover.isDropping ? nullptr : floorUnder(position, mover.radius);
        if (floor != nullptr) position.y = floor->object().position().y + mover.radius;
        // Its way would be another.
        if (position != mover.position) return false;
        isOnFloor = floor != nullptr;
    }
    const bool isLevel = isOnFloor || body.freezeHeight;
    if (body.useGravity && !mover.isSupported && !isLevel) return false;

    mover.isOnFloor = isOnFloor;
    mover.isLevel = isLevel;
    mover.inverseMass = body.inverseMass();
    mover.mayOverlap = mover.isStirred = false;
    if (!mover.struck.empty() || !mover.struckBefore.empty()) {
        mover.struckBefore.swap(mover.struck);
        mover.struck.clear();
    }
    return true;
}

void Solver::applyForces(Mover& mover) const {
    Body& body = *mover.body;
    const Floor* floor = mover.isDropping ? nullptr : floorUnder(mover.position, mover.radius);
    mover.isOnFloor = floor != nullptr;
    mover.isLevel = mover.isOnFloor || body.freezeHeight;
    if (floor != nullptr) mover.position.y = floor->object().position().y + mover.radius;
    if (staysStill(mover)) return;

    Vec3 velocity = body.velocity_ + std::exchange(body.pendingVelocity_, kZero);
    if (velocity != kZero) mover.isSupported = false;
    if (body.useGravity && !mover.isSupported) velocity += physics_.gravity * kStepSeconds;
    if (mover.isLevel) velocity.y = 0;
    body.velocity_ = slowed(velocity, body.drag, floor != nullptr ? frictionOn(*floor, body) : 0);

    const Vec3 spin = body.angularVelocity_ + std::exchange(body.pendingSpin_, kZero);
    body.angularVelocity_ = spinAfterStep(body, spin, floor, static_cast<float>(mover.radius));
}

// A body at rest that nothing pushes, and that gravity cannot move, is left as the whole
// reckoning would leave it: at rest. Most balls lie so for most of a frame.
bool Solver::staysStill(const Mover& mover) {
    Body& body = *mover.body;
    const bool isHeld = !body.useGravity || mover.isSupported || mover.isLevel;
    if (!isHeld || body.velocity_ != kZero || body.pendingVelocity_ != kZero ||
        body.angularVelocity_ != kZero || body.pendingSpin_ != kZero) {
        return false;
    }
    body.velocity_ = body.pendingVelocity_ = body.angularVelocity_ = body.pendingSpin_ = kZero;
    return true;
}

void Solver::write(Mover& mover) {
    // It stands where it stood, and where the solver left its object.
    if (mover.sleeps()) return;
    Body& body = *mover.body;
    Object& object = *mover.object;
    if (mover.isStirred && !body.kinematic_) {
        body.velocity_ = mover.velocity;
        object.setPosition(mover.position);
    }
    mover.solvedPosition = object.position();

    if (body.angularVelocity_ != kZero) {
        const float degrees = toDegrees(body.angularSpeed()) * kStepSeconds;
        object.setRotation(angleAxis(degrees, body.angularVelocity_) * object.rotation());
    }
    fallAsleep(mover);
}

// It sleeps from the next step if this one left it as it found it, with nothing to come.
void Solver::fallAsleep(Mover& mover) {
    const Body& body = *mover.body;
    mover.isAsleep = !mover.isStirred && !body.kinematic_ && body.velocity_ == kZero &&
                     body.angularVelocity_ == kZero && body.pendingVelocity_ == kZero &&
                     body.pendingSpin_ == kZero;
    mover.asleepPose = mover.object->poseVersion();
    mover.asleepPushes = body.pushes_;
}

void Solver::report() {
    for (const TriggerEvent& event : triggers_) {
        Collider& first = *event.first;
        Collider& second = *event.second;
        first.object().notify([&](Component& c) { (c.*event.callback)(second); });
        second.object().notify([&](Component& c) { (c.*event.callback)(first); });
    }
    triggers_.clear();

    for (const ContactEvent& event : contacts_) {
        const Contact forFirst{*event.second, event.point, event.normal, event.closingSpeed};
        const Contact forSecond{*event.first, event.point, -event.normal, event.closingSpeed};
        event.first->object().notify([&](Component& c) { c.onContact(forFirst); });
        event.second->object().notify([&](Component& c) { c.onContact(forSecond); });
    }
    contacts_.clear();
}

}  // namespace engine
