/*
 * Sells cue power levels and packs of aim assists to the profile that is read when the menu is
 * created. A tap stores the good in `selectedIndex` and opens either the question or the notice
 * that coins are short. `OnUnlockClick` takes the good out again, pays, and only then writes it to
 * the store, from which the buttons and marks are redrawn. Leaving goes to the shop hub or back to
 * the table.
 */
#include "frontend/shop/booster_shop.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/network.hpp"
#include "engine/ui/image.hpp"
#include "shared/ad_messages.hpp"
#include "shared/sound.hpp"
#include "shared/wallet.hpp"

#include <utility>

namespace snooker {

void BoosterMenuUIController::onCreate() {
    profile = activeProfile();
    Bg->setActive(isOn(keys::FromIngame));
    showStock();
}

void BoosterMenuUIController::showStock() {
    // Levels count from 1 and the lists from 0: level 3 reads key 3 but sets button 2 and mark 2.
    for (int level = 1; level <= std::ssize(PowerUp); ++level) {
        const bool isOwned = isOn(keys::IsCueUnlocked[profile][level]);
        PowerUp[level - 1]->interactable = !isOwned;
        ownedMarks.at(level - 1)->setActive(isOwned);
    }
    assistsLeft->text = std::to_string(store().get(keys::AimAssistValue[profile]));
}

void BoosterMenuUIController::ShowPopup(int good) {
    click();
    selectedIndex = good;
    const int price = priceOf(good);
    UnlockText->text = fmt::format("ARE YOU SURE YOU WANT TO BUY THIS ITEM FOR {} COINS ?", price);
    CoinsText->text =
        fmt::format("You need {} coins to buy this item. Earn coins by watching a video.", price);
    (Wallet(profile).canAfford(price) ? CoinsPopup : Popup)->setActive(true);
}

void BoosterMenuUIController::OnUnlockClick() {
    // Closes first, since the notice that a failed payment opens below would otherwise be hidden
    // again.
    OnCloseClick();
    // Takes the good out, so a second tap finds 0 and buys nothing.
    const int good = std::exchange(selectedIndex, 0);
    if (good == 0) return;
    if (!Wallet(profile).trySpend(priceOf(good))) return Popup->setActive(true);
    grant(good);
    showStock();
}

void BoosterMenuUIController::grant(int good) const {
    if (good == kAimAssists) {
        // A pack adds to what is left: 2 assists become 5.
        store().add(keys::AimAssistValue[profile], kAssistsInPack);
    } else {
        // A level that is bought is also put in use, whatever level was there before.
        store().set(keys::CuePowerUp, good);
        store().set(keys::IsCueUnlocked[profile][good], 1);
    }
}

void BoosterMenuUIController::OnCloseClick() {
    click();
    hidePopups();
}

void BoosterMenuUIController::hidePopups() {
    Popup->setActive(false);
    CoinsPopup->setActive(false);
}

void BoosterMenuUIController::OnEarnClick() {
    audio().play(BtnClick);  // Whatever the sound option says.
    hidePopups();
    if (isOnline()) VideoAd.send(ad_messages::ShowVideo);
    setTimeScale(1);
}

void BoosterMenuUIController::OnBackClick() {
    click();
    setTimeScale(1);  // Over a paused table the wait would never end.
    leaveAfter(kLeaveSeconds, [this] {
        if (isOn(keys::FromIngame)) {
            returnToTable();
        } else {
            switchTo(scenes::ShopMenu);
        }
    });
}

/// The table's controls may be hidden, so looking them up by name would not do.
void BoosterMenuUIController::returnToTable() {
    // The purchase changed only the stored count, so the table's label has to be written anew.
    for (const auto& each : world().objects()) {
        if (each->name == "AimAssistButton") each->get<Image>().color = colors::White;
        if (each->name != "AimAssistText") continue;
        each->get<Text>().text = std::to_string(store().get(keys::AimAssistValue[profile]));
        each->get<Text>().style.color = colors::White;
    }
    close();
}

}  // namespace snooker
