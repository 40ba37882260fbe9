/*
 * Lights the torch by opening a camera with a running preview, and puts it out by releasing that
 * camera.
 */
#include "sidegames/torch.hpp"

namespace snooker {

void FlashLightOnOff::FL_Start() {
    // A start while the torch is lit keeps the camera already held.
    if (camera1) return;
    DeviceCamera::listCameras();
    camera1 = DeviceCamera::open(0);
    if (!camera1) return;

    DeviceCamera::Parameters parameters = camera1->getParameters();
    parameters.setFlashMode("torch");
    camera1->setParameters(std::move(parameters));
    camera1->startPreview();
}

void FlashLightOnOff::FL_Stop() {
    // Lets the stop run twice, as when the component is destroyed after the timer has put the
    // torch out.
    if (!camera1) return;
    camera1->stopPreview();
    camera1->release();
    camera1.reset();
}

}  // namespace snooker
