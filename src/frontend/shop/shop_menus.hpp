// The overlays that lead to the shops.
#pragma once

#include "frontend/menu_overlay.hpp"
#include "shared/ad_messages.hpp"

namespace snooker {

/// The shop hub: leads to the cosmetics and the boosters, and offers a video for coins.
class ShopMenuUIController : public MenuOverlay {
public:
    Target<Object, ad_messages::ShowVideo> Ad{this};
    Ref<Object> Popup;  ///< The no-connection notice.

    void OnCustomObjectClick() { leaveTo(scenes::CustomObjectMenu); }
    void OnBoosterClick() { leaveTo(scenes::BoosterMenu); }
    void OnBackClick() { leaveTo(scenes::MainMenu); }
    Routine OnFreeCoinsClick();
};

class CustomObjectMenuUIController : public MenuOverlay {
public:
    void OnFlagCueClick() { leaveTo(scenes::FlagCuesMenu); }
    void OnCueBallClick() { leaveTo(scenes::CueBallsMenu); }
    void On5XCueClick() { leaveTo(scenes::FunCuesMenu); }
    void OnRoomSelectClick();
    void OnBackClick() { leaveTo(scenes::ShopMenu); }
};

/// A page of modes that are not on sale yet. No menu leads to it.
class UnlockModeMenuUIController : public MenuOverlay {
public:
    void OnBackClick() { switchTo(scenes::ShopMenu); }
};

}  // namespace snooker
