#include "modes/tournament_menu.hpp"

#include "frontend/match_setup.hpp"
#include "modes/tournament_draw.hpp"
#include "shared/wallet.hpp"

#include <tuple>

namespace snooker {

void TournamentMenu::onCreate() {
    static constexpr std::array kTitles{"ROUND 1", "ROUND 2", "QUARTER FINALS", "SEMI FINALS",
                                        "FINALS"};
    const int round = std::clamp(store().get(roundKey()), 0, kFinalRound);
    const std::vector<std::string> names = (round == 0 ? insertData() : updateData(round)).names;

    const auto& labels = Players[static_cast<std::size_t>(round)];
    for (std::size_t i = 0; i < names.size(); ++i) labels.at(i)->text = names[i];
    labels.front()->style.color = ownColor;
    opponentTxt->text = names[1];
    roundTxt->text = kTitles[static_cast<std::size_t>(round)];
    if (isOn(keys::ProTournament)) titleTxt->text = "Pro tournament";
    if (round == 0) return showPage(1);

    showPanel(round);
    pager->setActive(false);
    pageTxt->text.clear();
    NextBtn->setActive(false);
    PrevBtn->setActive(false);
}

void TournamentMenu::OnPlayPress() {
    leaveToMatch([this] {
        // Paid as the first round's match starts; a player who cannot pay still plays.
        if (!isOn(roundKey())) std::ignore = Wallet().trySpend(kTournamentFee);
        store().set(keys::NEWTOURNAMENT, 1);
        // A round is a match of one frame, whatever a screen or the round before stored.
        store().set(keys::CURRENT_FRAME, 1);
        store().zero(keys::PLAYED_FRAME, keys::PLAYER_FRAME, keys::AI_FRAME);
    });
}

void TournamentMenu::OnBackClick() {
    // Or the menu room would open the bracket again after whatever match comes next.
    leaveTo(scenes::TournamentOptionsMenu, [] { store().zero(keys::FromTournament); });
}

void TournamentMenu::showPanel(int panel) {
    int each = 0;
    for (const Ref<Object>& round : Rounds) round->setActive(each++ == panel);
}

void TournamentMenu::showPage(int page) {
    showPanel(page - 1);
    pageTxt->text = std::to_string(page);
    NextBtn->setActive(page == 1);
    PrevBtn->setActive(page == 2);
}

}  // namespace snooker
