/*
 * Builds scrolling lists and grids, and the tiles, marks and covers that go into them. `scroller`
 * makes a view with an "Items" child, `list` or `tileGrid` gives that child its layout, and
 * callers add their entries to `items`, not to the view. `scrollHints` comes last, because it
 * measures a grid that is already filled.
 */
#include "content/widgets/lists.hpp"

#include "content/widgets/basics.hpp"
#include "frontend/flags.hpp"

namespace snooker::widgets {
namespace {

// Kept free for the scroll bar: on the right of a list, and on all sides of a grid.
constexpr float kBarRoom = 12;

Scroller scroller(Object& parent, std::string name, const Placement& where, Axis axis) {
    auto& view = group(parent, std::move(name), where).add<ScrollView>();
    view.axis = axis;
    view.barColor = theme::Accent.withAlpha(0.55F);
    view.content = addWidget(view.object(), "Items");
    return {view, view.content->object()};
}

}  // namespace

Scroller list(Object& parent, std::string name, const Placement& where, float gap) {
    const Scroller made = scroller(parent, std::move(name), where, Axis::Vertical);
    auto& stack = made.items.add<Stack>(Axis::Vertical, gap);
    stack.fitsContent = true;
    stack.padding.right = kBarRoom;
    return made;
}

Scroller tileGrid(Object& parent, std::string name, const Placement& where, Vec2 cell, Axis axis,
                  int lanes, float gap) {
    const Scroller made = scroller(parent, std::move(name), where, axis);
    auto& grid = made.items.add<Grid>(cell, Vec2(gap));
    grid.axis = axis;
    grid.lanes = lanes;
    grid.fitsContent = true;
    grid.padding = Insets::all(kBarRoom);
    return made;
}

ScrollHints scrollHints(const Scroller& grid) {
    constexpr float kArrow = 40;
    constexpr float kSlack = 8;
    // Lays the items out now, so that the range read next counts them. The bounds are worked out
    // once, so items added later do not change them.
    grid.view.content->rearrange();
    // A range of 400 gives bounds of 192 and -192, each 8 short of half the range.
    const float bound = grid.view.range() / 2 - kSlack;
    // The arrows go into a sibling with the view's placement, so they do not scroll with the
    // items.
    Object& frame = group(*grid.view.object().parent(), "Hints", grid.view.widget().placement());
    // One page is a cell and its gap: 200 wide with a gap of 8 gives 208. A list has no Grid and
    // keeps the view's own step.
    if (const auto* tiles = grid.items.find<Grid>())
        grid.view.pageStep = tiles->cell.x + tiles->spacing.x;
    const auto arrow = [&](Icon glyph, int direction, const Placement& where) -> Object& {
        Object& button = blankButton(frame, HANDLER(grid.view, turnPage, direction),
                                     {.fill = colors::Clear}, where)
                             .object();
        icon(button, glyph, kArrow, theme::Accent);
        return button;
    };
    // Each target is as wide as its offset, so it lies wholly outside the view; 40 must be free on
    // both sides.
    constexpr Vec2 kTarget{kArrow, 2 * kArrow};
    return {grid.items, arrow(icons::Left, -1, at::left({-kArrow, 0}, kTarget)),
            arrow(icons::Right, 1, at::right({-kArrow, 0}, kTarget)), bound, -bound};
}

Scroller countryList(Object& parent, const Placement& where, float cellWidth,
                     const std::function<Handlers(int)>& onPick) {
    const Scroller grid =
        tileGrid(parent, "Countries", where, {cellWidth, 56}, Axis::Vertical, 0, 8);
    // Country numbers start at 1 and include kCountryCount. `onPick` runs here, once for each
    // country, to make the handlers; it is not itself the click.
    for (int number = 1; number <= kCountryCount; ++number) {
        Object& line = blankButton(grid.items, onPick(number), theme::RaisedLook, {}).object();
        flag(line, "Flag", at::left({12, 0}, {46, 33})).texture = flagOf(number);
        label(line, "Label", std::string(country(number).name), theme::Body.shrinking(13),
              at::fill({70, 0, 8, 0}));
    }
    return grid;
}

Tile tile(Object& grid, std::string title, Handlers onClick) {
    constexpr float kStrip = 44;
    constexpr float kRim = 8;
    constexpr float kRadius = theme::kCorner - kRim / 2;
    Button& button = blankButton(grid, std::move(onClick), theme::RaisedLook, {});
    Object& self = button.object();
    // The sunken well stays visible while the picture has no texture. In a 200 x 200 tile it is
    // 184 wide and 200 - 8 - 44 = 148 high.
    Object& well = shape(self, "Well", {.fill = theme::Sunken, .radius = kRadius},
                         at::fill({kRim, kRim, kRim, kStrip}))
                       .object();
    Image& image = picture(well, "Picture", {}, {}, kRadius);

    return {button, image,
            label(self, "Label", std::move(title),
                  theme::Body.weighted(FontWeight::SemiBold).centered().shrinking(11),
                  at::bottomBand(kStrip, Insets::axes(kRim, 0)))};
}

Object& chosenMark(Object& parent) {
    constexpr Look kOutline{.fill = colors::Clear, .radius = theme::kCorner};
    return shape(parent, "Chosen", kOutline.bordered(theme::Accent, 2)).object();
}

Object& priceTag(Object& parent, int price, const Placement& where) {
    Object& tag = shape(parent, "Price", theme::PanelLook.rounded(kRound), where).object();
    coin(tag, at::left({8, 0}, {18, 18}));
    label(tag, "Amount", std::to_string(price),
          theme::Body.weighted(FontWeight::Bold).centered().shrinking(11), at::fill({26, 0, 8, 0}));
    return tag;
}

Object& lockCover(Object& parent, int price) {
    // Made with `shape`, which does not set `blocksTouches` as `panel` does.
    Object& cover =
        shape(parent, "Lock", {.fill = {0, 0, 0, 0.55F}, .radius = theme::kCorner - 4}).object();
    // With a price, the icon moves up by 20 to make room for the tag below it; a price of zero or
    // less gives a centred icon and no tag.
    icon(cover, icons::Lock, 36, theme::Ink, at::center({0, price > 0 ? 20 : 0}, {48, 48}));
    if (price > 0) priceTag(cover, price, at::center({0, -22}, {96, 32}));
    return cover;
}

}  // namespace snooker::widgets
