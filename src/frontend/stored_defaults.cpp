/*
 * Fills groups of store keys with starting values, or moves a profile's values between its own
 * slots and the keys in force. A key indexed by a profile holds that profile's copy; the same key
 * without an index holds what the running game reads. writeFirstRunDefaults() and
 * endUnfinishedProfile() each test a flag in the store and return early; the rest act on every
 * call. A first run and a reset share writeBeginner(), so both give the same coins and level.
 */
#include "frontend/stored_defaults.hpp"

#include "engine/platform/calendar.hpp"
#include "frontend/countdown.hpp"
#include "frontend/shop/shelf.hpp"
#include "shared/achievements.hpp"
#include "shared/game.hpp"

namespace snooker {
namespace {

using namespace keys;

constexpr int kFirstCoins = 200;
constexpr float kChallengeSeconds = 60;
constexpr int kPaidCueLevels = 3;

void writeBeginner(int profile) {
    store().set(TotalCoins[profile], kFirstCoins);
    store().set(CurrentLevel[profile], 1);
    store().zero(AimAssistValue[profile], TotalPoints[profile]);
}

void clearItems(const PerItem& owned, int profile, int count) {
    // Items count from 1 to `count` inclusive; slot 0 is not touched.
    for (int item = 1; item <= count; ++item) store().zero(owned[profile][item]);
}

}  // namespace

void writeFirstRunDefaults() {
    // The key is on once the first run is over: the loop below sets it together with the others,
    // so a second call ends here.
    if (isOn(IsFirstTime)) return;
    for (const Int& key : {DailyBounusDay, CurrentRoom, mySound, myMusic, IsFirstTime, CurrentTable,
                           IsTableUnlocked1}) {
        store().set(key, 1);
    }
    for (int profile = 1; profile <= kProfileCount; ++profile) writeBeginner(profile);
    store().set(Legtime, kDaySeconds);
    store().set(keys::time, kDaySeconds);
    for (const keys::Text& key :
         {sysString, LegsysString, MPsysString, RatesysString, FbsysString, InBoxsysString}) {
        store().set(key, calendar().nowText());
    }
    store().set(MPTimer, kChallengeSeconds);
    store().zero(CurrentRound, PCurrentRound, NEWTOURNAMENT, LegendBonus, IsStarShown);
}

void clearLaunchFlags() {
    store().zero(IsAdShown, IsStart, FromIngame, isLegend1, isLegend2, FromChallenge, ShowPopup,
                 FromTournament, IsTournament, FromQuickPlay);
}

void endUnfinishedProfile() {
    if (!isOn(IsMakingProfile)) return;
    store().zero(IsMakingProfile);
    const int former = store().get(FormerProfile);
    // A former number outside 1 to kProfileCount names no profile, so none is current and the name
    // and country stay as they are.
    if (former < 1 || former > kProfileCount) return store().zero(CurrentProfile);
    store().set(CurrentProfile, former);
    // Names and countries are indexed from 0 but registrations from 1: for former profile 2 these
    // lines read ProfileName[1], Country[1] and Registered[2].
    store().set(ProfileName, store().get(ProfileName[former - 1]));
    store().set(CurrentCountry, store().get(Country[former - 1]));
    store().set(Registered, store().get(Registered[former]));
}

void resetProfile(int profile) {
    writeBeginner(profile);
    // These keys have no profile index, so resetting one profile clears them whichever profile is
    // current.
    store().zero(PLAYER_FRAME, AI_FRAME, PLAYED_FRAME, HIGHSCORE, AIHIGHSCORE, BreakScore,
                 AIBreakScore, CurrentRound, PCurrentRound, NEWTOURNAMENT);
    store().zero(FunCueTextures[profile], CueTextures[profile], CueBallTextures[profile],
                 isAchShown[profile], MatchesWon[profile], MatchesLost[profile],
                 Registered[profile]);
    clearItems(IsCueUnlocked, profile, kPaidCueLevels);
    clearItems(FunCueUnlockTex, profile, kFunCueCount);
    clearItems(CueUnlockTex, profile, kFlagCueCount);
    // The cue-ball looks share the flags' tile names, and a reset clears as many of their keys,
    // past the kBallSkinCount that the shop sells.
    clearItems(CueBallUnlockTex, profile, kFlagCueCount);
    clearItems(Ach, profile, kAchievementCount);
}

void switchProfileRecords(int from, int to) {
    // A profile made before its registration was kept apart has a leaderboard entry if it has an
    // id.
    if (!store().has(Registered[to])) store().set(Registered[to], !store().get(ID[to]).empty());
    // Saving must come before loading. From 1 to 2, MatchesWon is first copied to MatchesWon[1],
    // then overwritten from MatchesWon[2]; the other order would lose profile 1's count.
    for (const engine::KeyAndList<int>& record : {MatchesWon, MatchesLost, Registered}) {
        if (from > 0) store().set(record[from], store().get(record));
        store().set(record, store().get(record[to]));
    }
}

}  // namespace snooker
