// What every header of the game starts from: the engine's core, under the game's namespace.
#pragma once

#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/run_static.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/target.hpp"

namespace snooker {
using namespace engine;
}
