// The sheet on which a match's options are chosen, for every screen that has one.
#pragma once

#include "content/widgets/page.hpp"

namespace snooker {

class MatchOptions;

/// A panel that holds that many rows.
Object& optionSheet(const widgets::Page& page, int rows);

void addRedsChoice(Object& rows, MatchOptions& menu);
void addFramesChoice(Object& rows, MatchOptions& menu);
void addClothChoice(Object& rows, MatchOptions& menu);

}  // namespace snooker
