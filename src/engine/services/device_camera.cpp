/*
 * Logs the game's camera calls and switches the device's torch with the preview if the stored
 * flash mode is "torch". Parameters travel as copies: a mode set on the result of getParameters()
 * counts only once setParameters() has stored it.
 */
#include "engine/services/device_camera.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/device.hpp"

namespace engine {
namespace {

void note(std::string_view call) {
    logInfo("android.hardware.Camera: {}", call);
}

}  // namespace

void DeviceCamera::Parameters::setFlashMode(std::string mode) {
    note("setFlashMode " + mode);
    flashMode = std::move(mode);
}

void DeviceCamera::listCameras() {
    note("list");
}

std::unique_ptr<DeviceCamera> DeviceCamera::open(int index) {
    note(fmt::format("open {}", index));
    return index == 0 ? std::make_unique<DeviceCamera>() : nullptr;
}

DeviceCamera::Parameters DeviceCamera::getParameters() const {
    note("getParameters");
    return parameters_;
}

void DeviceCamera::setParameters(Parameters parameters) {
    note("setParameters");
    parameters_ = std::move(parameters);
}

void DeviceCamera::startPreview() const {
    note("startPreview");
    if (parameters_.flashMode == "torch") device().setTorch(true);
}

void DeviceCamera::stopPreview() const {
    note("stopPreview");
    if (parameters_.flashMode == "torch") device().setTorch(false);
}

// Forgets the mode and leaves the torch as it is, so stopPreview() has to come first.
void DeviceCamera::release() {
    note("release");
    parameters_ = {};
}

}  // namespace engine
