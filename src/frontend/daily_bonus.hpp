// The daily bonus: a calendar of eight days, each of which opens a table.
#pragma once

#include "engine/audio/clip.hpp"
#include "engine/ui/animator.hpp"
#include "engine/ui/control.hpp"
#include "frontend/countdown.hpp"

#include <array>

namespace snooker {

/// One day can be collected in 24 hours. The days that pass without a collection are crossed out.
class TimeManager : public Component {
public:
    static constexpr int kDays = 8;
    static constexpr const char* kBonusClip = "BonusBtnAnim";

    struct DayMarks {
        Ref<Object> collected;
        Ref<Object> missed;
    };

    Ref<Button> BonusBtn;  ///< Its object has an Animator with kBonusClip.
    Ref<Object> BonusPopup;
    Ref<Object> BonusReceivedPopup;  ///< In place of the calendar, once today's day is collected.
    Ref<Button> CollectBtn;
    std::array<DayMarks, kDays> tableBtns;
    CountdownLabels clock;
    Clip BtnClick;

    void OnBonusClick();
    void OnCollectClick();
    void OnCloseClick();

    void onEnable() override;
    void onPause(bool /*paused*/) override { hidePopups(); }
    void onQuit() override { time.save(); }

private:
    void onFrame() override;
    void offerBonus(int daysPassed);
    void showCalendar();
    void hidePopups();

    Countdown time{keys::time, keys::sysString};
    bool isBonusClicked = false;  ///< The player opened a popup, and it is still open.
};

/// Shows the daily countdown as it was last stored.
class IngameLegendBonus : public Component {
public:
    CountdownLabels clock;

private:
    void onFrame() override { clock.show(store().get(keys::time) - 2.0 * deltaTime()); }
};

}  // namespace snooker
