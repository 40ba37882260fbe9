// The snooker table as it is seen, built from table_layout.hpp.
#pragma once

#include "engine/render/material.hpp"
#include "shared/game.hpp"

namespace snooker::art {

/// Adds the table and returns the material of its cloth, whose main texture is cloth 1.
Material addTable(Scene& scene);

/// The main texture of the cloth that is on the table now; empty without a table.
Texture presentCloth();

}  // namespace snooker::art
