/*
 * Plays one level as a cycle of spin and pull. The player loads as many bullets as the level's
 * number and closes the cylinder; a spin then arms the trigger through NowShoot, and an empty pull
 * disarms it again. fireCount falls with each pull, and onFrame declares the win once it is 0 with
 * the trigger disarmed. A hit leaves the trigger armed, which keeps the win away. While the
 * tutorial runs, the same buttons are passed to its own steps or ignored.
 */
#include "sidegames/level_mode.hpp"

namespace snooker {
namespace {

constexpr float kBadgeDelaySeconds = 1.5F;
constexpr float kBadgeLandingSeconds = 0.32F;
constexpr float kHostLeavingSeconds = 0.5F;
constexpr float kBackdropSeconds = 0.05F;
constexpr float kFlashSeconds = 0.15F;
constexpr float kCelebrationSeconds = 5;
constexpr float kAlertFadeSeconds = 5;
constexpr float kPauseDelaySeconds = 0.2F;

/// What the host says after each of the first five empty pulls.
constexpr std::array<std::string_view, 5> CharacterMessage = {
    "Phew! Hope you stay Lucky!",
    "Owww! That was close! ",
    "Dang it all! I could have sworn there was a bullet in there!",
    "Gulp ! Yer ridin' yer luck hard cowboy!",
    "Oh Lawd! e'ere it comes! wuz good while it lasted! ",
};

}  // namespace

void GamaPlayManager::onStart() {
    if (!isOn(keys::IsplayerFirst)) {
        OnTutorialStart();
        return;
    }
    OnGamePlayStart();
    // Level 1 has no earlier badge to show. Level 2 shows sprite 0, the one that win() gives for
    // level 1.
    if (revolver::level() < 2) return;
    if (isOn(keys::BadgeAlloted)) {
        BadgeStar->object().setActive(true);
        BadgeStar->texture = BadgeStarSprite.at(revolver::level() - 2);
    } else {
        startRoutine(presentBadge());
    }
}

void GamaPlayManager::OnGamePlayStart() {
    const int number = revolver::level();
    BgImage->texture = BgSprite.at(number - 1);
    for (const Ref<Object>& shown : {PlayerGameInfo, PasueButton, LuckyCharm, freespin}) {
        shown->setActive(true);
    }
    takeGun();
    IsBulletInserted = true;
    level->text = fmt::format(" {}", number);

    hostSays();
    BulletInsertInfoMsg->text = fmt::format("Please load <color=red>{}</color> {}.", number,
                                            number < 2 ? "bullet" : "bullets");

    FreeSpinCountText->text = std::to_string(store().get(keys::Freespin));
    greyIfSpent(*freespin, keys::Freespin);
    showLuckyCharms();
}

Routine GamaPlayManager::presentBadge() {
    co_await seconds(kBadgeDelaySeconds);
    BadgeStar->object().setActive(true);
    animate(BadgeStar->object(), "BadgeAnimInGame");
    co_await seconds(kBadgeLandingSeconds);
    play(BadgeAllot);
    BadgeStar->texture = BadgeStarSprite.at(revolver::level() - 2);
    // Stored last, so a player who leaves during the animation sees it again next time.
    store().set(keys::BadgeAlloted, 1);
}

void GamaPlayManager::onFrame() {
    showChambers();
    if (RoundRooller()) NowShoot = true;
    // After a sixth empty pull, miss() has disarmed the trigger and fireCount is 0. A hit on that
    // pull also gives 0, but NowShoot is still true.
    if (fireCount == 0 && !NowShoot) win();
}

void GamaPlayManager::BulletInsert(int chamber) {
    // On level 3 a fourth bullet is ignored.
    if (BelletInsertCount >= revolver::level()) return;
    if (IsTutorial) {
        tutorialLoad(chamber);
        return;
    }
    bullTrue.at(chamber - 1) = true;
    play(BulletFill);
    countBullets(1);
}

void GamaPlayManager::BulletRemove(int chamber) {
    if (IsTutorial) return;
    bullTrue.at(chamber - 1) = false;
    countBullets(-1);
}

void GamaPlayManager::countBullets(int change) {
    // The tutorial counts no bullet in, but can fire one.
    BelletInsertCount = std::max(BelletInsertCount + change, 0);
    BulletCountText->text = fmt::format("X :{}", BelletInsertCount);
}

void GamaPlayManager::OnclickBullet() {
    if (IsRunTutorial[Closing]) {
        tutorialClose();
        return;
    }
    // Once closed, the cylinder stays closed: further clicks end here.
    if (!IsBulletInserted) return;
    if (const int least = revolver::level(); BelletInsertCount < least) {
        BulletInsertInfoMsg->text = fmt::format("Please Insert Minimum {} {} for Play The Game.",
                                                least, least < 2 ? "bullet" : "bullets");
        return;
    }
    closeCylinder();
    IsBulletInserted = false;
    play(ChamberClose);
    animate(*Character_Image, "CharacterOut");
    animate(*Character_MsgBox, "ChMsgOut");
    // hostWaits hides both objects, so it is put off while their leaving animations play.
    after(kHostLeavingSeconds, [this] { hostWaits(); });
}

void GamaPlayManager::hostSays() {
    Character_WaitImage->setActive(false);
    Character_Image->setActive(true);
    animate(*Character_Image, "CharacterIN");
    Character_MsgBox->setActive(true);
    animate(*Character_MsgBox, "ChMsgIn");
}

void GamaPlayManager::hostWaits() {
    Character_Image->setActive(false);
    Character_MsgBox->setActive(false);
    Character_WaitImage->setActive(true);
}

void GamaPlayManager::Shuffle() {
    if (IsRunTutorial[Spinning]) {
        tutorialSpin();
        return;
    }
    // The tutorial's cylinder turns only when it says so, or six empty pulls would win a level.
    if (IsTutorial) return;
    issound = false;
    // Still armed means that the last spin has not been used by a pull. Spinning again then takes
    // a free spin, and without one the click only animates the free spin object.
    if (NowShoot && FreeSpinEnbleCount < 1) {
        animate(*freespin, "FreeSpinScal");
        return;
    }
    if (IsBulletInserted) return;
    // The spin that each pull requires costs nothing. The open cylinder has been ruled out above,
    // so no free spin is lost to a click that turns nothing.
    if (NowShoot) --FreeSpinEnbleCount;
    spin();
    hostWaits();
}

void GamaPlayManager::OnTriggerGun() {
    if (IsRunTutorial[Firing]) {
        tutorialPull();
        return;
    }
    if (IsTutorial) return;
    // win() arms the trigger again, so the test of fireCount is what stops a seventh pull.
    if (IsBulletInserted || shuffle || !NowShoot || hasFired || fireCount == 0) return;

    recoil(kRecoilDegrees);
    if (const int chamber = advanceCylinder(); bullTrue.at(chamber)) {
        fire(chamber);
        showShot(true);
        countBullets(-1);
    } else {
        miss();
    }
    // Hits and misses both use up a pull.
    ShootCount->text = fmt::format(" {}", --fireCount);
    issound = false;
}

void GamaPlayManager::miss() {
    // The next pull has to wait for another spin.
    NowShoot = false;
    hostSays();
    // The first five misses take indexes 0 to 4. The sixth has index 5, so it gets neither a line
    // nor a sound, and the win follows.
    if (const auto index = static_cast<std::size_t>(buletMisCount++);
        index < CharacterMessage.size()) {
        BulletInsertInfoMsg->text = CharacterMessage[index];
        play(shootMisSound.at(index));
    }
}

void GamaPlayManager::showShot(bool endsLevel) {
    // With endsLevel false, the flash plays but no game over panel follows.
    showFlash(kBackdropSeconds, kFlashSeconds, [this, endsLevel] {
        if (endsLevel) GameOver->setActive(true);
    });
}

void GamaPlayManager::win() {
    NowShoot = true;  // So that the level is won once.
    LevelUpAnimation->setActive(true);
    const int number = revolver::level();
    LevelUpimage->texture =
        number == revolver::kLevels ? ShreiffSprite : BadgeStarSprite.at(number - 1);
    Character_MsgBox->setActive(false);
    after(kCelebrationSeconds, [this] {
        LevelUpAnimation->setActive(false);
        LevelWin->setActive(true);
    });
}

void GamaPlayManager::OnFreeSpinClick() {
    if (IsBulletInserted) return;
    // Two fades at once would both write the panel's alpha, so the earlier one is stopped first.
    stopRoutine(fadingAlert_);
    fadingAlert_ = startRoutine(fadeAlert());
    if (!isOn(keys::Freespin)) {
        showAlert("Sorry! You don't have any free Spin. Please get it from Shop");
        return;
    }
    // The stored count falls at the click, while the spin itself waits in FreeSpinEnbleCount until
    // Shuffle uses it.
    FreeSpinCountText->text = std::to_string(store().add(keys::Freespin, -1));
    greyIfSpent(*freespin, keys::Freespin);
    showAlert("Now you have one extra free spin. Good luck.");
    ++FreeSpinEnbleCount;
}

Routine GamaPlayManager::fadeAlert() {
    float elapsed = 0;
    do {
        // Alpha is 1 at the start and 0.5 after 2.5 seconds.
        FreeSpinAndChammsgBox->get<Image>().color.a = lerp(1.0F, 0.0F, elapsed / kAlertFadeSeconds);
        co_await nextFrame();
        elapsed += deltaTime();
    } while (FreeSpinAndChammsgBox->isActive());
    FreeSpinAndChammsgBox->get<Image>().color.a = 1;  // The next alert must be readable.
}

void GamaPlayManager::OnLuckyCharmClick() {
    // An open cylinder ends the call before a charm is spent.
    if (IsBulletInserted || !spendLuckyCharm()) return;
    // Takes out the bullet in the lowest loaded chamber: with 2, 4 and 5 loaded, chamber 2 is
    // emptied. Unlike the endless mode's charm, this one lasts for the rest of the level.
    if (const auto loaded = std::ranges::find(bullTrue, true); loaded != bullTrue.end()) {
        *loaded = false;
    }
    if (BelletInsertCount >= 1) {
        countBullets(-1);
        animate(*BulletButonObject, "FreeSpinScal");
    }
}

void GamaPlayManager::OnPauseClick() {
    after(kPauseDelaySeconds, [this] { GamePause->setActive(true); });
}

}  // namespace snooker
