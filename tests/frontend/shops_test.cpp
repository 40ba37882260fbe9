/*
 * Buys, chooses and wears the goods of each shop through its buttons, and looks at the pictures
 * the shelves show. A purchase goes from a tile through a question to the wallet and the store,
 * and the tests change the balance or the connection between those steps to see that each one
 * checks again. Other tests follow the goods onto the table, open the booster shop over a paused
 * match, and turn the pages of long lists. The last two compare pixels, first of whole screens and
 * then of single tiles.
 */
#include "content/art/ball_skins.hpp"
#include "content/art/cue_wraps.hpp"
#include "frontend/shop/item_shop.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "support/menu_game.hpp"
#include "support/played_table.hpp"
#include "table/cue_stick.hpp"

namespace snooker::test {
namespace {

// Seconds to wait for a video to run to its end and pay.
constexpr double kWholeVideo = 8;

struct Good {
    std::string_view scene;
    std::string_view handler;
    // Empty for the boosters, whose handlers take no item number.
    Handler::Argument item;
    int price;
    // The keys and the values a purchase has to leave in them, written out as they are stored and
    // not through the key objects, so a changed key name is noticed.
    std::vector<std::pair<const char*, int>> stored;
};

// Profile and item are joined without a separator: "CueUnlockTex152" is item 52 of profile 1. The
// second key of a cosmetic good is the one worn, so buying also puts it on. The room keys carry no
// profile number.
const Good kGoods[] = {
    {scenes::FlagCuesMenu, "CurrentFlage", 52, 500, {{"CueUnlockTex152", 1}, {"CueTextures1", 52}}},
    {scenes::CueBallsMenu,
     "CurrentFlag",
     50,
     500,
     {{"CueBallUnlockTex150", 1}, {"CueBallTextures1", 50}}},
    {scenes::FunCuesMenu, "FunCue", 5, 500, {{"FunCueUnlockTex15", 1}, {"FunCueTextures1", 5}}},
    {scenes::RoomSelectMenu, "RoomSelect", 3, 1000, {{"RoomUnlockTex3", 1}, {"CurrentRoom", 3}}},
    {scenes::BoosterMenu, "OnPowerUp1Click", {}, 1000, {{"IsCueUnlocked11", 1}, {"CuePowerUp", 1}}},
    {scenes::BoosterMenu, "OnPowerUp3Click", {}, 3000, {{"IsCueUnlocked13", 1}, {"CuePowerUp", 3}}},
    {scenes::BoosterMenu, "OnAimAssistClick", {}, 500, {{"AimAssistValue1", 3}}},
};

TEST(Shops, EachGoodIsSoldAtItsPriceAndNotForACoinLess) {
    for (const Good& good : kGoods) {
        SCOPED_TRACE(good.handler);
        const auto expectGranted = [&good](bool granted) {
            for (const auto& [key, value] : good.stored) {
                // For a refused sale each key has to differ from its value, not merely one of
                // them.
                EXPECT_EQ(store().get(IntKey(key)) == value, granted) << key;
            }
        };
        // One coin short, so the tile may be pressed but no unlock button follows.
        MenuGame game(good.scene, good.price - 1);
        game.pressWhenShown(good.handler, good.item);
        game.wait(0.3);
        EXPECT_FALSE(game.canPress("OnUnlockClick"));
        game.press("OnCloseClick");

        // The coin goes again while the question is open.
        Wallet().earn(1);
        game.pressWhenShown(good.handler, good.item);
        // The question was opened with the full price and is answered with one coin less, so the
        // unlock itself has to refuse.
        Wallet().earn(-1);
        game.walk({"OnUnlockClick", "OnCloseClick"});
        expectGranted(false);

        Wallet().earn(1);
        game.pressWhenShown(good.handler, good.item);
        game.pressWhenShown("OnUnlockClick");
        expectGranted(true);
        // Started at the price less one and got one coin back, so a balance of 0 shows that
        // exactly the price was taken.
        EXPECT_EQ(Wallet().coins(), 0);
    }
}

TEST(Shops, TheQuestionNamesTheKindOfItemOnceWhateverTheItemIsCalled) {
    struct Offer {
        std::string_view scene;
        std::string_view handler;
        int item;
        std::string_view question;
    };
    // "Royal band" gets its kind added, while "Football" already ends in it and "Beach ball" must
    // not become "Beach ball ball".
    const Offer offers[] = {
        {scenes::CueBallsMenu, "CurrentFlag", 1, "Buy the Royal band ball\nfor 500 coins?"},
        {scenes::CueBallsMenu, "CurrentFlag", 2, "Buy the Football\nfor 500 coins?"},
        {scenes::CueBallsMenu, "CurrentFlag", 3, "Buy the Beach ball\nfor 500 coins?"},
        {scenes::FlagCuesMenu, "CurrentFlage", 1, "Buy the United Kingdom cue\nfor 500 coins?"},
        {scenes::FunCuesMenu, "FunCue", 1, "Buy the Candy cane cue\nfor 500 coins?"},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.question);
        MenuGame game(offer.scene, 500);
        game.pressWhenShown(offer.handler, offer.item);
        game.wait(0.3);
        EXPECT_TRUE(game.shows(offer.question));
    }
}

TEST(Shops, WhatIsBoughtThroughTheMenusIsWornOnTheTable) {
    // Enough for exactly the three purchases at 500 each.
    MenuGame game(scenes::MenuRoom, 1500);
    const auto buy = [&](std::string_view shop, std::string_view tile, int item) {
        game.walk({"OnShopClick", "OnCustomObjectClick", shop});
        game.pressWhenShown(tile, item);
        // Steps back out through each menu on the way, so the purchase has to last until the main
        // menu.
        game.walk({"OnUnlockClick", "OnCueBackPress", "OnBackClick", "OnBackClick"});
        EXPECT_TRUE(game.reaches(scenes::MainMenu));
    };
    // Loads the table, lets two frames pass for it to dress the cue and ball, and returns to the
    // room the next purchase starts from. The textures are taken by value, since the objects
    // wearing them go with the scene.
    const auto worn = [&] {
        game.load(scenes::GamePlay);
        game.frames(2);
        std::pair textures{findComponent<Cue>()->object().get<Visual>().material.mainTexture(),
                           game.object(kCueBallName).get<Visual>().material.mainTexture()};
        game.load(scenes::MenuRoom);
        return textures;
    };
    // Items are numbered from 1 and the lists from 0, so item 12 is element 11, and item 7 of the
    // balls is element 6.
    const Texture flag = art::flagCues()[11].texture;
    const Texture skin = art::ballSkins()[6].texture;
    const std::pair plain{art::clubCue().texture, art::clubBall().texture};
    EXPECT_EQ(worn(), plain);
    buy("OnFlagCueClick", "CurrentFlage", 12);
    buy("OnCueBallClick", "CurrentFlag", 7);
    EXPECT_EQ(worn(), std::pair(flag, skin));
    buy("On5XCueClick", "FunCue", 3);
    // A fun cue takes the place of the flag cue, and the ball bought before stays on.
    EXPECT_EQ(worn(), std::pair(art::funCues()[2].texture, skin));

    // The second profile has bought nothing. The first one's choices must not carry over, and the
    // number 51 written as its ball has to give the plain one.
    store().set(keys::CurrentProfile, 2);
    store().set(keys::CueBallTextures[2], 51);
    EXPECT_EQ(worn(), plain);
}

TEST(Shops, ChoosingAnOwnedItemIsFreeAndMovesTheMark) {
    MenuGame game(scenes::FlagCuesMenu, 500);
    for (const int item : {2, 3}) store().set(keys::CueUnlockTex[1][item], 1);
    store().set(keys::CueTextures[1], 2);
    // The chosen tile is marked twice, by its size and by its colour, and the two marks have to
    // agree on any tile asked about.
    const auto standsOut = [&](std::string_view name) {
        const Object& tile = game.object(name);
        const bool isLarge = tile.localScale().x > 1;
        EXPECT_EQ(tile.get<Image>().color, isLarge ? colors::White : colors::Grey) << name;
        return isLarge;
    };
    game.wait(0.3);
    EXPECT_TRUE(standsOut("Flag2"));
    // Item 3 is owned and is chosen at once. Item 4 is not, so it brings up the question, and
    // closing that must leave the mark on 3.
    game.press("CurrentFlage", 3);
    game.pressWhenShown("CurrentFlage", 4);
    game.pressWhenShown("OnCloseClick");
    EXPECT_TRUE(standsOut("Flag3") && !standsOut("Flag2") && !standsOut("Flag4"));
    // The 500 coins would have paid for item 4, so an unwanted sale would show here.
    EXPECT_EQ(Wallet().coins(), 500);
}

TEST(Shops, TheOfflineMessageBuysNothingAndAVideoPays) {
    // One coin short, so the shop offers to earn instead of to unlock.
    MenuGame game(scenes::FunCuesMenu, 499);
    network().fixReachability(Reachability::None);
    game.pressWhenShown("FunCue", 1);
    game.pressWhenShown("OnEarnClick");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("You don't have an internet connection!"));
    // The message must not carry an unlock button that would sell the item behind it.
    EXPECT_FALSE(game.canPress("OnUnlockClick"));

