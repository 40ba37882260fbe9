// The club room round the table.
#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "shared/game.hpp"

namespace snooker::art {

/// Floor, walls and furniture, and on layout::kOverheadLayer the canopy lamp and the ceiling.
void addRoom(Scene& scene);

struct Showroom {
    Material cloth;
    Camera& camera;  ///< The main camera: the table at the right, and dark at the left.
};

/// The backdrop of the menus: the room and the table, with the balls set up for a frame.
Showroom addShowroom(Scene& scene);

}  // namespace snooker::art
