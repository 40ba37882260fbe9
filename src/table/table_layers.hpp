// The layers of the table scene, and the masks of the casts that look along the cloth.
#pragma once

#include "engine/core/layers.hpp"
#include "shared/game.hpp"

namespace snooker::layers {

/// Reds that a short frame does without.
inline constexpr int kRemovedBall = kIgnoreCastsLayer;
inline constexpr int kCueBall = 8;
inline constexpr int kObjectBall = 9;
/// The cushions that balls strike. No cast sees them.
inline constexpr int kCushion = 10;
/// The walls that casts see in their place, which no ball touches.
inline constexpr int kWall = 11;
/// The ball that the guide aims at.
inline constexpr int kAimedBall = 12;
/// Markers tagged "PCM", which tell the guide the number of a pocket.
inline constexpr int kPocketNumber = 13;
/// The reds as they are racked, until the guide first aims at a ball.
inline constexpr int kRackedRed = 14;
/// Markers tagged "AIPocketMarker", the computer's aim points.
inline constexpr int kPocketMarker = 15;
inline constexpr int kDee = 16;
/// Balls in a net, which touch no other ball: they would pile up into the mouth.
inline constexpr int kPottedBall = 17;

inline constexpr LayerMask kBalls{kObjectBall, kAimedBall, kRackedRed};
inline constexpr LayerMask kWalls{kWall};
inline constexpr LayerMask kBallsAndWalls = kBalls.with(kWalls);

}  // namespace snooker::layers
