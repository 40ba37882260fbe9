/*
 * Sends the request for a video when there is a connection, and otherwise shows the notice for 1.5
 * seconds and hides it again.
 */
#include "frontend/shop/shop_menus.hpp"

#include "engine/platform/network.hpp"
#include "shared/ad_messages.hpp"

namespace snooker {
namespace {

constexpr float kNoticeSeconds = 1.5F;

}  // namespace

Routine ShopMenuUIController::OnFreeCoinsClick() {
    if (isOnline()) co_return Ad.send(ad_messages::ShowVideo);
    Popup->setActive(true);
    co_await seconds(kNoticeSeconds);
    Popup->setActive(false);
}

void CustomObjectMenuUIController::OnRoomSelectClick() {
    click();
    switchTo(scenes::RoomSelectMenu);
}

}  // namespace snooker
