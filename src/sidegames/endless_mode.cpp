/*
 * Runs a game that lasts until a pull meets the bullet. The start routine loads one random chamber
 * and leaves the cylinder open; the player then closes it, may spin it, and pulls. A survived pull
 * adds points and moves RoundCount on, which in turn picks the mood and the title to show.
 * IsBulletInserted is true while the cylinder is open, and it blocks spins, pulls and lucky
 * charms.
 */
#include "sidegames/endless_mode.hpp"

#include "engine/core/random.hpp"
#include "engine/platform/settings.hpp"
#include "engine/services/achievement_service.hpp"

namespace snooker {
namespace {

constexpr float kHelpSeconds = 5;
constexpr float kStatusSoundDelay = 0.5F;
constexpr float kRecoilDegrees = -2;
constexpr float kBackdropSeconds = 0.1F;
constexpr float kFlashSeconds = 0.5F;
constexpr float kPauseDelaySeconds = 0.3F;
constexpr int kPointsPerGunStep = 5;

struct Title {
    // The value of RoundCount at which the title is given.
    int pulls;
    std::string_view text;
};

/// Achievement 1 is for starting a game; these are achievements 2 to 15.
constexpr Title kTitles[] = {
    {2, " Living Dangerously! "},
    {4, " Dancing With death! "},
    {6, " it's time to give up!"},
    {8, " No Pain No gain!"},
    {10, " Suicidal!"},
    {16, " Nutter!"},
    {20, " Dial 9-1-1 now!"},
    {24, " Clinically Insane!"},
    {28, " Demi-God"},
    {32, "Invincible!"},
    {36, "Mythical!"},
    {40, "Legendary!"},
    {44, "Wow!"},
    {48, "God!"},
};

struct Mood {
    int pulls;
    // An index into BgSprite.
    int background;
};

/// The moods after the first, calm one.
constexpr Mood kMoods[] = {{8, 1}, {12, 1}, {16, 2}};

void achieve(long number) {
    reportAchievement(settings().text(fmt::format("revolverAchievements.{}", number)), 100);
}

}  // namespace

void ArcadeManager::onStart() {
    // Read before the flag is set below, so the help appears on the first visit only.
    const bool showsHelp = !isOn(keys::IsArcadeFirst);
    if (showsHelp) GamePlayMessage->setActive(true);
    startRoutine(WaitForGameStart(showsHelp));
    store().set(keys::IsArcadeFirst, 1);
}

Routine ArcadeManager::WaitForGameStart(bool showsHelp) {
    co_await seconds(showsHelp ? kHelpSeconds : 0);
    GamePlayMessage->setActive(false);
    gameHud->setActive(true);
    achieve(1);

    bullTrue.at(rng().integer(0, revolver::kChambers - 1)) = true;
    BulletCountText->text = "X: 1";
    BestScoreCount = store().get(keys::BestScore);
    BestScore->text = fmt::format(" {}", BestScoreCount);
    Score->text = "0";
    RoundText->text = " 1";

    takeGun();
    IsBulletInserted = true;
    announceStatus();
    showLuckyCharms();
}

void ArcadeManager::onFrame() {
    showChambers();
    if (RoundRooller()) issound = false;
}

void ArcadeManager::BulletInsert(int chamber) {
    // Clearing the array first keeps to one bullet, wherever it was before.
    bullTrue = {};
    bullTrue.at(chamber - 1) = true;
    play(BulletFill);
}

void ArcadeManager::OnclickBullet() {
    IsBulletInserted = !IsBulletInserted;
    if (IsBulletInserted) {
        openCylinder();
    } else {
        closeCylinder();
    }
    play(ChamberClose);
}

void ArcadeManager::Shuffle() {
    if (!IsBulletInserted) spin();
}

void ArcadeManager::OnTriggerGun() {
    if (IsBulletInserted || shuffle || hasFired) return;
    recoil(kRecoilDegrees);
    // The cylinder advances even under a charm. The charm only makes a loaded chamber count as
    // survived, and the bullet stays in it.
    if (const int chamber = advanceCylinder(); bullTrue.at(chamber) && !IsLuckyCharm) {
        fire(chamber);
        showFlash(kBackdropSeconds, kFlashSeconds, [this] { Gameoverbject->setActive(true); });
    } else {
        survive();
    }
}

void ArcadeManager::survive() {
    play(rng().pick(MisSound));
    // GunNumber 0 earns 5 points a pull, and GunNumber 2 earns 15.
    ScoreCount += kPointsPerGunStep * (GunNumber + 1);
    Score->text = std::to_string(ScoreCount);
    // The text changes on even pulls: the second shows round 2, the fourth round 3.
    if (++RoundCount % 2 == 0) RoundText->text = std::to_string(RoundCount / 2 + 1);
    // BestScoreCount stays at the record read at the start, so once the score reaches it, each
    // further survived pull stores the new score.
    if (ScoreCount >= BestScoreCount) {
        BestScore->text = fmt::format(" {}", ScoreCount);
        store().set(keys::BestScore, ScoreCount);
    }
    // A charm lasts for one pull, even if the chamber was empty anyway.
    IsLuckyCharm = false;
    BGandEmotion();
    playerStatus();
}

void ArcadeManager::BGandEmotion() {
    // RoundCount rises by one a pull, so an exact match brings each mood once. Pull 12 finds index
    // 1: background 1, emotion sprite 2 and sound 1.
    const Mood* mood = std::ranges::find(kMoods, RoundCount, &Mood::pulls);
    if (mood == std::end(kMoods)) return;
    const auto index = mood - kMoods;
    BackGroundbg->texture = BgSprite.at(mood->background);
    EmotionImage1->texture = EmotionImage2->texture = EmotionSprite.at(index + 1);
    play(EmoSound.at(index));
}

void ArcadeManager::playerStatus() {
    const Title* title = std::ranges::find(kTitles, RoundCount, &Title::pulls);
    if (title == std::end(kTitles)) return;
    Status->text = title->text;
    animate(Status->object(), "StatusAnim");
    announceStatus();
    // Pull 10 finds index 4, which is achievement 6. The order of kTitles therefore fixes the
    // achievement numbers.
    achieve(title - kTitles + 2);
}

void ArcadeManager::announceStatus() {
    after(kStatusSoundDelay, [this] { play(statusUP); });
}

void ArcadeManager::OnLuckyCharmClick() {
    // The open cylinder is tested first, so that a click at the wrong time spends no charm.
    if (!IsBulletInserted && spendLuckyCharm()) IsLuckyCharm = true;
}

void ArcadeManager::OnPauseClick() {
    after(kPauseDelaySeconds, [this] { GamePause->setActive(true); });
}

}  // namespace snooker
