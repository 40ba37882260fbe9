/*
 * Keeps one counter in the store, from which the days earned, the coins and the marks follow.
 * onEnable() settles a full counter, lets ResetTimer() earn a day that is due, and hands out the
 * gift once; a watched video comes in through messages() as isAdShown(). These paths meet in
 * earnDay(), while onFrame() runs the clock.
 */
#include "modes/legend_bonus.hpp"

#include "engine/platform/network.hpp"
#include "shared/ad_messages.hpp"
#include "shared/legends.hpp"
#include "shared/wallet.hpp"

namespace snooker {
namespace {

/// The stored counter is 1 after the gift.
int daysEarned() {
    // Counter 0, before the gift, gives -1, so showDays() lights no mark; 1 gives 0 days, and 5
    // gives 4, which is all of them.
    return std::clamp(store().get(keys::LegendDay), 0, LegendaryBonus::kDays + 1) - 1;
}

bool areAllDaysEarned() {
    return daysEarned() == LegendaryBonus::kDays;
}

}  // namespace

const MessageTable& LegendaryBonus::messages() const {
    static const MessageTable table{{ad_messages::isAdShown, &LegendaryBonus::isAdShown}};
    return table;
}

void LegendaryBonus::onEnable() {
    profile = activeProfile();
    const int legLevel = store().get(keys::CurrentMatchLevel);
    // Each quit moves the stored time, so a daily player is never a whole day away from it.
    const bool isDayDue = time.open() >= 1 || time.secondsLeft() <= 0;
    // A full counter left by an earlier opening is settled here, before the lock is asked about.
    // Only the chosen scenario opens, where unlockBoth() opens two.
    if (areAllDaysEarned()) {
        store().set(keys::LegendDay, 1);
        if (legLevel == 2) store().set(keys::IsLegendUnlocked, 1);
        if (legLevel == 3) store().set(keys::IsLegendUnlocked2, 1);
    }
    if (isLegendLocked(legLevel)) ResetTimer(isDayDue);
    if (!isOn(keys::isFirstLegend)) OnCollectClick();
}

void LegendaryBonus::onFrame() {
    time.tick(deltaTime());
    clock.show(time.secondsLeft());
}

void LegendaryBonus::ResetTimer(bool isDayDue) {
    if (isOn(keys::FromQuickPlay)) {
        store().zero(keys::FromQuickPlay);
        showPanel();
    } else if (isDayDue) {
        earnDay();
        // The first day that is earned by waiting leaves the unlocking to the next opening.
        if (isOn(keys::LegendBonus) && areAllDaysEarned()) unlockBoth();
        store().set(keys::LegendBonus, 1);
        showPanel();
        time.restart();
    }
}

void LegendaryBonus::OnCollectClick() {
    store().zero(keys::IsFirstReceived, keys::LegendDay);
    store().set(keys::isFirstLegend, 1);
    earnDay();
    time.restart();
}

void LegendaryBonus::UnlockLegendClick() {
    if (isOnline()) {
        store().set(keys::IsLegend, 1);
        VideoAd.send(ad_messages::ShowVideo);
    } else {
        PopupText->text = "Please check your internet connection.";
        Popup->setActive(true);
    }
}

void LegendaryBonus::isAdShown() {
    earnDay();
    time.refill();
    if (!areAllDaysEarned()) return;
    // earnDay() has already lit all four marks, so they stay lit although the counter goes back to
    // no days.
    store().set(keys::LegendDay, 1);
    unlockBoth();
}

void LegendaryBonus::earnDay() {
    // Counter 0 pays the gift of 100 and becomes 1; counter 4 pays 500 and becomes 5. It is stored
    // before showDays(), which reads it back.
    const int day = std::clamp(store().get(keys::LegendDay), 0, kDays + 1);
    store().set(keys::LegendDay, day + 1);
    showDays();
    const Wallet wallet(profile);
    wallet.earn(coinsFor(day));
    CoinsText->text = std::to_string(wallet.coins());
}

void LegendaryBonus::unlockBoth() {
    store().set(keys::IsLegendUnlocked, 1);
    store().set(keys::IsLegendUnlocked2, 1);
    UnlockBtn->setActive(false);
    TimerObj->setActive(false);
    unlockedNote->setActive(true);
}

void LegendaryBonus::showPanel() {
    store().set(keys::IsLegend, 1);
    showDays();
    LegendBonus->setActive(true);
}

void LegendaryBonus::showDays() {
    int day = 0;
    for (const Ref<Object>& mark : Bonus) mark->setActive(++day <= daysEarned());
}

}  // namespace snooker
