// All that the game tells the leaderboard. The caller starts the routines through `startUpload`,
// whose uploads outlive every scene, as in
// `leaderboard::startUpload(leaderboard::uploadMatchScore())`. Points count as sent once the
// service has taken them. What fails stays in the store as unsent points, a clear flag, an
// unregistered profile or a pending deletion, for the main menu or the leaderboard screen to send
// again when it next opens; nothing is sent again at once.
#pragma once

#include "engine/platform/web.hpp"
#include "shared/game.hpp"

#include <string>

namespace snooker {

/// The uploads with which the leaderboard screen catches up, through `leaderboard::startUpload`.
/// The outcome of each is noted only while the entry that it named is still the active profile's.
struct LeaderboardManager {
    /// Registers the active profile under a new online id, which is stored before the request goes.
    /// `Registered` becomes 1 once the service has taken it, and `INSERT_AGAIN` notes a failure.
    static Routine PostScores(std::string name, int score, std::string country);
    /// Sends the active profile's points.
    static Routine updateScore();
    /// Sends the active profile's level; `LevelUpdated` is clear until the service has taken it.
    /// Also what a match's end sends after a level-up check.
    static Routine updateLevel();
    /// Sends the high score as the best break. Its outcome is not noted.
    static Routine updateBreak();
    /// Makes a new online id from the profile's name, and stores it as `ID` and, if a profile is
    /// active, as that profile's.
    static std::string GetUniqueID();
};

namespace leaderboard {

/// Runs an upload apart from every scene, so that its outcome is noted however soon the player
/// leaves the screen that started it.
void startUpload(Routine upload);
/// Whether a registration of the present online id still awaits its reply. Another one meanwhile
/// could put the player on the board twice, under two ids.
[[nodiscard]] bool isRegistering();

/// At a match's end: sends the points. After a failure the profile counts as not registered.
Routine uploadMatchScore();
/// At the table: stores a new best break as the high score, and sends it. `BreakUpdated` is clear
/// until the service has taken it.
Routine uploadBreak(int points);
/// From the main menu: sends points that have not been sent yet, if online, to the second server.
/// It starts its own upload.
void uploadUnsentScore();
/// Whether the active profile has points that no server has taken yet.
bool hasUnsentScore();

/// For a new profile, whose results and rank would be those of the one before it until it
/// registers.
void forgetEntry();
/// Registers a profile that has just been created, if a ping shows the connection to be usable:
/// an answer within 2 s, in 10 to 400 ms. `Registered` becomes 1 once the service has taken it; a
/// refusal is logged.
Routine TestConnection();
/// Deletes the entry that ID names now, if any. It is pending until the service confirms it, and is
/// sent after those that are pending already.
Routine DeleteScore();
/// Sends the deletions that are pending, in the order in which they were made, each after the reply
/// to the one before. Each stays pending until the service takes it. It starts its own upload.
void sendPendingDeletions();

/// Sends a registration, notes its name and country, and leaves the outcome to the caller.
WebRequest sendRegistration(const std::string& name, int score, const std::string& country,
                            const std::string& id);
void logFailedRegistration(const WebRequest& request);

}  // namespace leaderboard

}  // namespace snooker
