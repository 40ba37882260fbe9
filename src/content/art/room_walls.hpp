// The club room's walls, with what hangs on them and stands before them.
#pragma once

#include "content/art/table_layout.hpp"
#include "engine/render/mesh.hpp"

namespace snooker::art {

/// A wall is a row of bays between pilasters.
inline constexpr float kBayWidth = 18;
inline constexpr Vec2 kHalfRoom{4 * kBayWidth, 3 * kBayWidth};
inline constexpr float kCeilingHeight = 42;
inline constexpr int kWallCount = 4;

/// One mesh for each material, in world space and not yet lit.
struct WallMeshes {
    MeshData paper;
    MeshData wood;
    MeshData plain;     ///< Coloured by its vertices alone.
    MeshData pictures;  ///< On a texture of kPictureCount pictures side by side.
    MeshData glowing;   ///< The lamp shades.
};

inline constexpr int kPictureCount = 3;

WallMeshes wallMeshes(int wall);
/// Where the wall lamps burn.
std::vector<Vec3> sconcePlaces();

}  // namespace snooker::art
