/*
 * Builds the menus that lead to the shops and enters them, together with the shops themselves, in
 * the game's list of scenes. Each menu is a page with its controller and a set of cards, whose
 * handlers call that controller. Nothing is built when the list is filled: an entry pairs a
 * scene's name with the function that builds it.
 */
#include "content/scenes/shop/shop_scenes.hpp"

#include "content/scenes/online/adverts.hpp"
#include "content/widgets/page.hpp"
#include "frontend/shop/shelf.hpp"
#include "frontend/shop/shop_menus.hpp"

namespace snooker {
namespace {

using namespace widgets;

void buildShopMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Shop");
    auto& shop = page.controller<ShopMenuUIController>();
    page.back(HANDLER(shop, OnBackClick));
    page.balance();
    page.cards({
        {icons::Palette, "Cues and balls", HANDLER(shop, OnCustomObjectClick),
         "Bring your own style to the table", Kind::Accent},
        {icons::Bolt, "Boosters", HANDLER(shop, OnBoosterClick), "Stronger cues and aim assists"},
        {icons::Video, "Free coins", HANDLER(shop, OnFreeCoinsClick),
         fmt::format("Watch a video for {} coins", RewardedVideoButton::kReward)},
    });
    // Made along with the page and handed to the controller, which decides when to show it.
    shop.Popup = page.notice("You don't have an internet connection", icons::Offline);
    shop.Ad = adverts::addVideo(page.root).object();
}

void buildCosmeticsMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Cues and balls");
    auto& menu = page.controller<CustomObjectMenuUIController>();
    page.back(HANDLER(menu, OnBackClick));
    page.balance();
    // The counts of flags and patterns follow their constants, but "Five" and "Three" are plain
    // words, to be changed by hand when that stock changes.
    page.cards({
        {icons::Flag, "Flag cues", HANDLER(menu, OnFlagCueClick),
         fmt::format("The colours of {} countries", kFlagCueCount), Kind::Accent},
        {icons::Palette, "Cue balls", HANDLER(menu, OnCueBallClick),
         fmt::format("{} patterns for the white", kBallSkinCount)},
        {icons::Brush, "Fun cues", HANDLER(menu, On5XCueClick), "Five that turn heads"},
        {icons::Room, "Rooms", HANDLER(menu, OnRoomSelectClick), "Three for your collection"},
    });
}

void buildUnlockModeMenu(Scene& scene) {
    const Page page = widgets::page(scene, "More modes");
    auto& menu = page.controller<UnlockModeMenuUIController>();
    page.back(HANDLER(menu, OnBackClick));
    const std::string notYet = "Not on offer yet";
    for (const ButtonParts& mode : page.cards({{icons::Chart, "League", {}, notYet},
                                               {icons::Trophy, "Knockout", {}, notYet},
                                               {icons::Premium, "Pro league", {}, notYet}})) {
        // These cards have no handlers, so they are switched off rather than left to take a press
        // that does nothing.
        mode.button.interactable = false;
    }
    label(page.content, "Caption", "No menu leads to this page. Back leads to the shop.",
          theme::Note.centered(), at::bottomBand(48));
}

}  // namespace

// Appends to the list and leaves the entries already in it alone. Both booster scenes share one
// builder, so a change to that page shows in the menus and over the table. The last entry has a
// literal name instead of a constant from scenes, and carries a description.
void addShopScenes(SceneList& list) {
    using namespace scenes;
    list.insert(list.end(),
                {
                    {ShopMenu, buildShopMenu},
                    {CustomObjectMenu, buildCosmeticsMenu},
                    {FlagCuesMenu, buildFlagCueShop},
                    {CueBallsMenu, buildCueBallShop},
                    {FunCuesMenu, buildFunCueShop},
                    {RoomSelectMenu, buildRoomShop},
                    {BoosterMenu, buildBoosterShop},
                    {BoosterMenuIngame, buildBoosterShop},
                    {"UnlockModeMenu", buildUnlockModeMenu, {}, "Modes that are not on sale yet"},
                });
}

}  // namespace snooker
