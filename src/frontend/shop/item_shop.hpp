// The shops that sell from a shelf: flag cues, cue balls, fun cues and rooms.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frontend/menu_overlay.hpp"
#include "frontend/scroll_hints.hpp"
#include "frontend/shop/shelf.hpp"
#include "shared/ad_messages.hpp"

#include <optional>
#include <vector>

namespace snooker {

/// A tap on an owned item chooses it, and one on a locked item offers it.
class ItemShop : public MenuOverlay {
public:
    static constexpr float kChosenScale = 1.1F;

    const Shelf shelf;
    std::vector<Ref<Object>> LockBtn;  ///< Of item n at n - 1. Its parent is the item's tile.
    Ref<Object> Popup;                 ///< Asks whether to buy.
    Ref<Object> CoinsPopup;            ///< Says that the coins are too few.

    void OnUnlockClick();
    void OnCloseClick();

    void onEnable() override;

protected:
    explicit ItemShop(const Shelf& goods) : shelf(goods) {}

    void tap(int item);
    virtual void offer(int item);
    virtual void showChosen(int item);

private:
    void choose(int item);

    int curIndex = 0;  ///< The item on offer; 0 while there is none.
};

/// An item shop with a preview, and a video for a player who is short of coins.
class CosmeticShop : public ItemShop {
public:
    struct Preview {
        std::string name;
        Texture picture;
    };

    std::vector<Preview> previews;  ///< Of item n at n - 1.
    std::string itemKind;           ///< "cue" or "ball", in the question whether to buy.
    Ref<Image> previewImage;
    Ref<Text> previewName;
    Ref<Text> PopupText;
    Ref<Object> yesButton;
    Target<Object, ad_messages::ShowVideo> VideoAd{this};
    std::optional<ScrollHints> flagGrid;  ///< Where the tiles scroll.

    /// Counts from 0.
    void FlagPreviewhandler(int flgindex);
    void OnEarnClick();
    void OnCueBackPress() { leaveTo(scenes::CustomObjectMenu); }

protected:
    using ItemShop::ItemShop;

    void tapCue(int item, CueList list);
    /// What the video button does without a connection.
    virtual void reportOffline();

private:
    void onFrame() override;
    void offer(int item) override;
    void showChosen(int item) override;
    void setMessage(std::string message, bool canBuy);

    RoutineId hideMessage_ = RoutineId::None;
};

class ShopBase : public CosmeticShop {
public:
    ShopBase() : CosmeticShop(Shelf::flagCues()) {}

    void CurrentFlage(int index) { tapCue(index, FlagCueList); }
};

class CueShopBase : public CosmeticShop {
public:
    CueShopBase() : CosmeticShop(Shelf::cueBalls()) {}

    void CurrentFlag(int index) { tap(index); }

private:
    void reportOffline() override {}
};

class Fun5xCueMenuUIController : public CosmeticShop {
public:
    Fun5xCueMenuUIController() : CosmeticShop(Shelf::funCues()) {}

    void FunCue(int index) { tapCue(index, FunCueList); }
    void OnCueNextPress() { click(); }
    void OnCuePrevPress() { click(); }
};

class RoomSelectUicontroller : public ItemShop {
public:
    RoomSelectUicontroller() : ItemShop(Shelf::rooms()) {}

    void RoomSelect(int index) { tap(index); }
    /// Plays the match that was set up last, without a fee.
    void OnEarnClick();
    void OnBackClick();

    /// The first room is free.
    void onCreate() override { store().set(shelf.owned[1], 1); }
};

}  // namespace snooker
