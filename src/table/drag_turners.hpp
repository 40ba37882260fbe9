// Two plain forerunners of the cue's aiming: a sideways drag turns the object, with momentum.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class DragTurner : public Component {
public:
    float orbitScreenToWorldRatio = 1;
    float distWeight;

protected:
    enum class Fingers { Any, ExactlyOne };

    /// `damping` is the share of its speed that it loses in a second.
    DragTurner(float weight, float damping, Fingers fingers)
        : distWeight(weight), damping_(damping), fingers_(fingers) {}

private:
    void onFrame() override;

    float damping_;
    Fingers fingers_;
    float orbitSpeed = 0;  ///< Degrees a frame.
};

class Gestures : public DragTurner {
public:
    Gestures() : DragTurner(2, 5, Fingers::Any) {}
};

class Gesture_FoldView : public DragTurner {
public:
    Gesture_FoldView() : DragTurner(0.2F, 10, Fingers::ExactlyOne) {}
};

}  // namespace snooker
