// The booster shop: cue power and aim assists, in the menus and over a paused table.
#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/text.hpp"
#include "frontend/match_setup.hpp"
#include "frontend/menu_overlay.hpp"
#include "shared/ad_messages.hpp"

#include <vector>

namespace snooker {

class BoosterMenuUIController : public MenuOverlay {
public:
    /// The goods 1 to 3 are the cue power levels, and this is the fourth.
    static constexpr int kAimAssists = 4;
    static constexpr int kAssistsInPack = 3;

    static constexpr int priceOf(int good) {
        return good == kAimAssists ? kAssistPackPrice : cuePowerPrice(good);
    }

    Ref<Object> Bg;          ///< Hides the table.
    Ref<Object> Popup;       ///< Says that the coins are too few...
    Ref<Text> CoinsText;     ///< ...in this text.
    Ref<Object> CoinsPopup;  ///< Asks whether to buy...
    Ref<Text> UnlockText;    ///< ...in this text.
    std::vector<Ref<Button>> PowerUp;
    std::vector<Ref<Object>> ownedMarks;  ///< One on each of those buttons.
    Ref<Text> assistsLeft;
    Target<Object, ad_messages::ShowVideo> VideoAd{this};

    void OnPowerUp1Click() { ShowPopup(1); }
    void OnPowerUp2Click() { ShowPopup(2); }
    void OnPowerUp3Click() { ShowPopup(3); }
    void OnAimAssistClick() { ShowPopup(kAimAssists); }
    void OnUnlockClick();
    void OnCloseClick();
    void OnEarnClick();
    void OnBackClick();

    void onCreate() override;

private:
    static constexpr int kAssistPackPrice = 500;

    void ShowPopup(int good);
    void hidePopups();
    void grant(int good) const;
    void showStock();
    void returnToTable();

    int profile = 0;
    int selectedIndex = 0;  ///< The good on offer; 0 while there is none.
};

}  // namespace snooker
