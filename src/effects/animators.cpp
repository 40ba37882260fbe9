#include "effects/animators.hpp"

namespace snooker {
namespace {

/// Goes from 0 to 1 and back as the game runs, `rate` ways a second.
float pingPong(float rate) {
    return static_cast<float>(std::abs(std::remainder(gameClock().time() * rate, 2.0)));
}

}  // namespace

void Rotate::onFrame() {
    const Quat turn = angleAxis(degreesPerSecond * deltaTime(), rotateAxis);
    const Quat before = object().rotation();
    object().setRotation(worldSpace ? turn * before : before * turn);
}

void PingPong::onFrame() {
    object().setLocalPosition(lerp(posMin, posMax, pingPong(1 / lerpTime)));
}

void SwingingLight::onFrame() {
    object().setLocalRotation(
        slerp(fromEuler(swingMin), fromEuler(swingMax), pingPong(1 / swingTime)));
}

void PulsateMaterialProperty::onFrame() {
    material.set(propertyName, lerp(minVal, maxVal, pingPong(pulsateSpeed)));
}

}  // namespace snooker
