/*
 * Runs the bonus calendar from stored flags and a 24-hour countdown. onEnable() works out how many
 * days have passed and offerBonus() stores that number, which OnCollectClick() later uses to mark
 * days as collected or missed. Collecting restarts the countdown. showCalendar() sets the marks
 * from the store, so it has to come after the flags are written.
 */
#include "frontend/daily_bonus.hpp"

#include "shared/sound.hpp"

namespace snooker {
namespace {

constexpr int kLastDay = TimeManager::kDays;

bool isCalendarOver() {
    return isOn(keys::BonusCollected[kLastDay]) || isOn(keys::BonusMissed[kLastDay]);
}

/// A table that was bought counts as its day.
int highestCollectedDay() {
    // 0 means that no day is collected; the loop stops there before it reads entry 0.
    int day = kLastDay;
    while (day > 0 && !isOn(keys::BonusCollected[day])) --day;
    return day;
}

void collectFirstDay() {
    for (const IntKey& key : {keys::BonusCollected[1], keys::LastCollected, keys::IsFirstBonus}) {
        store().set(key, 1);
    }
}

void collectLaterDay() {
    const int daysPassed = std::clamp(store().get(keys::CurrentDay), 1, kLastDay + 1);
    // With day 2 the highest collected and 3 days passed, today is 5, and days 3 and 4 become
    // missed. From day 7 the same 3 days give 10, so nothing is collected and day 8 is missed too.
    const int today = highestCollectedDay() + daysPassed;
    if (today <= kLastDay) store().set(keys::BonusCollected[today], 1);
    if (daysPassed == 1) return;
    for (int day = 1; day < today && day <= kLastDay; ++day) {
        if (!isOn(keys::BonusCollected[day])) store().set(keys::BonusMissed[day], 1);
    }
}

}  // namespace

void TimeManager::onEnable() {
    int days = time.open();
    // Each quit moves the stored time, so a daily player is never a whole day away from it.
    if (time.secondsLeft() <= 0) days = std::max(days, 1);
    const bool hasBegun = isOn(keys::IsFirstBonus);
    CollectBtn->interactable = !hasBegun || !isOn(keys::BonusReceived);
    if (days >= (hasBegun ? 1 : 2)) offerBonus(days);
    // Comes after offerBonus(), which may just have opened the popup.
    if (isCalendarOver()) BonusPopup->setActive(false);
    showCalendar();
    clock.show(time.secondsLeft());
}

void TimeManager::offerBonus(int daysPassed) {
    store().zero(keys::BonusReceived);
    store().set(keys::CurrentDay, daysPassed);
    CollectBtn->interactable = true;
    BonusPopup->setActive(true);
}

void TimeManager::showCalendar() {
    int day = 0;
    for (const DayMarks& marks : tableBtns) {
        const bool isCollected = isOn(keys::BonusCollected[++day]);
        marks.collected->setActive(isCollected && !isOn(keys::BonusMissed[day]));
        marks.missed->setActive(isOn(keys::BonusMissed[day]));
    }
    BonusBtn->interactable = !isCalendarOver();
    auto& animator = BonusBtn->object().get<Animator>();
    if (BonusBtn->interactable && !isOn(keys::BonusReceived)) {
        animator.play(kBonusClip);
    } else {
        animator.stop();
    }
}

void TimeManager::onFrame() {
    if (time.secondsLeft() < 0) return;
    time.tick(deltaTime());
    // The last second counts as run out, but only a player who has opened a popup gets the new day
    // at once. Otherwise the count runs on below 0, where frames stop changing it and the offer
    // waits for onEnable().
    if (time.hasRunOut() && isBonusClicked) {
        isBonusClicked = false;
        BonusReceivedPopup->setActive(false);
        offerBonus(1);
        time.restart();
    }
    clock.show(time.secondsLeft());
}

void TimeManager::OnBonusClick() {
    isBonusClicked = true;
    playEffect(BtnClick);
    (isOn(keys::BonusReceived) ? BonusReceivedPopup : BonusPopup)->setActive(true);
}

void TimeManager::OnCollectClick() {
    isBonusClicked = false;
    playEffect(BtnClick);
    store().set(keys::BonusReceived, 1);
    store().zero(keys::IsFirstReceived);
    if (isOn(keys::IsFirstBonus)) {
        collectLaterDay();
    } else {
        collectFirstDay();
    }
    CollectBtn->interactable = false;
    showCalendar();
    time.restart();
}

void TimeManager::OnCloseClick() {
    playEffect(BtnClick);
    hidePopups();
    isBonusClicked = false;
}

void TimeManager::hidePopups() {
    BonusPopup->setActive(false);
    BonusReceivedPopup->setActive(false);
}

}  // namespace snooker
