// The messages that the menu room's camera and its fades answer.
#pragma once

#include "shared/game.hpp"

namespace snooker::room_messages {

/// To the camera, or to a fade: it goes away.
inline constexpr Message<> Deactivate{"Deactivate"};
/// To the camera, when it is back after a game.
inline constexpr Message<> fadeIn{"fadeIn"};
inline constexpr Message<> fadeOut{"fadeOut"};
inline constexpr Message<> Credits{"Credits"};
/// From the camera to the text that fades out.
inline constexpr Message<> FadeIn{"FadeIn"};

}  // namespace snooker::room_messages
