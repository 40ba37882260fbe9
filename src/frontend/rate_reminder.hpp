// The reminder to rate the game, which comes with every fifth game over.
#pragma once

#include "frontend/countdown.hpp"

namespace snooker {

/// Goes on the game-over popup, and counts its first showing in a scene.
class GameOverCounter : public Component {
public:
    Ref<Object> RatusPopup;

    void onCreate() override;

protected:
    explicit GameOverCounter(const IntKey& count) : count_(count) {}

private:
    IntKey count_;
};

struct GameOverActive : GameOverCounter {
    GameOverActive() : GameOverCounter(keys::NumberOfTimesGO) {}
};
struct PracticeGameOverCount : GameOverCounter {
    PracticeGameOverCount() : GameOverCounter(keys::IsPratcicePopup) {}
};

/// The two days for which Later silences the reminder.
class DailyTimerCount : public Component {
public:
    void OnLaterClickTime() { startRoutine(beginPause()); }

    void onStart() override { time.open(); }
    void onQuit() override { time.save(); }

private:
    void onFrame() override;
    Routine beginPause();

    Countdown time{keys::Ratetime, keys::RatesysString, 2 * kDaySeconds};
};

}  // namespace snooker
