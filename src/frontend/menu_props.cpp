/*
 * Moves, shows and hides the objects of a 3D menu. The showcase is one endless routine that waits
 * and then switches on a single ball with its shadows, while the other components follow an object
 * or answer a message.
 */
#include "frontend/menu_props.hpp"

#include "frontend/room_messages.hpp"

namespace snooker {
namespace {

constexpr Vec3 kFollowOffset{-20, 0, 0};
constexpr float kMainBallSeconds = 5;
constexpr float kDemonstrationSeconds = 3;
constexpr float kLingerSeconds = 5;

}  // namespace

void FollowObject::onFrame() {
    object().setPosition(followObject->position() + kFollowOffset);
    object().setEuler({0, 180, 0});
}

void SwitchCamera::onStart() {
    ParentShadowSwerve1->setActive(true);
    startRoutine(cycle());
}

Routine SwitchCamera::cycle() {
    const int exhibits = static_cast<int>(Swerve.size()) + 1;
    for (int shown = 0;;) {
        // The wait belongs to the exhibit on show, so a full round takes 5 + 3 * 3 = 14 seconds.
        co_await seconds(shown == 0 ? kMainBallSeconds : kDemonstrationSeconds);
        // With 4 exhibits, 3 wraps back to 0, the main ball.
        shown = (shown + 1) % exhibits;
        showOnly(shown);
    }
}

void SwitchCamera::showOnly(int exhibit) {
    // Both arrays are read with the same index, so a ball and its shadows have to stand at the
    // same place in them.
    const std::array balls{MainBallObj, Swerve[0], Swerve[1], Swerve[2]};
    const std::array shadows{ParentShadow, ParentShadowSwerve1, ParentShadowSwerve2,
                             ParentShadowSpin};
    for (int i = 0; i < std::ssize(balls); ++i) {
        balls[i]->setActive(i == exhibit);
        shadows[i]->setActive(i == exhibit);
    }
}

const MessageTable& FadeOutTexture::messages() const {
    static const MessageTable table{{room_messages::FadeIn, &FadeOutTexture::FadeIn}};
    return table;
}

Routine FadeInScript::Deactivate() {
    co_await seconds(kLingerSeconds);
    object().setActive(false);
}

const MessageTable& FadeInScript::messages() const {
    static const MessageTable table{{room_messages::Deactivate, &FadeInScript::Deactivate}};
    return table;
}

}  // namespace snooker
