// The revolver game's menu: it switches panels and stores choices.
#pragma once

#include "engine/audio/clip.hpp"
#include "engine/ui/text.hpp"
#include "shared/ad_messages.hpp"
#include "shared/game.hpp"

#include <vector>

namespace snooker {

class MainMenuScript : public Component {
public:
    // The panels.
    Ref<Object> mainMenuPanel, menuModePanel, gameModePanel, Confirmation, handSelectionPanel;
    Ref<Object> weaponSelection, profileMenu, shopMenu, bonusMenu;
    Ref<Object> singleOrMulti, multiInfo, multiMenu, joinPanel;
    Ref<Object> noCoinsForMulti, noCoinsPanel, noConnectionPanel, NoInternetMsg;

    // The buttons, each with the animation "BtnClick".
    Ref<Object> playBtn, profileBtn, shopBtn, bonusBtn, moreBtn;
    Ref<Object> SinglePlayerBtn, MultiPlayerBtn, BackBtnMenusel;
    Ref<Object> ChallengeSel, EndlessSel, RapidSel, BackBtnModesel, ConfirmOkBtn;
    Ref<Object> Hand1Sel, Hand2Sel, BackBtnHandSel, BackBtnWeaponSel;
    Ref<Object> OkBtnMulti, backBtnMulti, NoThanksBtnMulti, BuyCoinBtnMulti;
    Ref<Object> HostBtn, JoinBtn, BackBtnMultiSele;

    Ref<Text> coinsText;
    Ref<Text> boostersText;
    Targets<Object, ad_messages::ShowMoreApps> AdSupport{this};
    Clip BtnClick;

    void PlaySelected() { turn(playBtn, mainMenuPanel, menuModePanel); }
    void MenuSelected(int menuIndex);
    void ModeSelected(int modeIndex);
    void OkBtnClick() { turn(ConfirmOkBtn, Confirmation, handSelectionPanel); }
    void HandSelected(int handIndex);
    /// Stores the gun, 1 to 3, and goes on to the relay.
    void GunSelected(int gun);

    void BackButtonWeapomSel() { turn(BackBtnWeaponSel, weaponSelection, handSelectionPanel); }
    void BackButtonHandSel() { turn(BackBtnHandSel, handSelectionPanel, gameModePanel); }
    void BackButtonModeSelec() { turn(BackBtnModesel, gameModePanel, menuModePanel); }
    void BackButtonMenuSelec() { turn(BackBtnMenusel, menuModePanel, mainMenuPanel); }

    void ProfileMenu() { turn(profileBtn, mainMenuPanel, profileMenu); }
    void ShopMenu() { turn(shopBtn, mainMenuPanel, shopMenu); }
    void BonusMenu() { turn(bonusBtn, mainMenuPanel, bonusMenu); }
    void MoreGames();
    void QuitGame();

    void Multiplayer();
    void OkBtnMultiPlayer() { turn(OkBtnMulti, multiInfo, multiMenu); }
    void backBtnMultiPlayer() { turn(backBtnMulti, multiInfo, menuModePanel); }
    void NoThanksBtnMultiPlayer() { turn(NoThanksBtnMulti, noCoinsPanel, menuModePanel); }
    void BuyCoinBtnMultiPlayer() { turn(BuyCoinBtnMulti, noCoinsPanel, shopMenu); }
    void BackBtnMultiPlayerSel() { turn(BackBtnMultiSele, multiMenu, menuModePanel); }
    void Host();
    void Join();

    void onCreate() override;
    void onStart() override;

private:
    void onFrame() override;

    /// Clicks, animates the button if there is one, and does the rest when that is over.
    void press(const Ref<Object>& button, std::function<void()> then);
    /// A press that goes from one panel to another.
    void turn(const Ref<Object>& button, Ref<Object> from, Ref<Object> to);
    /// Whether there is a local network; if not, says so.
    bool requireLocalNetwork();
};

/// The way back from a panel, or a scene, that only tells the player something.
class DeadEnd : public Component {
public:
    Ref<Object> back;  ///< The panel to show in place of this one, if any.
    Clip BtnClick;

    void OnCloseClick();
    void OnMenuClick();
};

}  // namespace snooker