    network().fixReachability(Reachability::Mobile);
    game.pressWhenShown("FunCue", 1);
    game.pressWhenShown("OnEarnClick");
    game.wait(kWholeVideo);
    game.pressWhenShown("FunCue", 1);
    EXPECT_FALSE(game.shows("internet"));
    game.pressWhenShown("OnUnlockClick");
    // The video pays 300: 499 and 300 make 799, and the cue takes 500 of them.
    EXPECT_EQ(Wallet().coins(), 299);
}

TEST(Shops, BoostersOverThePausedTableRefillItsAimAssist) {
    PlayedTable table(TableMode::Computer);
    // Pays for the aim assist at 500 and the first booster at 1000, the two goods bought below.
    Wallet().earn(1500);
    table.breakOff();
    table.pressWhenShown("OnAimAssistClick");
    table.pressWhenShown("OnYesClick");
    for (const char* good : {"OnAimAssistClick", "OnPowerUp1Click"}) {
        table.pressWhenShown(good);
        table.pressWhenShown("OnUnlockClick");
    }
    EXPECT_FALSE(table.canPress("OnPowerUp1Click"));
    // The match underneath has to stand still for as long as the shop is open over it.
    EXPECT_EQ(gameClock().timeScale(), 0);

    table.pressWhenShown("OnBackClick");
    table.wait(0.5);
    // Going back closes the booster shop and must not leave the general shop over the table.
    EXPECT_FALSE(table.isLoaded(scenes::BoosterMenuIngame) || table.isLoaded(scenes::ShopMenu));
    // The table was loaded before the purchase, so its label has to be brought up to date on the
    // way back, and the assist must work at once.
    EXPECT_EQ(table.object("AimAssistText").get<Text>().text, "3");
    table.press("OnAimAssistClick");
    EXPECT_TRUE(isOn(keys::CURRENT_AIM_ASSIST_TYPE));
}

