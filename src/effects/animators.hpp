// Small endless movements: spinning, sliding, swinging and pulsing.
#pragma once

#include "engine/render/material.hpp"
#include "shared/game.hpp"

namespace snooker {

class Rotate : public Component {
public:
    Vec3 rotateAxis = kUp;
    float degreesPerSecond = 45;
    bool worldSpace = false;

private:
    void onFrame() override;
};

/// Slides to and fro between two local positions.
class PingPong : public Component {
public:
    float lerpTime = 5;  ///< Seconds each way.
    Vec3 posMin = kZero;
    Vec3 posMax = kZero;

private:
    void onFrame() override;
};

/// Swings to and fro between two local rotations, given as Euler angles.
class SwingingLight : public Component {
public:
    float swingTime = 5;  ///< Seconds each way.
    Vec3 swingMin = kZero;
    Vec3 swingMax = kZero;

private:
    void onFrame() override;
};

class PulsateMaterialProperty : public Component {
public:
    Material material;
    std::string propertyName;
    float minVal = 0;
    float maxVal = 1;
    float pulsateSpeed = 1;

private:
    void onFrame() override;
};

}  // namespace snooker
