/*
 * Offers a match for a fee and starts it once the player says yes. offer() writes the mode to the
 * store and shows the price, and OnYesClick() takes the fee and starts the match. Both ask
 * refuse() first, so connection and coins are checked twice.
 */
#include "modes/challenge_menu.hpp"

#include "engine/platform/input.hpp"
#include "engine/platform/network.hpp"
#include "frontend/match_setup.hpp"
#include "shared/wallet.hpp"

namespace snooker {

void storeChallengeMode(ChallengeKind kind) {
    store().set(keys::AUTOBREAK, static_cast<int>(Breaker::InTurnWithSecondPlayer));
    store().set(keys::Hotseat, 1);
    store().set(keys::Challenge, static_cast<int>(kind));
    store().set(keys::REDCOUNT, kChallengeReds);
    store().set(keys::GameMode, 2);
    store().set(keys::MPGAMEPLAY, 1);
    store().set(keys::OnlineMP, kind == ChallengeKind::QuickGame);
    store().zero(keys::Practice, keys::IsTournament, keys::ProTournament, keys::ShowLeaveBtn,
                 keys::IsLegend);
}

void ChallengeMenuUIController::onStart() {
    input().multiTouch = false;
    profile = activeProfile();
}

void ChallengeMenuUIController::offer(ChallengeKind kind, std::string_view title) {
    click();
    // Stored before the check because OnYesClick() is not told the kind. The keys therefore stay
    // written even if the match is refused or the player never says yes.
    storeChallengeMode(kind);
    if (refuse()) return;
    showPopup(fmt::format("{} Mode\n Cost : {} coins\n Reward : {} coins", title, kMatchFee,
                          kChallengePrize),
              *YesBtn);
}

void ChallengeMenuUIController::OnYesClick() {
    click();
    // Closed first, since refuse() may open the popup again with its reason. A fee that cannot be
    // spent starts no match.
    Popup->setActive(false);
    if (!refuse() && Wallet(profile).trySpend(kMatchFee)) startMatch();
}

void ChallengeMenuUIController::OnOkClick() {
    click();
    Popup->setActive(false);
}

bool ChallengeMenuUIController::refuse() {
    if (isOnline() && Wallet(profile).canAfford(kMatchFee)) return false;
    showPopup(isOnline() ? "You don't have enough coins to play this mode"
                         : "You don't have an internet connection",
              *OkBtn);
    return true;
}

void ChallengeMenuUIController::showPopup(std::string_view message, Object& answer) {
    MsgText->text = message;
    answer.setActive(true);
    Popup->setActive(true);
}

}  // namespace snooker
