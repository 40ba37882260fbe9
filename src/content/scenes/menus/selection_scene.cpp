/*
 * Builds the page on which a table is chosen: a row of tiles, one for each cloth, two hidden
 * buttons for going on, and the popups for buying. The tiles report their number to the
 * controller, which also gets the cover and the mark of each. The price on the covers and in the
 * offer comes from the same constant, so the two agree.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/art/cloths.hpp"
#include "content/widgets/page.hpp"
#include "frontend/table_selection.hpp"

namespace snooker {
namespace {

using namespace widgets;

void addTables(const Page& page, SelectionManager& menu) {
    constexpr float kGap = 48;  // Room for the chosen one to grow.
    const Scroller grid = tileGrid(page.content, "Tables", at::center({0, 44}, {1160, 360}),
                                   {300, 220}, Axis::Horizontal, 1, kGap);
    // Repeats the gap at both ends of the row, as the spacing lies only between tiles. Without it
    // the first and last tile would have no room to grow outwards.
    grid.items.get<Grid>().padding = Insets::axes(kGap, 0);
    for (int number = 1; number <= art::kClothCount; ++number) {
        const Tile table = tile(grid.items, fmt::format("{} · {}", number, art::clothName(number)),
                                HANDLER(menu, OnTableClick, number));
        table.picture.texture = art::clothPreview(number);
        table.picture.fit = Image::Fit::Contain;
        // Entries go in by cloth number, so table 1 has index 0. Every tile gets a cover and a
        // mark, the first included, and it is for the controller to show the right ones. The cover
        // lies on the picture alone, while the mark belongs to the whole tile.
        menu.Table.push_back({table.object(),
                              lockCover(table.picture.object(), SelectionManager::kTablePrice),
                              chosenMark(table.object())});
    }
    menu.tableGrid = scrollHints(grid);
}

}  // namespace

void buildSelectionMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Choose a table");
    auto& menu = page.controller<SelectionManager>();
    page.back(HANDLER(menu, OnBackClick));
    page.balance();
    addTables(page, menu);
    label(page.content, "Hint", "The daily bonus opens tables for free.", theme::Note,
          at::bottomLeft({0, 0}, {600, theme::kButtonHeight}))
        .icon = icons::Gift;
    // Both ways onward are built and hidden, so neither can be pressed until the controller shows
    // one.
    menu.PlayBtn = hidden(page.next("Play", HANDLER(menu, OnPlayClick)).object());
    menu.NxtBtn = hidden(page.next("Next", HANDLER(menu, OnNextClick), icons::Forward).object());

    const Popup offer = page.popup("buyMenu", "Buy this table?",
                                   fmt::format("It costs {} coins, and opens for all profiles.",
                                               SelectionManager::kTablePrice));
    offer.button({"Cancel", HANDLER(menu, OnBuyCancelClick)});
    offer.button({"Buy", HANDLER(menu, OnBuyOkClick), Kind::Accent});
    menu.buyMenu = offer.root;
    // A popup apart from the offer, with a single button, so a refusal leaves nothing to confirm.
    const Popup refusal = page.popup("noCoinsMenu", "Not enough coins",
                                     "You don't have enough coins to buy this table.");
    refusal.button({"OK", HANDLER(menu, OnOkClick)});
    menu.noCoinsMenu = refusal.root;
}

}  // namespace snooker
