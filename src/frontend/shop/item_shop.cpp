/*
 * Turns a tap on a tile into a choice or an offer, depending on the item's owned key. An offer
 * keeps the item in `curIndex` until `OnUnlockClick` pays for it, marks it owned and chooses it,
 * or until the popup is closed. The cosmetic shops override `offer` and `showChosen` to add the
 * question's text and the preview, and they reuse the question's popup for the offline notice.
 */
#include "frontend/shop/item_shop.hpp"

#include "engine/platform/network.hpp"
#include "shared/ad_messages.hpp"
#include "shared/wallet.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace snooker {
namespace {

constexpr float kOfflineSeconds = 1.5F;

/// The item as the question names it: its kind follows, unless the name ends in it already
/// ("Beach ball", "Football").
std::string offeredItem(std::string_view name, std::string_view kind) {
    // Only the name is lowered, so `kind` must be in lower case already. The cast is needed
    // because `tolower` is undefined for negative characters.
    const auto lower = [](char letter) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    };
    // The length is tested first, as the subtraction would wrap around for a name shorter than its
    // kind. With "ball", "Football" ends in the kind and stays as it is, while "Moon" becomes
    // "Moon ball".
    const bool named = name.size() >= kind.size() &&
                       std::ranges::equal(name.substr(name.size() - kind.size()), kind, {}, lower);
    return named ? std::string(name) : fmt::format("{} {}", name, kind);
}

}  // namespace

void ItemShop::onEnable() {
    int item = 0;
    for (const Ref<Object>& lock : LockBtn) {
        // The increment here makes `item` the number of this lock for the next line too; a stored
        // choice of 0 matches no tile.
        lock->setActive(!isOn(shelf.owned[++item]));
        if (item == store().get(shelf.chosen)) showChosen(item);
    }
}

void ItemShop::tap(int item) {
    click();
    if (isOn(shelf.owned[item])) {
        choose(item);
    } else {
        offer(item);
    }
}

void ItemShop::offer(int item) {
    curIndex = item;
    (Wallet().canAfford(shelf.price) ? Popup : CoinsPopup)->setActive(true);
}

void ItemShop::OnUnlockClick() {
    // Copied before `OnCloseClick` sets it to 0. Closing must also come before the payment, or it
    // would hide the notice that a failed one opens.
    const int item = curIndex;
    OnCloseClick();
    if (item == 0) return;
    if (!Wallet().trySpend(shelf.price)) return CoinsPopup->setActive(true);
    store().set(shelf.owned[item], 1);
    LockBtn.at(item - 1)->setActive(false);
    choose(item);
}

void ItemShop::OnCloseClick() {
    click();
    curIndex = 0;
    Popup->setActive(false);
    CoinsPopup->setActive(false);
}

void ItemShop::choose(int item) {
    store().set(shelf.chosen, item);
    showChosen(item);
}

/// The tile that was chosen before is shrunk by its ListMarker.
void ItemShop::showChosen(int item) {
    LockBtn.at(item - 1)->parent()->setLocalScale(kChosenScale);
}

void CosmeticShop::onFrame() {
    if (flagGrid) flagGrid->update();
}

void CosmeticShop::tapCue(int item, CueList list) {
    tap(item);
    store().set(keys::CueTexSelection, list);
}

void CosmeticShop::offer(int item) {
    const std::string& name = previews.at(item - 1).name;
    setMessage(fmt::format("Buy the {}\nfor {} coins?", offeredItem(name, itemKind), shelf.price),
               true);
    ItemShop::offer(item);
}

void CosmeticShop::showChosen(int item) {
    ItemShop::showChosen(item);
    // Items count from 1 and previews from 0, so item 7 shows preview 6.
    FlagPreviewhandler(item - 1);
}

void CosmeticShop::FlagPreviewhandler(int flgindex) {
    previewImage->texture = previews.at(flgindex).picture;
    previewName->text = previews.at(flgindex).name;
}

void CosmeticShop::OnEarnClick() {
    OnCloseClick();
    if (isOnline()) {
        VideoAd.send(ad_messages::ShowVideo);
    } else {
        reportOffline();
    }
}

void CosmeticShop::reportOffline() {
    setMessage("You don't have an internet connection!", false);
    Popup->setActive(true);
    hideMessage_ = after(kOfflineSeconds, [this] { Popup->setActive(false); });
}

void CosmeticShop::setMessage(std::string message, bool canBuy) {
    // An offline notice may still be waiting to hide the popup, and would take a question opened
    // within its 1.5 seconds away with it.
    stopRoutine(hideMessage_);
    PopupText->text = std::move(message);
    yesButton->setActive(canBuy);
}

void RoomSelectUicontroller::OnEarnClick() {
    click();
    startMatch();
}

void RoomSelectUicontroller::OnBackClick() {
    click();
    switchTo(scenes::ShopMenu);
}

}  // namespace snooker
