/*
 * Runs the main menu: it shows the active profile's level, coins and flag, and sends the player on
 * to other scenes. Choices reach the next scene through the store, so they are written before the
 * switch. The profile is read once in onEnable() and serves the wallet and level lookups from then
 * on. One popup is used both for the offer to buy the challenge mode and for plain notices;
 * showPopup() decides which buttons it has.
 */
#include "frontend/main_menu.hpp"

#include "engine/core/random.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/network.hpp"
#include "frontend/flags.hpp"
#include "frontend/match_setup.hpp"
#include "online/client/uploads.hpp"
#include "shared/ad_messages.hpp"
#include "shared/pages.hpp"
#include "shared/wallet.hpp"

namespace snooker {
namespace {

constexpr float kAdSeconds = 1;
constexpr float kOfflineSeconds = 1.5F;
constexpr std::string_view kTooFewCoins = "You don't have enough coins to play this mode";

}  // namespace

void MainMenuUIController::onEnable() {
    const bool isBought = isOn(keys::IsMPUnlocked);
    ChallengeBtn->icon = ChallengeSp[isBought ? 1 : 0];
    if (!isBought) challengeDetail->text = fmt::format("Unlock for {} coins", kChallengePrice);
    timer = store().get(keys::MPTimer);
    // Must come before showProfile(), which looks up level, points and coins by it.
    profile = activeProfile();
    after(kAdSeconds, [this] { ShowAd(); });
    leaderboard::uploadUnsentScore();
    showProfile();
    store().zero(keys::FromIngame);
}

void MainMenuUIController::onStart() {
    store().zero(keys::RestartLegend, keys::Share, keys::AUTOBREAK);
    input().multiTouch = false;
}

void MainMenuUIController::onFrame() {
    timer -= 2 * deltaTime();
    // Videos and legend days pay while the menu is open.
    showCoins();
}

void MainMenuUIController::showProfile() {
    FriendsCount->text = std::to_string(store().get(keys::TotalFriends));
    PopularityLabel->text = std::to_string(store().get(keys::Popularity));

    const int level = store().get(keys::CurrentLevel[profile]);
    const auto points = static_cast<float>(store().get(keys::TotalPoints[profile]));
    // The bar shows the points within the level: at level 3, two levels' worth is taken off the
    // total.
    Level->setValue(points - kPointsPerLevel * (static_cast<float>(level) - 1));
    LevelCount->text = fmt::format("LEVEL {}", level);

    showCoins();
    Flagpriviewimage->texture = flagOf(store().get(keys::CurrentCountry));
}

void MainMenuUIController::showCoins() {
    const int coins = Wallet(profile).coins();
    Coins->setValue(static_cast<float>(coins));
    CoinsCount->text = std::to_string(coins);
}

void MainMenuUIController::ShowAd() {
    // The flag is read when the delay ends, and clearing it below makes it good for one message
    // only.
    if (!isOn(keys::isFromPause)) return;
    rng().pick(Ads).send(ad_messages::ShowInter);
    store().zero(keys::isFromPause);
}

void MainMenuUIController::OnQuickPlayClick() {
    leaveTo(scenes::QuickPlayMenu, storeStandardTable);
}

void MainMenuUIController::OnPracticeClick() {
    leaveTo(scenes::PracticeOptionsMenu, storePracticeMode);
}

void MainMenuUIController::OnLegendClick() {
    click();
    storeMatchMode({.legend = true});
    storeStandardTable();
    switchTo(scenes::LegendMenu);
}

Routine MainMenuUIController::OnSeasonClick() {
    click();
    co_await nextFrame();
    store().set(keys::MPTimer, timer);
    click();
    // A bought mode opens at once, an affordable one is offered, and otherwise a notice appears.
    // No coins are spent here; OnYesClick() does that.
    if (isOn(keys::IsMPUnlocked)) {
        switchTo(scenes::ChallengeMenu);
    } else if (Wallet(profile).canAfford(kChallengePrice)) {
        showPopup("Challenge Mode", true);
    } else {
        showPopup(kTooFewCoins, false);
    }
}

void MainMenuUIController::OnYesClick() {
    click();
    // The flag is tested first, so another click after buying costs nothing. A failed trySpend()
    // turns the offer into a notice and leaves the mode locked.
    if (!isOn(keys::IsMPUnlocked) && !Wallet(profile).trySpend(kChallengePrice)) {
        showPopup(kTooFewCoins, false);
        return;
    }
    Popup->setActive(false);
    store().set(keys::MPTimer, timer);
    store().set(keys::IsMPUnlocked, 1);
    switchTo(scenes::ChallengeMenu);
}

void MainMenuUIController::OnOkClick() {
    click();
    Popup->setActive(false);
    FBPopUp->setActive(false);
}

void MainMenuUIController::showPopup(std::string_view message, bool isOffer) {
    // Stops a hide still pending from the offline notice, which would otherwise close this newer
    // message early.
    stopRoutine(hidePopup_);
    MsgText->text = message;
    NetText->object().setActive(isOffer);
    YesBtn->setActive(isOffer);
    NoBtn->setActive(isOffer);
    OkBtn->setActive(!isOffer);
    Popup->setActive(true);
}

void MainMenuUIController::OnFreeCoinsClick() {
    if (isOnline()) {
        store().zero(keys::IsLegend);  // So that the video pays coins.
        Ad.send(ad_messages::ShowVideo);
    } else {
        showPopup("Please check your internet connection.", false);
        // Has to follow showPopup(), which stops the routine held here.
        hidePopup_ = after(kOfflineSeconds, [this] { Popup->setActive(false); });
    }
}

void MainMenuUIController::OnFacebookClick() {
    store().set(keys::Share, 1);
    click();
    if (!isOnline()) {
        FBPopUp->setActive(true);
    } else if (!openPage(pages::Social)) {
        showPopup(kNoPageNotice, false);
    }
}

void MainMenuUIController::OnAddFriendClick() {
    store().set(keys::Share, 2);
    click();
}

void MainMenuUIController::OnMoreGamesClick() {
    click();
    // Offline the click has no further effect and shows no notice.
    if (isOnline() && !openPage(pages::MoreGames)) showPopup(kNoPageNotice, false);
}

}  // namespace snooker
