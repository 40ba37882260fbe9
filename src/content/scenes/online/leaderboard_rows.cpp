/*
 * Builds the leaderboard's rows and their headings from one set of column helpers, so that the
 * words stand over the values. A row function has begin() give the object its plate, place number
 * and component, then points that component's fields at the remaining labels. The labels start out
 * empty and are filled through the component.
 */
#include "content/scenes/online/leaderboard_rows.hpp"

#include "content/widgets/basics.hpp"
#include "content/widgets/icons.hpp"
#include "online/leaderboard/score_rows.hpp"

namespace snooker::leaderboard_rows {

using namespace widgets;

namespace {

constexpr TextStyle kName = theme::Lead;
constexpr TextStyle kNumber = theme::Lead.weighted(FontWeight::Bold).shrinking(12);

Text& placeColumn(Object& row, std::string text = {},
                  const TextStyle& style = kNumber.colored(theme::Quiet)) {
    return label(row, "Place", std::move(text), style.centered(), at::leftBand(72, {.left = 8}));
}

Text& nameColumn(Object& row, std::string text = {}, const TextStyle& style = kName) {
    // Measured from the right edge, the name ends at 310, the detail spans 300 to 180 and the
    // value 164 to 24. Widening one column means moving its neighbours. Rows without a detail keep
    // the gap.
    return label(row, "Name", std::move(text), style, at::fill({.left = 148, .right = 310}));
}

Text& detailColumn(Object& row, std::string text = {},
                   const TextStyle& style = kName.shrinking(12)) {
    // The alignment is applied on top of the style passed in, so a heading in Caption lines up
    // with the numbers below it.
    return label(row, "Detail", std::move(text), style.aligned(Align::End),
                 at::rightBand(120, {.right = 180}));
}

Text& valueColumn(Object& row, std::string text = {}, const TextStyle& style = kNumber) {
    return label(row, "Value", std::move(text), style.aligned(Align::End),
                 at::rightBand(140, {.right = 24}));
}

Placement flagPlace() {
    return at::left({90, 0}, {40, 30});
}

/// The plate, and the row's component with its number.
template <class T>
T& begin(Object& row) {
    row.name = "Row";
    row.add<Widget>().place(at::size(0, kRowHeight));
    row.add<Image>(Look{.fill = theme::Ink.withAlpha(0.05F), .radius = 10});
    T& shown = row.add<T>();
    // Any T used here needs a uID field that takes the label.
    shown.uID = placeColumn(row);
    return shown;
}

}  // namespace

void addHeadings(Object& parent, const Headings& headings, const Placement& where) {
    Object& row = group(parent, "Headings", where);
    placeColumn(row, "RANK", theme::Caption);
    nameColumn(row, headings.name, theme::Caption);
    if (!headings.detail.empty()) detailColumn(row, headings.detail, theme::Caption);
    valueColumn(row, headings.value, theme::Caption);
}

void player(Object& row) {
    auto& shown = begin<SetScore_IND>(row);
    shown.uName = nameColumn(row);
    shown.uScore = valueColumn(row);
    shown.countryID = flag(row, "Flag", flagPlace());
}

void compatriot(Object& row) {
    auto& shown = begin<SetScore_NAT>(row);
    row.tag = "national";
    shown.uName = nameColumn(row);
    shown.uScore = valueColumn(row);
    shown.uLevel = detailColumn(row);
    // The icon takes the flag's place, so names start at the same x as in the other lists.
    icon(row, icons::Person, 24, theme::Quiet, flagPlace());
}

void country(Object& row) {
    auto& shown = begin<SetScore_INT>(row);
    shown.countryName = nameColumn(row);
    shown.uPlayers = detailColumn(row);
    shown.uPoints = valueColumn(row);
    shown.countryID = flag(row, "Flag", flagPlace());
}

void bestBreak(Object& row) {
    auto& shown = begin<SetScore_BRK>(row);
    // In this component uPlayers is the name column, whereas country() uses a field of that name
    // for the detail column.
    shown.uPlayers = nameColumn(row);
    shown.uScore = valueColumn(row);
    shown.countryID = flag(row, "Flag", flagPlace());
}

}  // namespace snooker::leaderboard_rows
