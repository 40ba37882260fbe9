/*
 * Turns pointing at objects in a 3D menu into messages to its camera, which then fades out or runs
 * the credits. In each frame a button casts a ray from the camera through the pointer or touch,
 * and acts if the ray meets it.
 */
#include "frontend/menu_camera.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/animator.hpp"
#include "shared/scenes.hpp"

namespace snooker {
namespace {

constexpr float kFadeSeconds = 0.2F;
constexpr float kPointerReach = 100;

}  // namespace

const MessageTable& MenuCamera::messages() const {
    static const MessageTable table{{room_messages::Deactivate, &MenuCamera::Deactivate},
                                    {room_messages::fadeIn, &MenuCamera::fadeIn},
                                    {room_messages::fadeOut, &MenuCamera::fadeOut},
                                    {room_messages::Credits, &MenuCamera::Credits}};
    return table;
}

// Asks for the fade first and keeps the camera on for 0.2 seconds more.
Routine MenuCamera::fadeOut() {
    FadeOutText.send(room_messages::FadeIn);
    co_await seconds(kFadeSeconds);
    Deactivate();
}

void MenuCamera::Credits() {
    object().get<Animator>().crossFade(kCreditsClip, kFadeSeconds);
}

bool SceneButton::liesUnder(Vec2 screenPoint) const {
    // Once fadeOut() has switched the camera off, the buttons no longer answer.
    if (!MenuCamera->isActiveInHierarchy()) return false;
    const auto hit =
        rayCast(MenuCamera->get<Camera>().screenPointToRay(screenPoint), kPointerReach);
    // Names are compared, not objects, so two objects of the same name answer for each other.
    return hit && hit->object().name == object().name;
}

bool SceneButton::isPointedAt() const {
    return liesUnder(input().pointerPosition());
}

void CreditButton::onFrame() {
    const std::vector<Touch>& touches = input().touches();
    // Only the first touch counts, and the message goes out again in each frame that it stays on
    // the button.
    if (!touches.empty() && liesUnder(touches.front().position))
        MenuCamera.send(room_messages::Credits);
}

void StartButton::onFrame() {
    if (!isPointedAt()) return;
    MenuCamera.send(room_messages::fadeOut);
    logInfo("fade out");
    object().setActive(false);
}

void StartGame::onFrame() {
    if (!isPointedAt()) return;
    MenuCamera.send(room_messages::fadeOut);
    loadScene(scenes::GamePlay);
}

}  // namespace snooker
