// Small components for the things that stand in a 3D menu.
#pragma once

#include "shared/game.hpp"

#include <array>

namespace snooker {

/// Keeps its object where another one is.
class MoveCamPoint : public Component {
public:
    Ref<Object> FollowPoint;

private:
    void onFrame() override { object().setPosition(FollowPoint->position()); }
};

/// Keeps its object a fixed way along -x from another one, turned half round.
class FollowObject : public Component {
public:
    Ref<Object> followObject;

private:
    void onFrame() override;
};

/// A showcase: the main ball and then three demonstrations, each with its shadows, without end.
class SwitchCamera : public Component {
public:
    Ref<Object> MainBallObj;
    std::array<Ref<Object>, 3> Swerve;
    Ref<Object> ParentShadow;
    Ref<Object> ParentShadowSwerve1;
    Ref<Object> ParentShadowSwerve2;
    Ref<Object> ParentShadowSpin;

    void onStart() override;

private:
    Routine cycle();
    /// 0 is the main ball.
    void showOnly(int exhibit);
};

/// The receiver of a menu camera's "FadeIn". It draws no fade.
class FadeOutTexture : public Component {
public:
    void FadeIn() {}

    [[nodiscard]] const MessageTable& messages() const override;
};

/// Marks the place of a 3D menu's Wi-Fi entry. It has no behaviour.
class WifiMPMenu : public Component {};

/// Hides its object a while after it is told to.
class FadeInScript : public Component {
public:
    Routine Deactivate();

    [[nodiscard]] const MessageTable& messages() const override;
};

}  // namespace snooker
