// The legend days that open scenarios 2 and 3: each is earned by a video or by a day's wait.
#pragma once

#include "frontend/countdown.hpp"
#include "shared/ad_messages.hpp"

#include <array>

namespace snooker {

/// Lives in the main menu, and shows its panel to a player who has chosen a locked scenario.
class LegendaryBonus : public Component {
public:
    static constexpr int kDays = 4;

    /// For legend day 1 to 4; day 0 is the gift of the very first opening.
    static constexpr int coinsFor(int day) { return 100 * (day + 1); }

    Ref<Object> LegendBonus;               ///< The panel.
    std::array<Ref<Object>, kDays> Bonus;  ///< The marks of the days that are earned.
    Ref<Object> UnlockBtn;
    Ref<Object> TimerObj;
    Ref<Object> unlockedNote;  ///< Takes the place of those two.
    CountdownLabels clock;
    Ref<Text> CoinsText;
    Ref<Object> Popup;
    Ref<Text> PopupText;
    Target<Object, ad_messages::ShowVideo> VideoAd{this};

    void UnlockLegendClick();
    /// A legend video has been watched to its end.
    void isAdShown();
    void OnCloseClick() { LegendBonus->setActive(false); }
    void OnPopUpCloseClick() { Popup->setActive(false); }

    [[nodiscard]] const MessageTable& messages() const override;
    void onEnable() override;
    void onQuit() override { time.save(); }

private:
    void onFrame() override;
    void ResetTimer(bool isDayDue);
    /// The gift.
    void OnCollectClick();
    void earnDay();
    void unlockBoth();
    void showPanel();
    void showDays();

    Countdown time{keys::Legtime, keys::LegsysString};
    int profile = 0;
};

}  // namespace snooker
