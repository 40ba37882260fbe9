/*
 * Holds the state and the moves that both modes share. The chosen gun's number indexes the
 * pictures, and bullTrue says which chambers are loaded. A spin picks the chamber and sets
 * shuffle; RoundRooller then has to be called each frame until it reports the end of the roll. A
 * pull takes its chamber from advanceCylinder, and fire empties that chamber and sets off sound,
 * vibration and torch. Timed effects end themselves through delayed callbacks.
 */
#include "sidegames/revolver_mode.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/control.hpp"
#include "sidegames/torch.hpp"

namespace snooker {
namespace {

// A roll lasts 0.7 / 0.8 seconds.
constexpr float kRollRate = 0.8F;
constexpr float kRollLength = 0.7F;
// Index into a gun's roller sprites, so each gun needs at least two of them.
constexpr int kRollingSprite = 1;

constexpr float kCylinderHideSeconds = 0.9F;
constexpr float kRecoilSeconds = 0.15F;
constexpr float kTorchSeconds = 0.8F;
constexpr float kAlertSeconds = 3;

constexpr std::string_view kNoCharm =
    "Lucky Charm removes a random bullet from the chamber for 1 shot. It will increase your "
    "winning Chance. Currently you don't have any lucky charms, Please get it from shop";
constexpr std::string_view kCharmUsed =
    "Lucky Charm is now activated and it has already removed one bullet from the chamber. Good "
    "Luck.";

}  // namespace

void RevolverMode::play(const Clip& clip) {
    audio().play(clip);
}

void RevolverMode::animate(const Object& object, std::string_view clip) {
    object.get<Animator>().play(clip);
}

void RevolverMode::greyIfSpent(const Object& button, const IntKey& count) {
    if (!isOn(count)) button.get<Image>().color = colors::Grey;
}

void RevolverMode::takeGun() {
    // Set first, since the picture and the cylinder below are both looked up by it. Guns count
    // from 1 and the lists from 0.
    GunNumber = revolver::gun();
    gunImage.at(GunNumber - 1)->setActive(true);
    openCylinder();
    play(ChamberClose);
}

void RevolverMode::openCylinder() {
    // Opened again before it had gone, it starts its entrance afresh and stays.
    stopRoutine(hidingCylinder_);
    RollerObject->setActive(false);
    RollerObject->setActive(true);
    offerChambers(true);
    animate(cylinder().object(), "RollerDown");
}

void RevolverMode::closeCylinder() {
    offerChambers(false);
    animate(*RollerObject, "RollerBoxOutAnim");
    animate(cylinder().object(), "RollerUp");
    // The object stays active while the closing animations play. The routine's id is kept so that
    // openCylinder can cancel the hiding.
    hidingCylinder_ = after(kCylinderHideSeconds, [this] { RollerObject->setActive(false); });
}

void RevolverMode::offerChambers(bool offered) {
    for (const auto* pictures : {&InsertedActiveBullet, &InsertedInActiveBullet}) {
        for (const Ref<Object>& picture : *pictures) {
            // A picture without a button is passed over.
            if (auto* button = picture->find<Button>()) button->interactable = offered;
        }
    }
}

void RevolverMode::showChambers() {
    for (std::size_t i = 0; i < bullTrue.size(); ++i) {
        InsertedActiveBullet[i]->setActive(bullTrue[i]);
        InsertedInActiveBullet[i]->setActive(!bullTrue[i]);
    }
}

void RevolverMode::spin() {
    // The chamber is settled here, before the roll is seen; the roll itself does not change it.
    BulClickcount = rng().integer(0, revolver::kChambers - 1);
    shuffle = true;
}

bool RevolverMode::RoundRooller() {
    // No time passes for the roll while the cylinder is open for loading; a pending roll starts
    // once IsBulletInserted is cleared.
    if (!shuffle || IsBulletInserted) return false;
    timeCounter += deltaTime() * kRollRate;
    cylinder().texture = GunRollerSprite.at(GunNumber - 1).GunRollerSpriteArray.at(kRollingSprite);
    // The exchange marks the roll as heard, so the sound starts once. Nothing in this class clears
    // the mark, so the mode must do it before the next roll.
    if (!std::exchange(issound, true)) play(shuffleSound);
    if (timeCounter <= kRollLength) return false;

    // Zeroed so that the next roll runs its full length; clearing shuffle makes later calls return
    // false until a new spin.
    timeCounter = 0;
    shuffle = false;
    cylinder().texture = DefaultCylinderSprite.at(GunNumber - 1);
    return true;
}

int RevolverMode::advanceCylinder() {
    // Returns the old chamber and stores the next, wrapping round: at 5 it returns 5 and leaves 0.
    return std::exchange(BulClickcount, (BulClickcount + 1) % revolver::kChambers);
}

void RevolverMode::recoil(float degrees) {
    // The callback holds this very gun, so the one that was tilted is the one set straight.
    const Ref<Object> gun = gunImage.at(GunNumber - 1);
    gun->setLocalEuler({0, 0, degrees});
    after(kRecoilSeconds, [gun] { gun->setLocalRotation(kNoRotation); });
}

void RevolverMode::fire(int chamber) {
    hasFired = true;
    // Here the chamber counts from 0, as advanceCylinder returns it.
    bullTrue.at(chamber) = false;
    play(FireSound);
    // These two switches are stored inverted.
    if (!isOn(keys::Vibration)) device().vibrate();
    if (!isOn(keys::FlashLight)) {
        LightOnShoot->FL_Start();
        after(kTorchSeconds, [this] { LightOnShoot->FL_Stop(); });
    }
}

void RevolverMode::showFlash(float backdropSeconds, float flashSeconds,
                             std::function<void()> then) {
    FlashObject->setActive(true);
    FlashBg->setActive(true);
    after(backdropSeconds, [this] { FlashBg->setActive(false); });
    // Runs on its own timer, apart from the backdrop's, so either may be the longer. The follow-up
    // comes last, when the flash is already hidden.
    after(flashSeconds, [this, then = std::move(then)] {
        FlashObject->setActive(false);
        then();
    });
}

void RevolverMode::showAlert(std::string_view message) {
    FreeSpinAndChammsgBox->setActive(true);
    Alertmsg->text = message;
    after(kAlertSeconds, [this] { FreeSpinAndChammsgBox->setActive(false); });
}

bool RevolverMode::spendLuckyCharm() {
    if (!isOn(keys::LuckyCharmFreeSkip)) {
        showAlert(kNoCharm);
        return false;
    }
    // Adding -1 returns what is left, so the label shows the new count; the button must be greyed
    // after this, as it reads the same count.
    LuckyCharmCountText->text = std::to_string(store().add(keys::LuckyCharmFreeSkip, -1));
    greyIfSpent(*LuckyCharm, keys::LuckyCharmFreeSkip);
    showAlert(kCharmUsed);
    return true;
}

void RevolverMode::showLuckyCharms() {
    LuckyCharmCountText->text = fmt::format(" {}", store().get(keys::LuckyCharmFreeSkip));
    greyIfSpent(*LuckyCharm, keys::LuckyCharmFreeSkip);
}

}  // namespace snooker
