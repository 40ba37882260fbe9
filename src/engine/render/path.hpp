// Smooth paths through a list of points.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

#include <span>
#include <vector>

namespace engine {

class Object;

/// The point at `fraction` (0..1) of the Catmull-Rom spline through `points`, on which every span
/// takes an equal share. A path that ends where it starts is a smooth loop; an empty one gives
/// zero.
Vec3 pointOnPath(std::span<const Vec3> points, float fraction);
/// Draws the path with debug lines.
void drawPath(std::span<const Vec3> points, Color color = colors::White);

// The same for a path through the places of marker objects.
Vec3 pointOnPath(std::span<const Ref<Object>> markers, float fraction);
void drawPath(std::span<const Ref<Object>> markers, Color color = colors::White);
void putOnPath(Object& object, std::span<const Ref<Object>> markers, float fraction);

}  // namespace engine
