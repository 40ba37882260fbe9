// The computer's arithmetic: its difficulty, and the aim and force of its shots.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "shared/game.hpp"

#include <string_view>

namespace snooker {

/// The level in a tournament entry such as "Name|1"; 0 if it has none that can be read.
int levelOfEntry(std::string_view entry);

/// Drawn once a frame.
struct Difficulty {
    int widestCut;     ///< Degrees: a weaker opponent tries thinner cuts.
    int randomTarget;  ///< Up to 4, a struck ball is also drawn toward a pocket near its path.
};
Difficulty drawDifficulty(bool inTournament, int level, RandomStream& random);

/// The three points of a pot.
struct Pot {
    Vec3 cueBall;
    Vec3 ball;
    Vec3 pocket;

    /// Degrees; 0 for a straight pot.
    [[nodiscard]] float cutAngle() const;
    /// From the cue ball to where it must stand at the contact.
    [[nodiscard]] Vec3 aim() const;
    [[nodiscard]] float force(bool roughCloth) const;
};

/// The force of a shot along `aim` at a ball that cannot be seen; `nearest` is the nearest one on.
float blindShotForce(Vec3 cueBall, Vec3 nearest, Vec3 aim);

}  // namespace snooker
