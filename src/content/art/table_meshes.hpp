// The table's parts, one mesh for each material, in world space.
#pragma once

#include "engine/render/mesh.hpp"
#include "shared/game.hpp"

namespace snooker::art {

MeshData bedMesh();
/// The cushions, and the cloth that falls into the pockets.
MeshData cushionMesh();
MeshData railMesh();
/// Apron and legs.
MeshData frameMesh();
MeshData leatherMesh();
MeshData brassMesh();
MeshData netMesh();

}  // namespace snooker::art
