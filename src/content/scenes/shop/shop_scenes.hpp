// The shops, and the menus that lead to them.
#pragma once

#include "shared/game.hpp"

namespace snooker {

void addShopScenes(SceneList& list);

void buildFlagCueShop(Scene& scene);
void buildCueBallShop(Scene& scene);
void buildFunCueShop(Scene& scene);
void buildRoomShop(Scene& scene);
void buildBoosterShop(Scene& scene);

}  // namespace snooker
