// The names of the scenes, and the places in the build list by which some are loaded.
#pragma once

#include <string_view>

namespace snooker::scenes {

namespace index {
inline constexpr int Startup = 0;
inline constexpr int MenuLoading = 1;
inline constexpr int MenuRoom = 2;
inline constexpr int MatchLoading = 5;
inline constexpr int GamePlay = 7;
inline constexpr int ChallengeTable = 20;
}  // namespace index

// The way from the start to a match.
inline constexpr std::string_view Startup = "Startup";
inline constexpr std::string_view MenuLoading = "MenuLoading";
inline constexpr std::string_view MenuRoom = "3DScene";
inline constexpr std::string_view MatchLoading = "MatchLoading";

// The tables.
inline constexpr std::string_view GamePlay = "GamePlay";
inline constexpr std::string_view PracticeMode = "PracticeMode";
inline constexpr std::string_view ChallengeTable = "ChallengeTable";
inline constexpr std::string_view WifiMP = "WifiMP";
inline constexpr std::string_view WifiTable = "WifiTable";  ///< One frame of WifiMP's match.

// Overlays, loaded into the menu room one at a time.
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view ProfileMenu = "ProfileMenu";
inline constexpr std::string_view QuickPlayMenu = "QuickPlayMenu";
inline constexpr std::string_view SinglePlayerMenu = "SinglePlayerMenu";
inline constexpr std::string_view TournamentOptionsMenu = "TournamentOptionsMenu";
inline constexpr std::string_view PracticeOptionsMenu = "PracticeOptionsMenu";
inline constexpr std::string_view SelectionMenu = "SelectionMenu";
inline constexpr std::string_view TournamentMenu = "TournamentMenu";
inline constexpr std::string_view LegendMenu = "LegendMenu";
inline constexpr std::string_view ChallengeMenu = "ChallengeMenu";
inline constexpr std::string_view MissionsMenu = "MissionsMenu";
inline constexpr std::string_view LeaderBoard = "LeaderBoard";
inline constexpr std::string_view OptionsMenu = "OptionsMenu";
inline constexpr std::string_view TutorialMenu = "TutorialMenu";
inline constexpr std::string_view ShopMenu = "ShopMenu";
inline constexpr std::string_view CustomObjectMenu = "CustomObjectMenu";
inline constexpr std::string_view FlagCuesMenu = "FlagCuesMenu";
inline constexpr std::string_view CueBallsMenu = "CueBallsMenu";
inline constexpr std::string_view FunCuesMenu = "FunCuesMenu";
inline constexpr std::string_view RoomSelectMenu = "RoomSelectMenu";
inline constexpr std::string_view BoosterMenu = "BoosterMenu";
inline constexpr std::string_view MPWifiMenu = "MPWifiMenu";
/// Loaded over the paused table.
inline constexpr std::string_view BoosterMenuIngame = "BoosterMenuIngame";

// The revolver game, whose list has a MainMenu of its own.
inline constexpr std::string_view RevolverSplash = "Splash";
inline constexpr std::string_view RevolverRelay = "Loading";
inline constexpr std::string_view Dustwheel = "Dustwheel";
inline constexpr std::string_view RiriviVizeZor = "Ririvi Vize-Zor";
inline constexpr std::string_view Multiplayer = "Multiplayer";
inline constexpr std::string_view MultiplayerWiFiMode = "MultiplayerWiFiMode";

}  // namespace snooker::scenes
