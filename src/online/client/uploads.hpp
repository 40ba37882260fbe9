// All that the game tells the leaderboard. The caller starts the routines, as in
// `leaderboard::startUpload(leaderboard::uploadMatchScore())`. Points count as sent once the
// service has taken them; a failure is noted in the store, for the main menu and the leaderboard
// screen to make good; nothing is sent again at once.
#pragma once

#include "engine/platform/web.hpp"
#include "shared/game.hpp"

#include <string>

namespace snooker {

/// The uploads with which the leaderboard screen catches up.
struct LeaderboardManager {
    /// Registers the active profile under a new online id.
    static Routine PostScores(std::string name, int score, std::string country);
    static Routine updateScore();
    /// Also what a match's end sends after a level-up check.
    static Routine updateLevel();
    static Routine updateBreak();
    static std::string GetUniqueID();
};

namespace leaderboard {

/// Runs an upload apart from every scene, so that its outcome is noted however soon the player
/// leaves the screen that started it.
void startUpload(Routine upload);

/// At a match's end: sends the points. After a failure the profile counts as not registered.
Routine uploadMatchScore();
/// At the table: stores a new best break as the high score, and sends it.
Routine uploadBreak(int points);
/// From the main menu: sends points that have not been sent yet, if online, to the second server.
/// It starts its own upload.
void uploadUnsentScore();
bool hasUnsentScore();

/// For a new profile, whose results and rank would be those of the one before it until it
/// registers.
void forgetEntry();
/// Registers a profile that has just been created, if a ping shows the connection to be usable.
Routine TestConnection();
/// Deletes the entry that ID names now, if any. It is pending until the service confirms it.
Routine DeleteScore();
/// Sends a pending deletion again.
void repeatPendingDelete();

/// Sends a registration, notes its name and country, and leaves the outcome to the caller.
WebRequest sendRegistration(const std::string& name, int score, const std::string& country,
                            const std::string& id);
void logFailedRegistration(const WebRequest& request);

}  // namespace leaderboard

}  // namespace snooker
