// The shapes that models are built from. MeshData has the means to place and merge them.
#pragma once

#include "engine/render/mesh.hpp"

#include <span>

namespace engine::shapes {

/// A sheet of `columns` x `rows` cells, whose vertices `vertexAt` gives for (0, 0) to (1, 1). From
/// the front the first coordinate runs to the right and the second down.
MeshData sheet(int columns, int rows, const std::function<Vertex(Vec2)>& vertexAt);

/// Flat on y = 0, facing up, with the top of its picture toward +z.
MeshData plane(Vec2 size, int columns = 1, int rows = 1);
MeshData box(Vec3 size);
/// u runs once round it, with 0.5 toward -z; v runs from the top pole (0) to the bottom one (1).
MeshData sphere(float radius, int segments = 32);
/// Upright, closed and centred.
MeshData cylinder(float radius, float height, int segments = 24);

// A profile is a list of points, from the top down along the outside. Its normals are smooth, and
// a point given twice makes a sharp edge.

/// Turns a profile of (radius, y) about the y axis. u runs round as on the sphere, v along the
/// profile, both 0..1.
MeshData lathe(std::span<const Vec2> profile, int segments = 24);
/// Draws a profile of (offset, y) along a level path, with mitred corners. Seen from above, a
/// positive offset lies to the right of the way. u and v are the lengths along path and profile.
/// A point of the path given twice makes a sharp corner; a path that ends at its start is closed.
MeshData extrusion(std::span<const Vec2> profile, std::span<const Vec3> path);
/// A flat polygon of (x, z) corners at height `y`, facing up. It may be concave; uv is (x, z).
MeshData polygon(std::span<const Vec2> outline, float y);

}  // namespace engine::shapes
