// Components that settle which way an object faces, whatever turns under it or round it.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// Keeps the world rotation that its object had at the start.
class BallRotation : public Component {
public:
    void onStart() override { rotation = object().rotation(); }

private:
    void onLateFrame() override { object().setRotation(rotation); }

    Quat rotation = kNoRotation;
};

/// A billboard: its back, the side that a picture is on, faces the camera.
class LookAtScript : public Component {
public:
    Ref<Object> camera;

private:
    void onFrame() override {
        logInfo("look at");
        object().lookAt(camera->position());
        object().rotate({0, 180, 0});
    }
};

}  // namespace snooker
