/*
 * Writes the defaults of the option screens, then stores and highlights each choice. A derived
 * onCreate runs its base's first and adds its own keys after it. On the paid screens chooseCue
 * stores an owned cue at once and opens the price popup for another; a purchase leads back into
 * chooseCue.
 */
#include "modes/match_options.hpp"

#include "shared/wallet.hpp"

namespace snooker {
namespace {

constexpr int kHardest = 2;

}  // namespace

// An empty group is passed over, so a screen without frames needs no case of its own.
void markChosen(const LabelGroup& group, int chosen) {
    int index = 0;
    for (const Ref<Text>& label : group) {
        label->style.color = index++ == chosen ? colors::White : colors::Black;
    }
}

void MatchOptions::onCreate() {
    // Only the screens of matches against the computer say whether the aim assist is on.
    storeDefaultMatchOptions(kFullRack);
    // Must agree with the stored default: the full rack is the third label, at index 2.
    markChosen(BallCount, 2);
    for (const LabelGroup* group : {&Frames, &Clothe, &CueLevels}) markChosen(*group, 0);
}

void MatchOptions::choose(const IntKey& key, int value, const LabelGroup& group, int label) {
    click();
    store().set(key, value);
    markChosen(group, label);
}

void PaidMatchOptions::onCreate() {
    MatchOptions::onCreate();
    store().zero(keys::CURRENT_AIM_ASSIST_TYPE);
    // Must come before showLocks(), as owns() looks up the flags of this profile.
    profile = activeProfile();
    showLocks();
}

bool PaidMatchOptions::owns(int power) const {
    return power == 0 || isOn(keys::IsCueUnlocked[profile][power]);
}

void PaidMatchOptions::showLocks() {
    int power = 0;
    // The icons begin at power 1, so the counter rises before the look: the first icon asks
    // owns(1).
    for (const Ref<Object>& lock : LockIcon) lock->setActive(!owns(++power));
}

void PaidMatchOptions::chooseCue(int power) {
    if (owns(power)) return MatchOptions::chooseCue(power);
    index = power;
    showPrice();
}

void PaidMatchOptions::showPrice() {
    click();
    const int reqCoins = cuePowerPrice(index);
    const bool canPay = Wallet(profile).canAfford(reqCoins);
    CoinsText->text =
        canPay ? fmt::format("Are you sure you want to purchase this item for {} Coins?", reqCoins)
               : "You don't have enough coins to buy this item.";
    BuyBtn->setActive(canPay);
    PopUp->setActive(true);
}

void PaidMatchOptions::OnBuyClick() {
    // An owned cue skips the payment, so a repeated press charges nothing.
    if (!owns(index) && !Wallet(profile).trySpend(cuePowerPrice(index))) return showPrice();
    store().set(keys::IsCueUnlocked[profile][index], 1);
    // The flag is set by now, so this stores the cue instead of opening the popup again.
    chooseCue(index);
    showLocks();
    PopUp->setActive(false);
}

void PaidMatchOptions::OnCloseClick() {
    click();
    PopUp->setActive(false);
}

void SinglePlayerMenu::onCreate() {
    PaidMatchOptions::onCreate();
    store().set(keys::CURRENT_DIFFICULTY, kHardest);
}

void SinglePlayerMenu::OnSinglePlayerPress() {
    leaveTo(scenes::SelectionMenu, [] { store().zero(keys::IsTrialMatch); });
}

void PracticeOptionsMenu::onCreate() {
    MatchOptions::onCreate();
    store().set(keys::CURRENT_AIM_ASSIST_TYPE, 1);
    markChosen(AimAssist, 0);
}

void PracticeOptionsMenu::OnSinglePlayerPress() {
    leaveTo(scenes::SelectionMenu, [] { store().zero(keys::IsTournament, keys::IsTrialMatch); });
}

}  // namespace snooker
