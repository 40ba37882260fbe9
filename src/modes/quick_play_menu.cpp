/*
 * Stores the chosen mode first, then either switches scene at once or opens a popup with the
 * terms. The popup keeps no record of which mode it is for: OnYesClick reads IsTournament from the
 * store to pick the options screen. The paid modes pass through offer(), which checks the balance.
 */
#include "modes/quick_play_menu.hpp"

#include "engine/platform/input.hpp"
#include "shared/tournament.hpp"
#include "shared/wallet.hpp"

namespace snooker {

void QuickPlayUIController::onCreate() {
    input().multiTouch = false;
    store().zero(keys::AUTOBREAK, keys::RestartLegend);
}

void QuickPlayUIController::OnAgainstAIClick() {
    choose({.breaker = Breaker::InTurnWithComputer});
    offer("AI Mode\n Cost : 50 coins\n Reward : 65 coins\n", kMatchFee);
}

void QuickPlayUIController::OnHotseatClick() {
    choose({.breaker = Breaker::InTurnWithSecondPlayer, .hotseat = true});
    offer("Hotseat Mode\n Cost : 50 coins\n Reward : 0 coins\n", kMatchFee);
}

void QuickPlayUIController::OnWifiClick() {
    // The Wi-Fi match says who breaks.
    choose({.breaker = std::nullopt});
    switchTo(scenes::MPWifiMenu);
}

void QuickPlayUIController::OnTournamentClick() {
    choose({.breaker = Breaker::InTurnWithComputer, .tournament = true});
    offerTournament(
        "Tournament Mode\n Cost : 100 coins\n Reward : 1000 coins\n Rank Reward : 500 points");
}

void QuickPlayUIController::OnProTournamentClick() {
    choose({.breaker = Breaker::InTurnWithComputer, .tournament = true, .pro = true});
    offerTournament(
        " Pro Tournament Mode\n Cost : 100 coins\n Reward : 1000 coins\n"
        " Rank Reward : 1000 points");
}

void QuickPlayUIController::OnLegendClick() {
    choose({.legend = true});
    switchTo(scenes::LegendMenu);
}

void QuickPlayUIController::OnYesClick() {
    // Pro or not makes no difference here: IsTournament alone decides.
    leaveTo(isOn(keys::IsTournament) ? scenes::TournamentOptionsMenu : scenes::SinglePlayerMenu);
}

void QuickPlayUIController::OnOkClick() {
    click();
    Popup->setActive(false);
}

void QuickPlayUIController::choose(const MatchMode& mode) {
    storeMatchMode(mode);
    click();
}

void QuickPlayUIController::offer(std::string_view terms, int fee) {
    // Without the coins the popup has no Yes button, so it offers no way on to the options.
    if (Wallet().canAfford(fee)) {
        showPopup(terms, Answer::Yes);
    } else {
        showPopup("You don't have enough coins to play this mode\n", Answer::None);
    }
}

void QuickPlayUIController::offerTournament(std::string_view terms) {
    // winRound() counts this key up, so a value above 0 means a tournament is under way: it goes
    // on with no terms and no look at the balance.
    if (isOn(roundKey())) {
        showPopup("Tournament Mode", Answer::Continue);
    } else {
        offer(terms, kTournamentFee);
    }
}

// None shows OK alone, Yes shows OK and Yes, and Continue shows its own button alone. Each button
// is set at every call, so none is left over from the message before.
void QuickPlayUIController::showPopup(std::string_view message, Answer answer) {
    MsgText->text = message;
    OkBtn->setActive(answer != Answer::Continue);
    YesBtn->setActive(answer == Answer::Yes);
    ContinueBtn->setActive(answer == Answer::Continue);
    Popup->setActive(true);
}

}  // namespace snooker
