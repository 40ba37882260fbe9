// Lists and grids that scroll. Add the items to `items`.
#pragma once

#include "content/widgets/buttons.hpp"
#include "engine/ui/scroll_view.hpp"
#include "frontend/scroll_hints.hpp"

#include <functional>
#include <string>

namespace snooker::widgets {

struct Scroller {
    ScrollView& view;
    Object& items;
};

/// Rows from the top down; give each `at::size(0, height)`.
Scroller list(Object& parent, std::string name, const Placement& where, float gap = 8);

/// Equal tiles, as many across as fit unless `lanes` says how many.
Scroller tileGrid(Object& parent, std::string name, const Placement& where, Vec2 cell,
                  Axis axis = Axis::Vertical, int lanes = 0, float gap = theme::kGap);

/// Arrows just outside both ends of a horizontal grid of fixed width, which holds all its tiles.
ScrollHints scrollHints(const Scroller& grid);

/// Every country, by flag and name. `onPick` gives the handlers for a country's number.
Scroller countryList(Object& parent, const Placement& where, float cellWidth,
                     const std::function<Handlers(int)>& onPick);

struct Tile {
    Button& button;
    Image& picture;  ///< All but the title's strip; without a texture it is a dark well.
    Text& title;

    [[nodiscard]] Object& object() const { return button.object(); }
};

/// A picture over a title, for a tile grid.
Tile tile(Object& grid, std::string title, Handlers onClick);
/// An accent outline round a tile or a row.
Object& chosenMark(Object& parent);
/// A coin and an amount on a small plate, 96 x 32 at best.
Object& priceTag(Object& parent, int price, const Placement& where);
/// Dims its parent and shows a padlock, with a price in coins if that is above 0.
Object& lockCover(Object& parent, int price = 0);

}  // namespace snooker::widgets
