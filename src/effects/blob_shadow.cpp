/*
 * Creates the shadow once and moves it under the ball at each physics step.
 */
#include "effects/blob_shadow.hpp"

#include "engine/physics/collider.hpp"

namespace snooker {

void BlobShadow::onStart() {
    // With radius 0.5 and lift 0.587 this is 0.413.
    drop_ = 2 * object().get<SphereCollider>().radius() - lift_;
    _shadow = instantiate(shadowPrefab, *ShadowParent);
    _shadow->setPosition(ShadowPos);
}

void BlobShadow::onStep() {
    const Vec3 below = object().position() - kUp * drop_;
    if (_shadow->position() != below) _shadow->setPosition(below);
}

}  // namespace snooker
