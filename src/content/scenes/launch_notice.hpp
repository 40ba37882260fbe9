// A popup over the first scenes, for what went wrong while the game was starting.
#pragma once

#include <string>

namespace snooker {

/// It stays, whatever is loaded under it, until the player closes it.
void showLaunchNotice(const std::string& message);

}  // namespace snooker
