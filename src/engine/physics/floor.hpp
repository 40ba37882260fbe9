// A level surface that bodies roll on.
#pragma once

#include "engine/core/listed.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"

#include <vector>

namespace engine {

/// A rectangle at its object's position, along the world's axes. It holds a body that comes within
/// `grip` of resting on it at exactly that height, whatever vertical speed the body is given, so
/// nothing hops. It is no collider: casts pass through it and nobody hears of touching it.
class Floor : public Listed<Floor> {
public:
    Vec2 size{0, 0};     ///< Along x and z.
    float friction = 0;  ///< Slows what it holds, in units/s^2.
    /// A body on it spins at least as fast as rolling turns it, and that spin fades by its angular
    /// drag alone. Otherwise it slides, and friction slows its spin too.
    bool rollsBodies = false;
    float grip = 0.25F;
    /// Triggers. A body that touches one is let go, and falls, until it is next put somewhere.
    std::vector<Ref<Collider>> openings;
};

}  // namespace engine
