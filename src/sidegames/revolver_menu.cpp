/*
 * Carries the player from panel to panel and stores each choice on the way, until the gun is
 * picked and the relay scene loads. Nearly every button goes through press, which clicks and
 * animates at once and acts half a second later. The multiplayer buttons also check coins or the
 * network when that delay is over, not at the tap.
 */
#include "sidegames/revolver_menu.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/network.hpp"
#include "engine/ui/animator.hpp"
#include "shared/ad_messages.hpp"
#include "sidegames/revolver_choices.hpp"

namespace snooker {
namespace {

constexpr float kPressSeconds = 0.5F;
constexpr int kMultiplayerStake = 100;
constexpr std::size_t kMoreAppsReceiver = 2;

/// The button of a choice that is numbered from 1; none for another number.
Ref<Object> chosen(int number, std::initializer_list<Ref<Object>> buttons) {
    // Number 2 of three buttons gives the second; 0 or 4 gives null, which press takes as no
    // button to animate.
    return number >= 1 && number <= std::ssize(buttons) ? buttons.begin()[number - 1] : nullptr;
}

void swapPanels(const Ref<Object>& from, const Ref<Object>& to) {
    from->setActive(false);
    to->setActive(true);
}

}  // namespace

void MainMenuScript::onCreate() {
    if (!isOn(keys::NOADS) && isOn(keys::ThreeRandomAds)) store().zero(keys::ThreeRandomAds);
    // A request to open the shop at once. It is zeroed when served, so the next visit starts at
    // the main panel.
    if (isOn(keys::ChallengeToMenu)) {
        swapPanels(mainMenuPanel, shopMenu);
        store().zero(keys::ChallengeToMenu);
    } else {
        mainMenuPanel->setActive(true);
    }
}

void MainMenuScript::onStart() {
    boostersText->text = std::to_string(store().get(keys::PlayerBoosters));
}

void MainMenuScript::onFrame() {
    // Read afresh each frame, so a change of coins shows at once; the boosters are read only at
    // the start.
    coinsText->text = std::to_string(store().get(keys::PlayerCoins));
}

void MainMenuScript::press(const Ref<Object>& button, std::function<void()> then) {
    audio().play(BtnClick);
    if (button) button->get<Animator>().play("BtnClick");
    // The delay gives the button's animation time to play before its panel is hidden.
    after(kPressSeconds, std::move(then));
}

void MainMenuScript::turn(const Ref<Object>& button, Ref<Object> from, Ref<Object> to) {
    // The panels are moved into the callback, which outlives this call.
    press(button, [from = std::move(from), to = std::move(to)] { swapPanels(from, to); });
}

void MainMenuScript::MenuSelected(int menuIndex) {
    store().set(keys::MenuMode, menuIndex);
    turn(SinglePlayerBtn, menuModePanel, gameModePanel);
}

void MainMenuScript::ModeSelected(int modeIndex) {
    store().set(keys::GameMode, modeIndex);
    // Only the challenge passes through the confirmation panel; other modes go straight to the
    // choice of hand. The mode's number also picks the button, so 2 animates EndlessSel.
    turn(chosen(modeIndex, {ChallengeSel, EndlessSel, RapidSel}), gameModePanel,
         modeIndex == revolver::Challenge ? Confirmation : handSelectionPanel);
}

void MainMenuScript::HandSelected(int handIndex) {
    store().set(keys::TotalHands, handIndex);
    turn(chosen(handIndex, {Hand1Sel, Hand2Sel}), handSelectionPanel, weaponSelection);
}

void MainMenuScript::GunSelected(int gun) {
    store().set(keys::GunSelect, gun);
    press(nullptr, [] { loadScene(scenes::RevolverRelay); });
}

void MainMenuScript::MoreGames() {
    press(moreBtn, [this] {
        if (!isOnline()) {
            NoInternetMsg->setActive(true);
        } else if (!isOn(keys::NOADS)) {
            AdSupport.at(kMoreAppsReceiver).send(ad_messages::ShowMoreApps);
        }
    });
}

void MainMenuScript::QuitGame() {
    world().requestQuit();
}

bool MainMenuScript::requireLocalNetwork() {
    // Only a local network will do: with another kind of connection, or none, the panel shows and
    // the caller goes no further.
    const bool isThere = network().reachability() == Reachability::LocalNetwork;
    if (!isThere) noConnectionPanel->setActive(true);
    return isThere;
}

void MainMenuScript::Multiplayer() {
    press(MultiPlayerBtn, [this] {
        // The stake is only compared here, not taken; exactly 100 coins are enough.
        if (store().get(keys::PlayerCoins) < kMultiplayerStake) {
            swapPanels(singleOrMulti, noCoinsForMulti);
        } else if (requireLocalNetwork()) {
            swapPanels(singleOrMulti, multiInfo);
        }
    });
}

void MainMenuScript::Host() {
    press(HostBtn, [this] {
        if (!requireLocalNetwork()) return;
        // Stored before the load, so that the multiplayer scene can find it from its start.
        store().set(keys::HostCheck, 1);
        loadScene(scenes::Multiplayer);
    });
}

void MainMenuScript::Join() {
    press(JoinBtn, [this] {
        if (requireLocalNetwork()) swapPanels(multiMenu, joinPanel);
    });
}

void DeadEnd::OnCloseClick() {
    audio().play(BtnClick);
    object().setActive(false);
    // Without a panel to go back to, closing just hides this one.
    if (back) back->setActive(true);
}

void DeadEnd::OnMenuClick() {
    audio().play(BtnClick);
    loadScene(scenes::MainMenu);
}

}  // namespace snooker
