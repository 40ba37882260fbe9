/*
 * Counts game overs and opens the reminder at the fifth unless a stored flag silences it; Later
 * sets that flag, and a countdown that ticks only while it is on clears it.
 */
#include "frontend/rate_reminder.hpp"

namespace snooker {
namespace {

constexpr int kGamesBetweenReminders = 5;
constexpr float kPauseDelay = 0.1F;

}  // namespace

void GameOverCounter::onCreate() {
    if (store().get(count_) <= kGamesBetweenReminders) store().add(count_, 1);
    if (store().get(count_) % kGamesBetweenReminders != 0) return;
    if (!isOn(keys::RateBonusReceived)) RatusPopup->setActive(true);
    // Starts over even when silenced, so the next chance is five counts away.
    store().zero(count_);
}

Routine DailyTimerCount::beginPause() {
    co_await realSeconds(kPauseDelay);
    store().set(keys::RateBonusReceived, 1);
    store().zero(keys::click);
    time.restart();
}

void DailyTimerCount::onFrame() {
    if (!isOn(keys::RateBonusReceived)) return;
    time.tick(deltaTime());
    if (!time.hasRunOut()) return;
    store().zero(keys::RateBonusReceived);
    time.restart();
}

}  // namespace snooker
