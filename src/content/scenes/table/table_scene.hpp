// The scene in which frames are played.
#pragma once

#include "content/scenes/table/table_parts.hpp"

namespace snooker {

struct TableScene {
    TableParts table;
    DisplayParts display;
};

/// Builds the room, the table and its display, for a variant of the scene to add to.
TableScene buildTableScene(Scene& scene);

void addTableScenes(SceneList& list);

}  // namespace snooker