TEST(Shops, AVideoOverALegendMatchPaysCoinsAlsoAfterARestartAndCostsNoTime) {
    PlayedTable table(TableMode::Computer);
    store().set(keys::IsLegend, 1);
    store().set(keys::CurrentMatchLevel, 2);
    store().set(keys::RestartLegend, 1);
    // Reaches the booster shop through the table's own aim assist button and then starts the video
    // there.
    for (const char* button : {"OnAimAssistClick", "OnYesClick", "OnAimAssistClick", "OnEarnClick"})
        table.pressWhenShown(button);
    const int before = Wallet().coins();
    // Reads both clocks afresh on each call: the time for the turn and the time for the whole
    // legend match.
    const auto clocks = [] {
        const GameDefination& flow = **GameDefination::Instance;
        return std::array{flow.guiManager->TurnTimer(), flow.legendTimer};
    };
    const std::array left = clocks();
    table.wait(kWholeVideo);
    EXPECT_EQ(Wallet().coins(), before + 300);
    EXPECT_TRUE(isOn(keys::IsLegend));
    // Compared exactly: not even a fraction of a second may run off either clock during the video.
    EXPECT_EQ(clocks(), left);

    table.pressWhenShown("OnBackClick");
    table.wait(1);
    // Both clocks have to run again after the return, or the equality above could come from clocks
    // that had stopped for good.
    EXPECT_TRUE(clocks()[0] < left[0] && clocks()[1] < left[1]);
}

TEST(Shops, TheArrowsOfALongListTurnItToItsEndsAndBack) {
    for (const std::string_view scene :
         {scenes::FlagCuesMenu, scenes::CueBallsMenu, scenes::SelectionMenu}) {
        SCOPED_TRACE(scene);
        MenuGame game(scene);
        game.wait(0.3);
        EXPECT_FALSE(game.canPress("turnPage", -1));
        int turns = 0;
        // The limit of 20 ends the loop for a list whose forward arrow never goes away; the check
        // after the loop then fails.
        for (; game.canPress("turnPage", 1) && turns < 20; ++turns) {
            game.press("turnPage", 1);
            game.frames(2);
        }
        EXPECT_GT(turns, 0);
        EXPECT_FALSE(game.canPress("turnPage", 1));
        // Counts the same turns down again. A list of three pages takes two turns forward and two
        // back; if the back arrow vanished early, some turns would be left over and the check for
        // 0 would fail.
        for (; game.canPress("turnPage", -1) && turns > 0; --turns) {
            game.press("turnPage", -1);
            game.frames(2);
        }
        EXPECT_EQ(turns, 0);
        EXPECT_TRUE(game.canPress("turnPage", 1));
    }
}

