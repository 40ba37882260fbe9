// The camera's torch, lit for a moment when a bullet fires.
#pragma once

#include "engine/services/device_camera.hpp"
#include "shared/game.hpp"

namespace snooker {

class FlashLightOnOff : public Component {
public:
    void FL_Start();
    void FL_Stop();

    void onDestroy() override { FL_Stop(); }

private:
    std::unique_ptr<DeviceCamera> camera1;  ///< Held while the torch is lit.
};

}  // namespace snooker
