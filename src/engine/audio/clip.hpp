// A sound, as the recipe that makes it.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;

/// One channel at kSampleRate, within -1..1.
using Samples = std::vector<float>;

/// A small value: copy it into a component's field. The samples are made when it is first heard,
/// so a silent run never pays for them. A default clip is silence.
struct Clip {
    std::string_view name;  ///< Unique among clips.
    /// Must be pure: it may run on another thread.
    Samples (*synthesise)() = nullptr;

    explicit operator bool() const { return synthesise != nullptr; }
};

}  // namespace engine
