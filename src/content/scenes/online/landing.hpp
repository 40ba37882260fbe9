// The landing panel, which stands over the main menu until the first tap.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// `socialButton`, a part of `menu`, waves when the menu appears.
void addLandingPanel(Object& canvas, Object& menu, Object& socialButton);

}  // namespace snooker
