// The values that the store starts from: once, at every launch, and for a deleted profile.
#pragma once

namespace snooker {

/// Does nothing after the first launch.
void writeFirstRunDefaults();
void clearLaunchFlags();
/// Takes a profile back to a beginner's coins and items, and ends its match and tournaments.
void resetProfile(int profile);

}  // namespace snooker
