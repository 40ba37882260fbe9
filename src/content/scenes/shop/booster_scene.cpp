// The booster shop, which is the same in the menus and over the table.
#include "content/scenes/shop/shop_scenes.hpp"

#include "content/scenes/online/adverts.hpp"
#include "content/widgets/page.hpp"
#include "frontend/shop/booster_shop.hpp"

namespace snooker {
namespace {

using namespace widgets;
using Shop = BoosterMenuUIController;

// Takes the same place as the card's price tag and is added after it, so that it covers the price
// while it shows.
Object& addOwnedMark(Object& card, const Placement& where) {
    Object& mark = shape(card, "Owned", theme::AccentLook.rounded(kRound), where).object();
    label(mark, "Label", "Owned",
          theme::Body.weighted(FontWeight::Bold).centered().colored(theme::OnAccent))
        .icon = icons::Check;
    return mark;
}

// Goods are numbered from 1 in the order of the cards, and that number alone picks the price.
// Moving a card here therefore means changing the numbers behind priceOf and kAimAssists too.
void addGoods(const Page& page, Shop& shop) {
    // The option screens call the plain cue level 1.
    const auto cards = page.cards({
        {icons::Bolt, "Cue level 2", HANDLER(shop, OnPowerUp1Click), "A firmer strike"},
        {icons::Bolt, "Cue level 3", HANDLER(shop, OnPowerUp2Click), "A strong strike"},
        {icons::Bolt, "Cue level 4", HANDLER(shop, OnPowerUp3Click), "All the power there is"},
        {icons::Target, fmt::format("{} aim assists", Shop::kAssistsInPack),
         HANDLER(shop, OnAimAssistClick), "See where the ball will go"},
    });
    const Placement foot = at::bottom({0, 24}, {112, 36});
    int good = 0;
    for (const ButtonParts& card : cards) {
        priceTag(card.object(), Shop::priceOf(++good), foot);
        // Aim assists are sold by the pack and can be bought again, so they get no "Owned" mark.
        // The others go into both lists in one step, which keeps an index in PowerUp and in
        // ownedMarks on the same card.
        if (good == Shop::kAimAssists) continue;
        shop.PowerUp.emplace_back(card.button);
        shop.ownedMarks.emplace_back(addOwnedMark(card.object(), foot));
    }
}

// CoinsPopup is the offer here and Popup the refusal, the other way round from the item shops.
// Both messages start without a price, and the controller gets their texts to fill in.
void addPopups(const Page& page, Shop& shop) {
    const Popup offer = page.popup("CoinsPopup", {}, {}, {560, 260});
    offer.message.style = theme::Label.centered().wrapped();
    offer.button({"No", HANDLER(shop, OnCloseClick)});
    offer.button({"Yes", HANDLER(shop, OnUnlockClick), Kind::Accent});
    shop.CoinsPopup = offer.root;
    shop.UnlockText = offer.message;

    const Popup refusal = page.popup("Popup", "Not enough coins");
    refusal.button({"Close", HANDLER(shop, OnCloseClick)});
    refusal.button({"Watch video", HANDLER(shop, OnEarnClick), Kind::Accent, icons::Video});
    shop.Popup = refusal.root;
    shop.CoinsText = refusal.message;
}

}  // namespace

void buildBoosterShop(Scene& scene) {
    const Page page = widgets::page(scene, "Boosters");
    // The controller has to exist before any button is made, since the handlers below are bound to
    // it.
    auto& shop = page.controller<Shop>();
    page.back(HANDLER(shop, OnBackClick));
    shop.assistsLeft = label(panel(page.corner, "Assists", at::size(112, 0)), "Count", {},
                             theme::Label.centered().shrinking(14));
    shop.assistsLeft->icon = icons::Target;
    page.balance();
    // Needs a child named "Backdrop" on the page, as the result is dereferenced at once. Lying
    // inside it, the dark sheet stays behind the cards.
    shop.Bg = shape(*page.root.findChild("Backdrop"), "Bg", {.fill = theme::Sunken.withAlpha(0.9F)})
                  .object();
    addGoods(page, shop);
    addPopups(page, shop);
    shop.VideoAd = adverts::addVideo(page.root).object();
}

}  // namespace snooker
