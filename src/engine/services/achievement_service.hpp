// Our stand-in for a game-services account: achievement reports go to the log.
#pragma once

#include "engine/core/log.hpp"

#include <string_view>

namespace engine {

/// `progress` is a percentage.
inline void reportAchievement(std::string_view identifier, int progress) {
    logInfo("Achievement {}: {}%", identifier, progress);
}

}  // namespace engine
