// The rows of the leaderboard's lists, and the headings over them.
#pragma once

#include "engine/ui/placement.hpp"
#include "shared/game.hpp"

#include <string>

namespace snooker::leaderboard_rows {

inline constexpr float kRowHeight = 46;

/// The words over the columns; an empty one has no column.
struct Headings {
    std::string name;
    std::string detail;
    std::string value;
};

void addHeadings(Object& parent, const Headings& headings, const Placement& where);

// Each fills in one row.
void player(Object& row);
void compatriot(Object& row);
void country(Object& row);
void bestBreak(Object& row);

}  // namespace snooker::leaderboard_rows
