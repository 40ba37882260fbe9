// The camera of a menu that stands in 3D, and the buttons that are objects in front of it.
#pragma once

#include "frontend/room_messages.hpp"
#include "shared/game.hpp"

namespace snooker {

/// At the table the cue ball switches it off for the length of a game.
class MenuCamera : public Component {
public:
    static constexpr const char* kCreditsClip = "Menu_camera_creditsRun";

    /// Only where there is a start button.
    Target<Object, room_messages::FadeIn> FadeOutText{this};

    void Deactivate() { object().setActive(false); }
    /// Being active again is all that it takes.
    void fadeIn() {}
    Routine fadeOut();
    /// Needs an Animator with kCreditsClip.
    void Credits();

    [[nodiscard]] const MessageTable& messages() const override;
};

/// An object with a collider, which is pressed by pointing at it.
class SceneButton : public Component {
public:
    /// Has a Camera.
    Target<Object, room_messages::Credits, room_messages::fadeOut> MenuCamera{this};

protected:
    [[nodiscard]] bool liesUnder(Vec2 screenPoint) const;
    [[nodiscard]] bool isPointedAt() const;
};

/// Runs the credits for as long as it is touched.
class CreditButton : public SceneButton {
    void onFrame() override;
};

/// Fades the menu out.
class StartButton : public SceneButton {
    void onFrame() override;
};

/// Loads the table.
class StartGame : public SceneButton {
    void onFrame() override;
};

}  // namespace snooker
