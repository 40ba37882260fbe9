// The messages that the cue ball, the object balls, the cue's pivot and the aiming guide answer.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class Ball;

namespace table_messages {

// To an object ball.
inline constexpr Message<> CalmDown{"CalmDown"};

// To the cue's pivot.
/// The number of the ball that the cue turns to.
inline constexpr Message<int> lookAtCloseBall{"lookAtCloseBall"};
inline constexpr Message<> CueReset{"CueReset"};

// To the aiming guide.
/// The power slider's value, 0..1.
inline constexpr Message<float> StrengthSlider{"StrengthSlider"};

// To the cue ball.
inline constexpr Message<> SwerveOff{"SwerveOff"};
inline constexpr Message<> ResetDirectionLine{"ResetDirectionLine"};
inline constexpr Message<> disableSpinIcon{"disableSpinIcon"};
inline constexpr Message<> GetAim{"GetAim"};
inline constexpr Message<> TimeOut{"TimeOut"};
/// A potted colour that goes back on its spot.
inline constexpr Message<Ball> AddToReset{"AddToReset"};
inline constexpr Message<> ResetColoredBalls{"ResetColoredBalls"};
/// The number of the ball last potted.
inline constexpr Message<int> RotateToTheTarget{"RotateToTheTarget"};

}  // namespace table_messages
}  // namespace snooker
