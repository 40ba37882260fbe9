// The lamps over the table, and the materials that they light.
#pragma once

#include "content/art/table_layout.hpp"
#include "engine/render/material.hpp"

namespace snooker::art {

/// The middle one of three lamps in a row along the table.
inline constexpr Vec3 kLampCenter{layout::kCenter.x, 25, layout::kCenter.z};
inline constexpr float kLampSpacing = 15;

/// The order of drawing. Among the opaque, what hides most comes first.
namespace queues {
inline constexpr int Table = 1;
inline constexpr int Bed = 2;
inline constexpr int Furniture = 3;
inline constexpr int Walls = 4;
/// Blended, and before the guide's lines and markers, which have queue 0.
inline constexpr int Shadows = -2;
inline constexpr int Balls = -1;
}  // namespace queues

/// A variant of one of the shaders that include club.glsl. One that makes its own shape instead of
/// drawing its mesh does not stay on its mesh.
Shader clubShader(const std::string& file, const std::string& variant = {},
                  bool staysOnItsMesh = true);

struct Finish {
    float gloss;  ///< How much it mirrors, 0..1.
    float blur;   ///< Of what it mirrors, in radians.
    float metal = 0;
};

Material polished(Color color, Texture texture, Finish finish);

/// Black, with the strength of its texture's alpha.
Material shadowMaterial(Texture shape);
/// Where on the bed the shadow of a point falls.
Vec3 shadowOf(Vec3 point);

}  // namespace snooker::art
