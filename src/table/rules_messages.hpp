// The messages that the match flow and the foul judge answer, on the object "Manager". They stand
// here, below the rules, since the table sends most of them.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class Ball;

namespace rules_messages {

// To the match flow.
/// A ball has dropped into a pocket.
inline constexpr Message<Ball> Pocket{"Pocket"};
inline constexpr Message<> EndGame{"EndGame"};
inline constexpr Message<> ResetCue{"ResetCue"};

// To the foul judge.
/// The number of the first ball that the cue ball touched in this shot.
inline constexpr Message<int> OnFirstTouch{"OnFirstTouch"};
/// The shot ended without the cue ball touching a ball.
inline constexpr Message<> NonTouchFoul{"NonTouchFoul"};

}  // namespace rules_messages
}  // namespace snooker
