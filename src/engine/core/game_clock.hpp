// The game's time. It moves in fixed frames and physics steps, whatever the wall clock does.
#pragma once

#include "engine/core/service.hpp"

#include <cstdint>

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr int kStepsPerSecond = 200;
inline constexpr float kFrameSeconds = 1.0F / kFramesPerSecond;
inline constexpr float kStepSeconds = 1.0F / kStepsPerSecond;

class GameClock : public Service<GameClock> {
public:
    [[nodiscard]] float timeScale() const { return timeScale_; }
    /// 0 pauses game time. It takes effect with the next frame.
    void setTimeScale(float scale);

    /// Game seconds that the running frame covers; inside a physics step, the step.
    [[nodiscard]] float deltaTime() const { return inStep_ ? kStepSeconds : frameDelta_; }
    /// Game seconds since the start.
    [[nodiscard]] double time() const { return scaledFrames_ / kFramesPerSecond; }
    /// Seconds since the start as the player lives them: frames count also while paused.
    [[nodiscard]] double realTime() const { return static_cast<double>(frame_) / kFramesPerSecond; }
    [[nodiscard]] std::int64_t frame() const { return frame_; }

    void beginFrame();
    /// Enters the next physics step that the frame covers; false when none is left.
    bool nextStep();

private:
    float timeScale_ = 1;
    float frameDelta_ = kFrameSeconds;
    double scaledFrames_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t steps_ = 0;
    bool inStep_ = false;
};

inline GameClock& gameClock() {
    return GameClock::current();
}
inline float deltaTime() {
    return gameClock().deltaTime();
}
inline void setTimeScale(float scale) {
    gameClock().setTimeScale(scale);
}

}  // namespace engine
