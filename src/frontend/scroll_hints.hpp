// The two arrows that tell the player that a row of tiles goes on.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// The grid's local x runs from +half its scrolling range at the start to -half at the end.
struct ScrollHints {
    Ref<Object> grid;
    Ref<Object> NextArrow;      ///< At the left: shown while the grid's x is below `minPos`.
    Ref<Object> PreviousArrow;  ///< At the right: shown while it is above `maxPos`.
    float minPos = 0;
    float maxPos = 0;

    /// Call it every frame.
    void update() const {
        NextArrow->setActive(grid->localPosition().x < minPos);
        PreviousArrow->setActive(grid->localPosition().x > maxPos);
    }
};

}  // namespace snooker
