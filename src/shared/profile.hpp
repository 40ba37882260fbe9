// The three player profiles, and which of them is playing.
#pragma once

#include "shared/keys.hpp"

namespace snooker {

inline constexpr int kProfileCount = 3;

/// The number of the active profile, 1 to 3; 0 when there is none.
inline int activeProfile() {
    return engine::store().get(keys::CurrentProfile);
}

}  // namespace snooker
