/*
 * Checks the tournament draw and the bracket screens against what they leave in the store.
 * insertData() draws the first round, knockOut() puts the beaten opponent out, and updateData()
 * draws the round that follows, so the tests call them in that order. The last two tests drive the
 * menu scenes instead.
 */
#include "modes/tournament_draw.hpp"
#include "support/menu_game.hpp"

#include <algorithm>
#include <set>

namespace snooker::test {
namespace {

TEST(TournamentDraw, FillsTheFieldWithDistinctPlayersOfRisingLevel) {
    MenuGame game;
    const RoundDraw draw = insertData();
    EXPECT_EQ(std::set(draw.names.begin(), draw.names.end()).size(), 32U);
    EXPECT_EQ(store().get(keys::SlotPlayer[0]), "Ann");
    EXPECT_EQ(store().get(keys::CurrentAI), store().get(keys::AIName) + "|0");
    std::string levels;
    // An entry ends in its level digit. Slot 0 is the player, so the other 31 slots must read as
    // 13 zeros, 10 ones and 8 twos, in that order.
    for (int slot = 1; slot < kTournamentSlots; ++slot)
        levels += store().get(keys::SlotPlayer[slot]).back();
    EXPECT_EQ(levels, std::string(13, '0') + std::string(10, '1') + std::string(8, '2'));
}

TEST(TournamentDraw, ThePlayerMeetsNeitherHimselfNorAnyoneHeHasBeaten) {
    MenuGame game;
    for (int tournament = 0; tournament < 50; ++tournament) {
        RoundDraw draw = insertData();
        std::set<std::string> out{"Ann"};
        for (int round = 1; round <= 4; ++round) {
            // The opponent stands at index 1 of a draw, right after the player.
            out.insert(draw.names[1]);
            knockOut(draw.opponentSlot);
            draw = updateData(round);
            // Each round halves the field: 32 >> 1 is 16 after the first, and 32 >> 4 leaves the
            // two finalists.
            ASSERT_EQ(draw.names.size(), 32U >> round);
            ASSERT_EQ(store().get(keys::AIName), draw.names[1]);
            for (std::size_t i = 1; i < draw.names.size(); ++i)
                ASSERT_FALSE(out.contains(draw.names[i]));
        }
    }
}

TEST(TournamentDraw, ALaterRoundIsDrawnOnceAndOnlyFromThoseStillIn) {
    MenuGame game;
    RoundDraw draw = insertData();
    for (int round = 1; round <= 4; ++round) {
        std::vector<std::string> still = draw.names;
        still.erase(still.begin() + 1);  // The player beat him.
        knockOut(draw.opponentSlot);
        draw = updateData(round);
        // Asking again for a round that is already drawn must give back the same names, not a new
        // shuffle.
        EXPECT_EQ(updateData(round).names, draw.names) << round;
        for (const std::string& name : draw.names)
            EXPECT_EQ(std::ranges::count(still, name), 1) << name << " in round " << round;
    }
}

TEST(TournamentDraw, EachKindOfTournamentKeepsItsOwnField) {
    MenuGame game;
    const auto field = [] {
        std::vector<std::string> entries;
        for (int slot = 0; slot < kTournamentSlots; ++slot)
            entries.push_back(store().get(keys::SlotPlayer[slot]) + "=" +
                              std::to_string(store().get(keys::SlotScore[slot])));
        return entries;
    };
    knockOut(insertData().opponentSlot);
    store().set(keys::NEWTOURNAMENT, 1);
    updateData(1);
    // The ordinary field is recorded before the other kind starts. Its draw and knock-out must
    // leave these slots and scores as they were once the switch is turned back.
    const std::vector<std::string> running = field();

    store().set(keys::ProTournament, 1);
    const RoundDraw first = insertData();
    knockOut(first.opponentSlot);
    EXPECT_EQ(std::ranges::count(updateData(1).names, first.names[1]), 0);
    store().set(keys::ProTournament, 0);
    EXPECT_EQ(field(), running);
}

TEST(Bracket, ShowsBothPagesOfAFirstRoundThatWasStartedAndLeft) {
    MenuGame game(scenes::TournamentMenu);
    store().set(keys::NEWTOURNAMENT, 1);
    const auto showsSlot = [&game](int slot) {
        const std::string entry = store().get(keys::SlotPlayer[slot]);
        // An entry reads as a name, a bar and a level, and the screen is searched for the name
        // alone.
        return game.shows(entry.substr(0, entry.find('|')));
    };
    game.frames();
    EXPECT_EQ(store().get(keys::AIName) + "|0", store().get(keys::SlotPlayer[1]));
    // Slots 0 to 15 belong to the first page and 16 to 31 to the second, so the slots on either
    // side of the break are checked.
    EXPECT_TRUE(showsSlot(15) && !showsSlot(16));
    game.pressWhenShown("OnNextClick");
    EXPECT_TRUE(showsSlot(16) && showsSlot(31) && !showsSlot(15));
}

TEST(Bracket, OnceLeftItDoesNotOpenAgainAfterAnotherMatch) {
    MenuGame game;
    store().set(keys::FromTournament, 1);
    game.pressWhenShown("OnBackClick");
    ASSERT_TRUE(game.reaches(scenes::TournamentOptionsMenu));
    game.load(scenes::MenuRoom);
    EXPECT_TRUE(game.reaches(scenes::MainMenu, 1));
}

}  // namespace
}  // namespace snooker::test
