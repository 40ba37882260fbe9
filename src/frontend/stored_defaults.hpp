// The values that the store starts from: once, at every launch, and for a deleted profile.
#pragma once

namespace snooker {

/// Does nothing after the first launch.
void writeFirstRunDefaults();
void clearLaunchFlags();
/// After a run that ended while a new profile was being made, the one before it plays again.
void endUnfinishedProfile();
/// Takes a profile back to a beginner's coins and items, and ends its match and tournaments.
void resetProfile(int profile);
/// Puts the match counts and the registration of the profile `from` (if any) under its number, and
/// those of `to` where the table and the leaderboard find them.
void switchProfileRecords(int from, int to);

}  // namespace snooker