/// The shelves draw their pictures square, as the well behind each rounds the tile: what they show
/// must not change for it, on any page, nor on the chosen tile, which is drawn larger.
TEST(Shops, AShelfShowsItsPicturesAsIfRoundedLikeTheirWells) {
    // A picture that is drawn larger is read a little differently across a rounded outline.
    constexpr int kUnseen = 1;  // Of 255.
    // Changes nothing but the corner radius of pictures that sit in a well, giving them the well's
    // own radius or none, so any difference between two screens comes from that.
    const auto roundPictures = [](bool rounded) {
        for (const auto& object : world().objects()) {
            Object* well = object->parent();
            if (object->name != "Picture" || well == nullptr || well->name != "Well") continue;
            object->get<Image>().look.radius = rounded ? well->get<Image>().look.radius : 0;
        }
    };
    // Counts the pixels where at least one of the four channels differs by more than the unseen
    // step: 1 in each channel is let pass, 2 in one is not. Both pictures must have the same size,
    // as the second is read at the first one's indices.
    const auto differing = [](const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.pixels().size(); ++i) {
            const Pixel p = a.pixels()[i];
            const Pixel q = b.pixels()[i];
            count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                               std::abs(p.a - q.a)}) > kUnseen;
        }
        return count;
    };
    const std::pair<std::string_view, std::string_view> shelves[] = {
        {scenes::FlagCuesMenu, "CurrentFlage"},
        {scenes::CueBallsMenu, "CurrentFlag"},
        {scenes::FunCuesMenu, "FunCue"}};
    for (const auto& [scene, choose] : shelves) {
        SCOPED_TRACE(scene);
        MenuGame game(scene, 1000);
        // Buys the second item so that the shelf has a chosen, larger tile to compare as well.
        game.pressWhenShown(choose, 2);
        game.pressWhenShown("OnUnlockClick");
        game.wait(1);
        // The first picture over the room resolves it apart from the later ones.
        static_cast<void>(game.picture());
        // Ends at the page without a forward arrow, after that page has been compared too.
        for (int page = 0;; ++page) {
            SCOPED_TRACE(page);
            roundPictures(false);
            // Taken with square corners first, and kept while the same page is drawn again with
            // rounded ones; nothing may move between the two.
            const Bitmap square = game.picture();
            roundPictures(true);
            EXPECT_EQ(differing(square, game.picture()), 0);
            if (!game.canPress("turnPage", 1)) break;
            game.press("turnPage", 1);
            game.wait(1);
        }
    }
}

TEST(Shops, NoTwoItemsOfAListLookAlike) {
    // Looks at every 23rd pixel, which keeps comparing all pairs of a long list affordable.
    constexpr int kStride = 23;
    constexpr double kLeastMeanDifference = 2;  // Of 255, over the whole tile.
    const std::pair<std::vector<art::CosmeticArt>, int> lists[] = {
        {art::flagCues(), kFlagCueCount},
        {art::funCues(), kFunCueCount},
        {art::ballSkins(), kBallSkinCount}};
    for (const auto& [items, count] : lists) {
        // Stops at a list of the wrong length, since the numbers sold in the shops run up to these
        // counts.
        ASSERT_EQ(std::ssize(items), count);
        std::vector<Bitmap> tiles;
        for (const art::CosmeticArt& item : items) {
            const Bitmap tile = item.tile.bitmap();
            // Compares with the tiles before it, so each pair is looked at once: four tiles make
            // six comparisons.
            for (std::size_t other = 0; other < tiles.size(); ++other) {
                double sum = 0;
                for (std::size_t i = 0; i < tile.pixels().size(); i += kStride) {
                    const Pixel a = tile.pixels()[i];
                    const Pixel b = tiles[other].pixels()[i];
                    sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                }
                // Scales the sampled sum up to the whole tile and divides by its pixels. With 2300
                // pixels, 100 are sampled; if each differs by 3 the sum is 300, and 300 times 23
                // over 2300 gives a mean of 3, which passes.
                EXPECT_GT(sum * kStride / static_cast<double>(tile.pixels().size()),
                          kLeastMeanDifference)
                    << item.name << " and " << items[other].name;
            }
            // Added after the comparisons, as a tile set against itself would differ by 0 and
            // fail.
            tiles.push_back(tile);
        }
    }
}

}  // namespace
}  // namespace snooker::test
