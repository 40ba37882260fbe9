// Our stand-in for the bridge to a phone's camera, whose flash serves as a torch. Each call goes to
// the log.
#pragma once

#include <memory>
#include <string>

namespace engine {

class DeviceCamera {
public:
    struct Parameters {
        std::string flashMode = "off";

        void setFlashMode(std::string mode);
    };

    /// Asks which cameras there are, which makes a phone ask the player for the right to use them.
    static void listCameras();
    /// Null if there is no such camera.
    static std::unique_ptr<DeviceCamera> open(int index);

    [[nodiscard]] Parameters getParameters() const;
    void setParameters(Parameters parameters);
    /// The torch is lit while the preview runs in the flash mode "torch".
    void startPreview() const;
    void stopPreview() const;
    void release();

private:
    Parameters parameters_;
};

}  // namespace engine
