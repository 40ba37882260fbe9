// The display over the table, and the components of the rules that work it.
#pragma once

#include "content/scenes/table/table_parts.hpp"

namespace snooker {

/// Builds every widget of the table scene, wires the manager's components, and adds the frame
/// opener.
DisplayParts buildDisplay(Scene& scene, const TableParts& table);

}  // namespace snooker
