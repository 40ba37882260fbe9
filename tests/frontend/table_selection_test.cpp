/*
 * Checks the table selection screen: what a match or tournament costs, where Back leads, and how a
 * locked table is bought and then chosen. Each case starts a new game with a given balance, sets
 * the mode's flags in the shared store, and only then touches the screen. Coins are read after the
 * scene has changed, since the fee may be due on a later screen than the one first tapped.
 */
#include "frontend/table_selection.hpp"
#include "engine/core/world.hpp"
#include "support/menu_game.hpp"

namespace snooker::test {
namespace {

TEST(TableSelection, TakesTheEntryFeeOnceAndNeverFromTooSmallABalance) {
    // A single match costs 50 and a tournament 100. A balance equal to the fee is enough, so 50
    // becomes 0, while 49 stays 49 and the match still loads. A tournament with its round flag set
    // is free unless the professional flag is set too.
    const struct {
        std::vector<IntKey> flags;
        int before;
        int after;
    } cases[] = {
        {{}, 120, 70},
        {{}, 50, 0},
        {{}, 49, 49},
        {{keys::Practice}, 120, 120},
        {{keys::IsTournament}, 250, 150},
        {{keys::IsTournament}, 99, 99},
        {{keys::IsTournament, keys::CurrentRound}, 250, 250},
        {{keys::IsTournament, keys::CurrentRound, keys::ProTournament}, 250, 150},
        {{keys::IsTournament, keys::CurrentRound, keys::NEWTOURNAMENT, keys::ProTournament},
         250,
         150},
    };
    for (const auto& each : cases) {
        MenuGame game(scenes::SelectionMenu, each.before);
        for (const IntKey& flag : each.flags) store().set(flag, 1);
        const bool isTournament = isOn(keys::IsTournament);
        game.wait(0.3);
        const Vec2 button = game.object(isTournament ? "OnNextClick" : "OnPlayClick").position();
        // Both taps go to one stored position without waiting for the button. If the second were
        // charged as well, 120 would end at 20 instead of 70.
        game.tap(button);
        game.tap(button);
        // A tournament is paid for by its bracket, once its first match starts.
        if (isTournament) {
            ASSERT_TRUE(game.reaches(scenes::TournamentMenu, 1));
            EXPECT_EQ(Wallet().coins(), each.before);
            game.pressWhenShown("OnPlayPress");
        }
        ASSERT_TRUE(game.reaches(scenes::MatchLoading, 1));
        EXPECT_EQ(Wallet().coins(), each.after) << "from " << each.before;
        // Practice counts here too: outside a tournament an opponent's name must be stored.
        EXPECT_TRUE(isTournament || !store().get(keys::AIName).empty());
    }
}

TEST(TableSelection, BackLeadsToTheOptionsThatLedThere) {
    const struct {
        std::vector<IntKey> flags;
        std::string_view options;
    } cases[] = {
        {{}, scenes::SinglePlayerMenu},
        {{keys::IsTournament}, scenes::TournamentOptionsMenu},
        {{keys::IsTournament, keys::ProTournament}, scenes::TournamentOptionsMenu},
        {{keys::Practice}, scenes::PracticeOptionsMenu},
    };
    for (const auto& each : cases) {
        MenuGame game(scenes::SelectionMenu);
        for (const IntKey& flag : each.flags) store().set(flag, 1);
        game.pressWhenShown("OnBackClick");
        EXPECT_TRUE(game.reaches(each.options, 1)) << each.options;
    }
}

TEST(TableSelection, ALockedTableMustBeBoughtBeforeItIsChosen) {
    // One coin short of the price of 5000, so the purchase must fail.
    MenuGame game(scenes::SelectionMenu, 4999);
    game.pressWhenShown("OnTableClick", 9);
    game.walk({"OnBuyOkClick", "OnOkClick"});
    EXPECT_FALSE(isOn(keys::BonusCollected[8]));

    Wallet().earn(1);
    game.pressWhenShown("OnTableClick", 9);
    game.pressWhenShown("OnBuyOkClick");
    EXPECT_EQ(Wallet().coins(), 0);
    // Buying does not choose: table 1 stays current until table 9 is clicked again.
    EXPECT_EQ(store().get(keys::CurrentTable), 1);
    game.pressWhenShown("OnTableClick", 9);
    EXPECT_EQ(store().get(keys::CurrentTable), 9);

    Wallet().earn(5000);
    game.pressWhenShown("OnTableClick", 8);
    game.pressWhenShown("OnBuyOkClick");
    // Table 9 is still the chosen one after table 8 is bought. Tables are numbered from 1 but this
    // list from 0, so its entry is 8.
    EXPECT_TRUE(findComponent<SelectionManager>()->Table[8].chosenMark->isActive());
}

}  // namespace
}  // namespace snooker::test
