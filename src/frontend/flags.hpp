// The countries' flags, about 10:7, with rounded corners.
#pragma once

#include "engine/render/texture.hpp"
#include "shared/countries.hpp"
#include "shared/game.hpp"

namespace snooker {

/// Empty for 0 and for a number outside the list, so that a flag's image then shows nothing.
Texture flagOf(int countryNumber);
/// The pixels of a country's flag, from a file that is read once. It may be called on any thread.
Bitmap flagPicture(int countryNumber);

}  // namespace snooker
