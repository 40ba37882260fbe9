// What the solver knows of one body from step to step.
#pragma once

#include "engine/physics/body.hpp"
#include "engine/physics/collider.hpp"

#include <vector>

namespace engine {

struct Mover {
    /// The impact with the scenery that lies ahead in this step.
    struct WallImpact {
        Collider* wall = nullptr;
        double time = 0;  ///< Since the start of the step.
        Point normal{0};
    };

    Ref<Body> identity;
    Body* body = nullptr;
    Object* object = nullptr;    ///< The body's, at hand.
    Collider* sphere = nullptr;  ///< Null for a body that touches nothing.

    Point position{0};
    Point velocity{0};
    double radius = 0;
    double inverseMass = 0;  ///< 0 when kinematic.
    int layer = 0;
    bool isSolid = false;
    bool isLevel = false;    ///< Its height is held.
    bool isOnFloor = false;  ///< A Floor held it when it was last read.
    /// It has touched an opening of a Floor since it was last put somewhere.
    bool isDropping = false;

    /// Where the solver left its object: anywhere else, it has been put there.
    Vec3 solvedPosition{NAN};
    bool isStirred = false;    ///< What it overlaps may have changed since the step before.
    bool mayOverlap = false;   ///< It came to its place by other means than a sweep.
    bool wasPushed = false;    ///< Out of an overlap, perhaps into another.
    bool isSupported = false;  ///< At rest on the scenery, so gravity can be left out.
    /// It lay still and untouched through the step before, so its way from then still holds.
    bool isAsleep = false;
    // What it was when it fell asleep: its object's pose and its body's pushes.
    std::uint32_t asleepPose = 0;
    std::uint32_t asleepPushes = 0;

    WallImpact ahead;
    std::vector<Point> path;  ///< The corners of its way in this step, from start to end.
    std::vector<const Collider*> struck;
    std::vector<const Collider*> struckBefore;  ///< In the step before.
    std::vector<Ref<Collider>> overlaps;

    [[nodiscard]] bool isMoving() const { return velocity != Point(0); }
    /// Asleep, and nothing in this step has pushed or struck it.
    [[nodiscard]] bool sleeps() const { return isAsleep && !isStirred; }
    /// The part of `direction` along which it can move.
    [[nodiscard]] Point free(Point direction) const {
        return isLevel ? Point(direction.x, 0, direction.z) : direction;
    }
};

/// What the search for pairs that meet reads of a body, kept side by side for all of them so that
/// the search runs through them quickly.
struct Way {
    Bounds swept;  ///< Holds what is left of its way in this step.
    int layer = 0;
    bool isSolid = false;
    bool isMoving = false;
};

/// A collider without a body, with its bounds at hand.
struct Fixture {
    Bounds bounds;
    Collider* collider = nullptr;
    const Object* object = nullptr;  ///< The collider's, at hand.
    std::uint32_t poseVersion = 0;
    int layer = 0;
    bool isTrigger = false;
};

}  // namespace engine
