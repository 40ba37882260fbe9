#include "engine/core/game_clock.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kMaxTimeScale = 100;
}

void GameClock::setTimeScale(float scale) {
    timeScale_ = std::isfinite(scale) ? std::clamp(scale, 0.0F, kMaxTimeScale) : 1;
}

void GameClock::beginFrame() {
    ++frame_;
    scaledFrames_ += timeScale_;
    frameDelta_ = kFrameSeconds * timeScale_;
}

bool GameClock::nextStep() {
    // Counted in whole frames and steps, so that no rounding builds up.
    inStep_ =
        static_cast<double>((steps_ + 1) * kFramesPerSecond) <= scaledFrames_ * kStepsPerSecond;
    if (inStep_) ++steps_;
    return inStep_;
}

}  // namespace engine
