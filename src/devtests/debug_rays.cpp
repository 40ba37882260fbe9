/*
 * Casts rays ahead of an object and shows or logs what they hit. showRayAhead casts, draws through
 * showHit and returns the hit for its caller to use.
 */
#include "devtests/debug_rays.hpp"

#include "engine/platform/input.hpp"
#include "engine/render/debug_view.hpp"

namespace snooker {

void showHit(const Object& from, const std::optional<Hit>& hit) {
    if (hit) debugLine(from.position(), hit->point, colors::Red);
}

std::optional<Hit> showRayAhead(const Object& from, float reach, LayerMask layers) {
    const auto hit = rayCast({from.position(), from.forward()}, reach, layers);
    showHit(from, hit);
    return hit;
}

void _ScreenTouchControl::onFrame() {
    if (!input().pointer().began) return;
    // Casts directly, so this ray is logged but not drawn.
    if (const auto hit = rayCast({object().position(), object().forward()}, kDebugRayReach)) {
        logInfo("{}", hit->object().name);
    }
}

}  // namespace snooker
