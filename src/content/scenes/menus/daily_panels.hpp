// What the main menu has that changes from day to day. Each puts its component on `root`, which
// stays active, its popups in `screen`, and its button in the row `buttons`.
#pragma once

#include "frontend/countdown.hpp"

namespace engine {
struct Placement;
}

namespace snooker {

class RewardedVideoButton;

void addCalendar(Object& root, Object& screen, Object& buttons);
/// Its panel takes the place of `screen`.
void addMailbox(Object& root, Object& screen, Object& buttons);
void addLegendPanel(Object& root, Object& screen, RewardedVideoButton& video);

/// Hours, minutes and seconds; about 280 x 64.
CountdownLabels addClock(Object& parent, const Placement& where);

}  // namespace snooker
