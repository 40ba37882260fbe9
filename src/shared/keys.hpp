// Every key of the store, with its kind and shape. Scenes hand state to each other through these.
#pragma once

#include "engine/platform/store.hpp"

#include <string>

namespace snooker::keys {

using Int = engine::IntKey;
using Flag = engine::IntKey;  ///< Tested with isOn().
using Float = engine::FloatKey;
using Text = engine::TextKey;
using PerProfile = engine::KeyList<int>;  ///< [profile 1..3]
using PerSlot = engine::KeyList<int>;     ///< [profile - 1]
using PerItem = engine::KeyTable<int>;    ///< [profile][item from 1]
template <class T>
using Numbered = engine::KeyList<T>;

// Profiles and identity.
inline constexpr Int CurrentProfile{"CurrentProfile"};  ///< 1 to 3; 0 when none is active.
inline constexpr Flag IsFirstProfile{"IsFirstProfile"};
inline constexpr engine::KeyAndList<std::string> ProfileName{
    "ProfileName"};                           ///< The active profile's; [slot] is that slot's.
inline constexpr PerSlot Country{"Country"};  ///< 1-based; 0 is none.
inline constexpr Int CurrentCountry{"CurrentCountry"};
inline constexpr PerProfile IsNextClicked{"IsNextClicked"};
/// A new profile is being made, and until it is done the profile before it (0 for none) is the one
/// that a later run of the game goes back to.
inline constexpr Flag IsMakingProfile{"IsMakingProfile"};
inline constexpr Int FormerProfile{"FormerProfile"};
/// The active profile's, where the table counts; [profile] keeps another one's meanwhile.
inline constexpr engine::KeyAndList<int> MatchesWon{"MatchesWon"};
inline constexpr engine::KeyAndList<int> MatchesLost{"MatchesLost"};
inline constexpr Int MyRank{"MyRank"};
inline constexpr engine::KeyAndList<std::string> ID{
    "ID"};  ///< The online id; [profile] is that profile's.

// A profile's coins and progress.
inline constexpr PerProfile TotalCoins{"TotalCoins"};  ///< Spent through Wallet only.
inline constexpr PerProfile TotalPoints{"TotalPoints"};
inline constexpr PerProfile CurrentLevel{"CurrentLevel"};
inline constexpr PerProfile AimAssistValue{"AimAssistValue"};  ///< Uses left.
inline constexpr PerItem Ach{"Ach"};
inline constexpr PerProfile isAchShown{"isAchShown"};  ///< One first-colour achievement a frame.

// Cosmetics, boosters, rooms and tables.
inline constexpr PerItem CueUnlockTex{"CueUnlockTex"};
inline constexpr PerItem CueBallUnlockTex{"CueBallUnlockTex"};
inline constexpr PerItem FunCueUnlockTex{"FunCueUnlockTex"};
inline constexpr PerProfile CueTextures{"CueTextures"};  ///< The chosen item; 0 is none.
inline constexpr PerProfile CueBallTextures{"CueBallTextures"};
inline constexpr PerProfile FunCueTextures{"FunCueTextures"};
inline constexpr Int CueTexSelection{"CueTexSelection"};  ///< 1 flag cues, 2 fun cues.
inline constexpr PerItem IsCueUnlocked{"IsCueUnlocked"};
inline constexpr Numbered<int> RoomUnlockTex{"RoomUnlockTex"};
inline constexpr Int CurrentRoom{"CurrentRoom"};    ///< 1 to 3.
inline constexpr Int CurrentTable{"CurrentTable"};  ///< 1 to 9.
inline constexpr Numbered<int> BonusCollected{
    "BonusCollected"};  ///< [d]: table d + 1 is open, day d collected.
inline constexpr Numbered<int> BonusMissed{"BonusMissed"};
inline constexpr Flag IsMPUnlocked{"IsMPUnlocked"};
inline constexpr Float MPTimer{"MPTimer"};

// The mode of the next match.
inline constexpr Flag MPGAMEPLAY{"MPGAMEPLAY"};  ///< The challenge variant of the table.
inline constexpr Flag Practice{"Practice"};
inline constexpr Flag IsTournament{"IsTournament"};
inline constexpr Flag ProTournament{"ProTournament"};
inline constexpr Flag IsLegend{"IsLegend"};
inline constexpr Flag Hotseat{"Hotseat"};
inline constexpr Flag OnlineMP{"OnlineMP"};  ///< The challenge menu's quick game.
inline constexpr Flag ShowLeaveBtn{"ShowLeaveBtn"};
inline constexpr Flag IsTrialMatch{"IsTrialMatch"};
inline constexpr Int AUTOBREAK{
    "AUTOBREAK"};  ///< 0 the player; in turn with 1 the computer, 2 player 2.
inline constexpr Int GameMode{"GameMode"};
inline constexpr Int Challenge{"Challenge"};  ///< 1 challenge, 2 quick game.

// The settings of the next match.
inline constexpr Int CURRENT_FRAME{"CURRENT_FRAME"};            ///< Frames in the match.
inline constexpr Int REDCOUNT{"REDCOUNT"};                      ///< 6, 10 or 15.
inline constexpr Int CURRENT_DIFFICULTY{"CURRENT_DIFFICULTY"};  ///< 0 to 2.
inline constexpr Int CURRENT_CLOTH_TYPE{"CURRENT_CLOTH_TYPE"};  ///< 0 smooth, 1 rough.
inline constexpr Flag CURRENT_AIM_ASSIST_TYPE{"CURRENT_AIM_ASSIST_TYPE"};
inline constexpr Int CuePowerUp{"CuePowerUp"};  ///< 0 to 3.
inline constexpr Text AIName{"AIName"};
inline constexpr Text CurrentAI{"CurrentAI"};                 ///< Name, "|", level 0 to 2.
inline constexpr Int CurrentMatchLevel{"CurrentMatchLevel"};  ///< Legend scenario 1 to 3.
inline constexpr Int CURRENT_BALLTYPE{"CURRENT_BALLTYPE"};
inline constexpr Int CURRENT_AUTO_CHALK_TYPE{"CURRENT_AUTO_CHALK_TYPE"};
inline constexpr Int MYSCORE{"MYSCORE"};
inline constexpr Int AISCORE{"AISCORE"};

// The running match.
inline constexpr Int PLAYER_FRAME{"PLAYER_FRAME"};
inline constexpr Int AI_FRAME{"AI_FRAME"};
inline constexpr Int PLAYED_FRAME{"PLAYED_FRAME"};
inline constexpr Int PotCount{"PotCount"};        ///< In this visit.
inline constexpr Int RedPotCount{"RedPotCount"};  ///< In this shot.
inline constexpr Int turn{"turn"};                ///< 0 player 1, 1 the other side.
inline constexpr Int CamView{"CamView"};          ///< 0 the top view, 1 a 3D camera.
inline constexpr Flag IsTimeOut{"IsTimeOut"};
inline constexpr Flag OnTopStart{"OnTopStart"};
inline constexpr Flag isGameOver{"isGameOver"};
inline constexpr Flag PlayerWon{"PlayerWon"};
inline constexpr Flag FromPause{"FromPause"};
inline constexpr Int LASTBREAK{"LASTBREAK"};
inline constexpr Int BreakScore{"BreakScore"};
inline constexpr Int AIBreakScore{"AIBreakScore"};
inline constexpr Int HIGHSCORE{"HIGHSCORE"};
inline constexpr Int AIHIGHSCORE{"AIHIGHSCORE"};
inline constexpr Int P1HIGHSCORE{"P1HIGHSCORE"};
inline constexpr Int RANDOM_TARGET{"RANDOM_TARGET"};
inline constexpr Float strength{"strength"};
inline constexpr Numbered<std::string> LegendPlayer{"LegendPlayer"};
inline constexpr Flag isCueTutFirst{"isCueTutFirst"};
inline constexpr Flag IsPlaceTutFirst{"IsPlaceTutFirst"};
inline constexpr Flag isPowerTutFirst{"isPowerTutFirst"};
inline constexpr Flag isAimTutFirst{"isAimTutFirst"};
inline constexpr Flag isGhostTutFirst{"isGhostTutFirst"};

// Start-up, options, and the way back through the menus.
inline constexpr Flag IsFirstTime{"IsFirstTime"};
inline constexpr Flag IsStart{"IsStart"};
inline constexpr Flag FromTournament{"FromTournament"};
inline constexpr Flag FromChallenge{"FromChallenge"};
inline constexpr Flag FromIngame{"FromIngame"};
inline constexpr Flag FromQuickPlay{"FromQuickPlay"};
inline constexpr Flag isFromPause{"isFromPause"};  ///< The next menu shows an interstitial.
inline constexpr Flag isFromProfile{"isFromProfile"};
inline constexpr Flag IsStarShown{"IsStarShown"};
inline constexpr Flag IsFirstSharePopup{"IsFirstSharePopup"};
inline constexpr Flag mySound{"mySound"};
inline constexpr Flag myMusic{"myMusic"};
inline constexpr Flag NOADS{"NOADS"};  ///< Only an installation presets it.
inline constexpr Int Popularity{"Popularity"};
inline constexpr Int TotalFriends{"TotalFriends"};
inline constexpr Int Share{"Share"};

// The daily bonus. Each countdown is the seconds left and the time at which they were saved.
inline constexpr Int time{"time"};
inline constexpr Text sysString{"sysString"};
inline constexpr Flag BonusReceived{"BonusReceived"};
inline constexpr Flag IsFirstBonus{"IsFirstBonus"};
inline constexpr Flag IsFirstReceived{"IsFirstReceived"};
inline constexpr Int CurrentDay{"CurrentDay"};
inline constexpr Int LastCollected{"LastCollected"};

// The rate-us reminder.
inline constexpr Int Ratetime{"Ratetime"};
inline constexpr Text RatesysString{"RatesysString"};
inline constexpr Flag RateBonusReceived{"RateBonusReceived"};
inline constexpr Int IsPratcicePopup{"IsPratcicePopup"};
inline constexpr Int daysss{"daysss"};
inline constexpr Int click{"click"};
inline constexpr Int NumberOfTimesGO{"NumberOfTimesGO"};

// The legends.
inline constexpr Int Legtime{"Legtime"};
inline constexpr Text LegsysString{"LegsysString"};
inline constexpr Int LegendBonus{"LegendBonus"};
inline constexpr Int LegendDay{"LegendDay"};
inline constexpr Flag isFirstLegend{"isFirstLegend"};
inline constexpr Flag IsLegendUnlocked{"IsLegendUnlocked"};
inline constexpr Flag IsLegendUnlocked2{"IsLegendUnlocked2"};
inline constexpr Flag isLegend1{"isLegend1"};
inline constexpr Flag isLegend2{"isLegend2"};
inline constexpr Flag RestartLegend{"RestartLegend"};  ///< A restart waits for a video.

// The mailbox.
inline constexpr Int InBoxtime{"InBoxtime"};
inline constexpr Text InBoxsysString{"InBoxsysString"};
inline constexpr Flag InBoxBonusReceived{"InBoxBonusReceived"};

// The tournament.
inline constexpr Int CurrentRound{"CurrentRound"};    ///< Rounds won, 0 to 4.
inline constexpr Int PCurrentRound{"PCurrentRound"};  ///< The same, in the pro tournament.
inline constexpr Flag NEWTOURNAMENT{"NEWTOURNAMENT"};
inline constexpr Numbered<std::string> SlotPlayer{"p", "n"};  ///< [0..31]: name, "|", level.
inline constexpr Numbered<int> SlotScore{"p"};
inline constexpr Numbered<std::string> ProSlotPlayer{"pp", "n"};  ///< The pro tournament's own.
inline constexpr Numbered<int> ProSlotScore{"pp"};
inline constexpr Int DrawnRound{"DrawnRound"};  ///< The round for which the field was last drawn.
inline constexpr Int PDrawnRound{"PDrawnRound"};

// The leaderboard.
/// Whether the active profile has a leaderboard entry; [profile] keeps another one's meanwhile.
inline constexpr engine::KeyAndList<int> Registered{"Registered"};
inline constexpr Flag INSERT_AGAIN{"INSERT_AGAIN"};
inline constexpr Flag LevelUpdated{"LevelUpdated"};
inline constexpr Flag BreakUpdated{"BreakUpdated"};
inline constexpr engine::KeyAndList<int> SCORE{"SCORE"};  ///< [profile]: the points last sent.
inline constexpr Text NAME{"NAME"};
inline constexpr Text COUNTRY{"COUNTRY"};
inline constexpr Flag IsDeleted{"IsDeleted"};  ///< The deletions of PD_NotInConection are pending.
/// While IsDeleted is on: the online ids whose deletion the service has not taken, oldest first,
/// one a line.
inline constexpr Text PD_NotInConection{"PD_NotInConection"};
inline constexpr Int RANK{"RANK"};
inline constexpr Text RankText{"RANK"};  ///< The one key that is written as both kinds.
inline constexpr Int SELECTEDCOUNTRY{"SELECTEDCOUNTRY"};
inline constexpr Int TotalPages{"TotalPages"};

// The local network.
inline constexpr Text MatchName{"MatchName"};
inline constexpr Flag HostCheck{"HostCheck"};

// The revolver game.
inline constexpr Int DWL_LevelNo{"DWL_LevelNo"};
inline constexpr Int BestScore{"BestScore"};
inline constexpr Int CoinsCollection{"CoinsCollection"};
inline constexpr Int Freespin{"Freespin"};
inline constexpr Int LuckyCharmFreeSkip{"LuckyCharmFreeSkip"};
inline constexpr Int GunSelect{"GunSelect"};
inline constexpr Flag BadgeAlloted{"BadgeAlloted"};
inline constexpr Flag IsArcadeFirst{"IsArcadeFirst"};
inline constexpr Flag IsplayerFirst{"IsplayerFirst"};
inline constexpr Int FlashLight{"FlashLight"};  ///< 0 is on.
inline constexpr Int Vibration{"Vibration"};    ///< 0 is on.
inline constexpr Int TwoRandomAds{"TwoRandomAds"};
inline constexpr Int ThreeRandomAds{"ThreeRandomAds"};
inline constexpr Int ChallengeToMenu{"ChallengeToMenu"};
inline constexpr Int MenuMode{"MenuMode"};
inline constexpr Int TotalHands{"TotalHands"};
inline constexpr Int PlayerCoins{"PlayerCoins"};
inline constexpr Int PlayerBoosters{"PlayerBoosters"};

// Development scenes.
inline constexpr Flag Swerve{"Swerve"};
inline constexpr Numbered<int> P{"P"};

// Written at start-up and read by nothing.
inline constexpr Int DailyBounusDay{"DailyBounusDay"};
inline constexpr Flag IsTableUnlocked1{"IsTableUnlocked1"};
inline constexpr Flag IsAdShown{"IsAdShown"};
inline constexpr Flag ShowPopup{"ShowPopup"};
inline constexpr Text MPsysString{"MPsysString"};
inline constexpr Text FbsysString{"FbsysString"};

}  // namespace snooker::keys
