// The canopy over the table's lamps, built about the middle of its lower edge.
#pragma once

#include "engine/render/mesh.hpp"
#include "shared/game.hpp"

namespace snooker::art {

/// With its light in its vertex colours.
MeshData canopyMesh();
/// The haze in its light, down to `drop` below it, to be added to the picture.
MeshData hazeMesh(float drop);

}  // namespace snooker::art
