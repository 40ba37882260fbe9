// The heights and the six spots that the table's components reckon with.
#pragma once

#include "shared/game.hpp"

#include <array>

namespace snooker {

/// Of the centre of a ball on the cloth.
inline constexpr float kBallHeight = 2;
/// Of the guide's lines and markers, just over the cloth.
inline constexpr float kLineHeight = 1.6F;
/// Yellow to black.
inline constexpr std::array<Vec3, 6> kColourSpots{{
    {-12.23235F, kBallHeight, -13.77111F},
    {-12.23235F, kBallHeight, -4.974925F},
    {-12.23235F, kBallHeight, -9.5F},
    {5.17F, kBallHeight, -9.5F},
    {18.9F, kBallHeight, -9.5F},
    {28.21F, kBallHeight, -9.5F},
}};

}  // namespace snooker
