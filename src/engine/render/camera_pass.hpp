// The drawing of what one camera sees.
#pragma once

namespace engine {

class Camera;
class FrameTarget;

/// Clears the camera's viewport of the bound target, and draws the visuals in its view.
void drawCameraPass(const Camera& camera, FrameTarget& target);

}  // namespace engine
