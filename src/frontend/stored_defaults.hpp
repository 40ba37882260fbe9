// The values that the store starts from: once, at every launch, and for a deleted profile.
#pragma once

namespace snooker {

/// Does nothing after the first launch.
void writeFirstRunDefaults();
void clearLaunchFlags();
/// Takes a profile back to a beginner's coins and items, and ends its match and tournaments.
void resetProfile(int profile);
/// Puts the match counts of the profile `from` (if any) under its number, and those of `to` where
/// the table counts.
void switchMatchCounts(int from, int to);

}  // namespace snooker
