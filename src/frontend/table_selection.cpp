/*
 * Shows which tables are open and which is chosen, sells locked ones, and passes the player on to
 * a match or a tournament. The store holds the choice and the locks, so each change is written
 * there first and showTables() then redraws from it. Both ways forward call enter() once the
 * leaving has begun.
 */
#include "frontend/table_selection.hpp"

#include "frontend/match_setup.hpp"
#include "shared/wallet.hpp"

#include <tuple>

namespace snooker {
namespace {

/// A tournament's fee is taken by its bracket, when its first match starts: a player may leave the
/// bracket and come back through these tables before that.
int entryFee() {
    return isOn(keys::IsTournament) || isOn(keys::Practice) ? 0 : kMatchFee;
}

}  // namespace

void SelectionManager::onStart() {
    profile = activeProfile();
    store().set(keys::CurrentTable, 1);
    // BonusCollected serves as the "table is open" flag, indexed from 0, so this keeps table 1
    // open for everyone.
    store().set(keys::BonusCollected[0], 1);
    (isOn(keys::IsTournament) ? NxtBtn : PlayBtn)->setActive(true);
    showTables();
}

void SelectionManager::showTables() {
    int index = 0;
    for (const TableButton& table : Table) {
        // CurrentTable counts from 1 and the list from 0.
        const bool isChosen = index + 1 == store().get(keys::CurrentTable);
        table.button->setLocalScale(isChosen ? kChosenScale : 1);
        table.chosenMark->setActive(isChosen);
        table.lock->setActive(!isOn(keys::BonusCollected[index]));
        ++index;
    }
}

void SelectionManager::OnTableClick(int index) {
    // A locked table only brings up the offer; the earlier choice stands, even after a purchase.
    if (!isOn(keys::BonusCollected[index - 1])) {
        tableIndex = index - 1;
        buyMenu->setActive(true);
        return;
    }
    click();
    store().set(keys::CurrentTable, index);
    showTables();
}

void SelectionManager::OnBuyOkClick() {
    const auto isOpen = keys::BonusCollected[tableIndex];
    // The open flag is tested first, so confirming twice does not charge twice.
    if (isOn(isOpen) || Wallet(profile).trySpend(kTablePrice)) {
        store().set(isOpen, 1);
        showTables();
    } else {
        noCoinsMenu->setActive(true);
    }
    buyMenu->setActive(false);
}

void SelectionManager::OnPlayClick() {
    leaveToMatch([this] { enter(); });
}

void SelectionManager::OnNextClick() {
    click();
    leaveAfter(2 * kLeaveSeconds, [this] {
        enter();
        switchTo(scenes::TournamentMenu);
    });
}

void SelectionManager::OnBackClick() {
    // The tournament flag outranks Practice if both are on.
    if (isOn(keys::IsTournament)) return leaveTo(scenes::TournamentOptionsMenu);
    leaveTo(isOn(keys::Practice) ? scenes::PracticeOptionsMenu : scenes::SinglePlayerMenu);
}

void SelectionManager::enter() const {
    drawOpponentName();
    // A player who cannot pay still plays.
    std::ignore = Wallet(profile).trySpend(entryFee());
}

}  // namespace snooker
