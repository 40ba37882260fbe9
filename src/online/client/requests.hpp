// The addresses of the leaderboard's requests. The servers and the secret are settings.
#pragma once

#include <string>
#include <string_view>

namespace snooker::leaderboard::url {

std::string addScore(std::string_view name, int score, std::string_view country,
                     std::string_view id);
std::string scoreUpdate(std::string_view id, int score);
/// To the second server; without one, the leaderboard's own takes it.
std::string secondaryScoreUpdate(std::string_view id, int score);
std::string levelUpdate(std::string_view id, int level);
std::string breakUpdate(std::string_view id, int points);
std::string deletePlayer(std::string_view id);

std::string myRank(std::string_view id);
std::string rankText(std::string_view id);
std::string firstPage();
std::string firstPage(std::string_view id);
/// The page that follows the first `places` players.
std::string pageAfter(int places);
std::string national(int country);
std::string international();
std::string bestBreaks();

}  // namespace snooker::leaderboard::url
