// What the adverts show: the game's own tips, and a short clip of a pot. Each fills in an object
// that carries an Advert.
#pragma once

#include "shared/game.hpp"

namespace snooker::adverts {

void topBannerLook(Object& root);
void bottomBannerLook(Object& root);
void interstitialLook(Object& root);
void videoLook(Object& root);

}  // namespace snooker::adverts
