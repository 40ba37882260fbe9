/*
 * Turns an object by a sideways drag and lets it coast: movement adds to a speed, which damping
 * then reduces.
 */
#include "table/drag_turners.hpp"

#include "engine/platform/input.hpp"

namespace snooker {

void DragTurner::onFrame() {
    constexpr float kGain = 0.1F;
    const std::vector<Touch>& touches = input().touches();
    const bool isHeld = fingers_ == Fingers::Any ? !touches.empty() : touches.size() == 1;
    if (isHeld && touches.front().phase == TouchPhase::Moved) {
        orbitSpeed += touches.front().delta.x * (1 + distWeight) * orbitScreenToWorldRatio * kGain *
                      deltaTime();
    }
    // Damping 5 over 0.02 seconds keeps 0.9 of it.
    orbitSpeed *= 1 - damping_ * deltaTime();
    object().rotate(kUp * orbitSpeed);
}

}  // namespace snooker
