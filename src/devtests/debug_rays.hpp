// Rays along an object's forward axis, drawn as red debug lines to what they hit.
#pragma once

#include "engine/physics/physics.hpp"
#include "shared/game.hpp"

namespace snooker {

inline constexpr float kDebugRayReach = 100;

/// Draws the line from an object to the hit, if there is one.
void showHit(const Object& from, const std::optional<Hit>& hit);
/// Casts along the object's forward axis, and draws the hit.
std::optional<Hit> showRayAhead(const Object& from, float reach = kDebugRayReach,
                                LayerMask layers = kDefaultCastLayers);

class DebugRay : public Component {
public:
    explicit DebugRay(float reach = kDebugRayReach) : reach_(reach) {}

private:
    void onFrame() override { showRayAhead(object(), reach_); }

    float reach_;
};

class _BALLFORCE_RAY : public DebugRay {};
class _PossibalityCheck : public DebugRay {};

class _distRay : public DebugRay {
public:
    static constexpr float kReach = 12.42F;

    _distRay() : DebugRay(kReach) {}
};

/// At a press, logs the name of what it faces.
class _ScreenTouchControl : public Component {
    void onFrame() override;
};

}  // namespace snooker
