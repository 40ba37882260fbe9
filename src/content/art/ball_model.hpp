// The balls as they are seen: polished, rolling, each with a shadow.
#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "shared/game.hpp"

namespace snooker::art {

/// A ball's radius in its object's own space. The table scales its balls by 2.
inline constexpr float kBallModelRadius = 0.225F;

/// The colour of object ball 1 to 21.
Color ballColor(int number);

/// Gives the object the look of that object ball. It rolls by the distance that it covers.
MeshRenderer& dressBall(Object& ball, int number);
/// The cue ball's main texture is its skin: a 2:1 map with u once round the ball and v from pole
/// to pole. The skin's middle faces up until the ball has rolled.
MeshRenderer& dressCueBall(Object& ball);

/// A ball's soft shadow, in world size. It shows only while it lies on the bed, so a ball that is
/// potted or lifted away leaves none in the air.
Template ballShadow();

struct BallPlace {
    int number;  ///< 0 for the cue ball.
    Vec3 spot;   ///< On the bed.
};

/// Where balls of that radius stand in a picture of a frame's start.
std::vector<BallPlace> ballsSetUp(float radius);

}  // namespace snooker::art
