// From the launch to the menu room, and from a menu to the table.
#pragma once

#include "engine/ui/slider.hpp"
#include "shared/game.hpp"

namespace snooker {

/// The first scene: prepares the store and shows two pictures.
class PreloadScript : public Component {
public:
    Ref<Object> License;  ///< Shown first.
    Ref<Object> Splash;

    void onStart() override;

private:
    Routine showPictures();
};

/// A loading screen: brings a scene in behind its bar, then removes its own object.
class SceneLoader : public Component {
public:
    Ref<Slider> LoadingBg;

    void onStart() override;

private:
    /// Called once, just before the load.
    virtual SceneId chooseScene() = 0;
    Routine load();
};

class MenuLoading : public SceneLoader {
    SceneId chooseScene() override;
};

/// Loads the table scene that the stored mode asks for.
class IngameLoading : public SceneLoader {
    SceneId chooseScene() override;
};

/// Turns its object about the vertical axis.
class _SpiningLoader : public Component {
public:
    float speed = 0;  ///< Degrees a second.

private:
    void onFrame() override { object().rotate({0, deltaTime() * speed, 0}); }
};

}  // namespace snooker
