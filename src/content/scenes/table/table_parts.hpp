// What the two halves of the table scene, the table and its display, know of each other.
#pragma once

#include "engine/render/material.hpp"
#include "shared/game.hpp"

#include <vector>

namespace engine {
class Camera;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace snooker {

class _GAMESTART_TRIGGER;
class AIShoot;
class Cue;
class CueBall;
class Gestures_Cue;
class InputHandler;
class RayCastReflection;
class SpinCamera;

/// The table, built before the display.
struct TableParts {
    /// Carries ListenerManager, GameDefination, FoulManager and GUIManager, which must start
    /// before the cue ball. The display sets their fields.
    Ref<Object> manager;

    Ref<CueBall> cueBall;
    Ref<AIShoot> computer;                  ///< The display sets its `playerNotification`.
    std::vector<Ref<Object>> balls;         ///< Ball n at n - 1.
    std::vector<Ref<Object>> deeColliders;  ///< One for each of yellow, green and brown.
    Ref<Gestures_Cue> cuePivot;
    Ref<Cue> cueStick;
    Ref<InputHandler> swipes;
    Ref<RayCastReflection> guide;
    Ref<Object> swerveBall;  ///< Has a Visual.
    Ref<Object> walls;

    Ref<Camera> topCamera;
    Ref<Camera> mainCamera;  ///< Behind the cue; its CameraAnimation makes it the eye view.
    /// The close-up of the cue ball that the spin panel opens; the spin control gives it its aim.
    Ref<SpinCamera> spinCamera;

    Material cloth;
    std::vector<Texture> clothTextures;  ///< Table n at n - 1.
};

/// The spin panel's ball face is centred this far from the left edge of the screen, where the spin
/// control has its dead zone, and its dot travels this far each way.
inline constexpr float kSpinFaceX = 210;
inline constexpr float kSpinTravel = 64;

/// The pieces of the display that the table's components work with.
struct DisplayParts {
    Ref<_GAMESTART_TRIGGER> opener;

    Ref<Slider> powerSlider;
    Ref<Object> leftPanel, rightPanel, shootPanel;
    Ref<Object> pauseButton;
    Ref<Object> bottomPanel;  ///< Of challenge matches only.
    Ref<Object> placeButton;
    Ref<Object> inHandMessage;
    Ref<Image> aimAssistButton;
    Ref<Text> aimAssistCount;

    /// The ball face, active only while the spin panel is open. The table adds the spin control.
    Ref<Object> spinFace;
    /// A child at the face's centre, which carries the SpinDirEventReceiver.
    Ref<Object> spinDot;
};

}  // namespace snooker
