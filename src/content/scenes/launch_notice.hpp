// Popups over every scene, for what goes wrong with the saved game.
#pragma once

#include <string>

namespace snooker {

/// It stays, whatever is loaded under it, until the player closes it.
void showLaunchNotice(const std::string& title, const std::string& message);
/// Shows a popup, whatever is loaded under it, as soon as the store cannot write what has changed
/// or copy it, and at once if it could not since it opened.
void watchSaving();
/// That popup, which then stays to say when all is saved again.
void showSaveNotice();

}  // namespace snooker
