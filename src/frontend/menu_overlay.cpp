/*
 * Takes an overlay off the screen and puts the next scene in its place. The timed ways out click
 * and hand their last step to leaveAfter(), which lets only the first request through. That step
 * ends in close(), and the next scene is loaded only if close() really removed the overlay.
 */
#include "frontend/menu_overlay.hpp"

#include "engine/ui/widget.hpp"
#include "shared/sound.hpp"

namespace snooker {

void MenuOverlay::click() const {
    playEffect(BtnClick);
}

void MenuOverlay::leaveTo(std::string_view scene, std::function<void()> carry) {
    click();
    // The name is copied, since the view may no longer be valid when the wait is over.
    leaveAfter(kLeaveSeconds, [this, next = std::string(scene), carry = std::move(carry)] {
        if (carry) carry();
        switchTo(next);
    });
}

void MenuOverlay::leaveToMatch(std::function<void()> carry) {
    click();
    leaveAfter(kLeaveSeconds, [this, carry = std::move(carry)] {
        if (carry) carry();
        startMatch();
    });
}

void MenuOverlay::leaveBack() {
    click();
    leaveAfter(kLeaveSeconds, [this] { switchBack(); });
}

void MenuOverlay::switchBack() {
    if (!isOn(keys::isFromProfile)) return switchTo(scenes::MainMenu);
    // The flag serves one return; left on, it would lead later ones to the profile menu too.
    store().zero(keys::isFromProfile);
    switchTo(scenes::ProfileMenu);
}

void MenuOverlay::leaveAfter(float delay, std::function<void()> exit) {
    if (beginLeaving()) after(delay, std::move(exit));
}

bool MenuOverlay::beginLeaving() {
    if (auto* canvas = root().findInChildren<Canvas>()) canvas->isDeaf = true;
    // True for the first call, false from then on.
    return !std::exchange(isLeaving_, true);
}

void MenuOverlay::switchTo(std::string_view scene) {
    if (close()) loadSceneAdditive(scene);
}

void MenuOverlay::startMatch() {
    if (close()) loadScene(scenes::index::MatchLoading);
}

bool MenuOverlay::close() {
    if (std::exchange(isClosed_, true)) return false;
    // Makes leaveAfter() refuse requests that come after a direct close.
    beginLeaving();
    root().destroy();
    return true;
}

Object& MenuOverlay::root() const {
    Object* top = &object();
    while (top->parent() != nullptr) top = top->parent();
    return *top;
}

}  // namespace snooker
