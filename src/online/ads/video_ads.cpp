/*
 * Starts the ads client, shows interstitials unless NOADS is on, and pays for rewarded videos. The
 * ShowVideo message starts a video, the client's callback brings its result to HandleShowResult,
 * and only a finished one reaches reward. Flags in the store then decide which of three rewards is
 * paid.
 */
#include "online/ads/video_ads.hpp"

#include "engine/services/video_ads.hpp"
#include "shared/ad_messages.hpp"
#include "shared/scenes.hpp"
#include "shared/wallet.hpp"

namespace snooker {

namespace {

constexpr float kPopupSeconds = 2;

// All three must hold. At match level 1 the answer is false even with both flags on, and reward
// goes on to its later cases.
bool isLegendRestartPending() {
    return isOn(keys::IsLegend) && store().get(keys::CurrentMatchLevel) > 1 &&
           isOn(keys::RestartLegend);
}

}  // namespace

void VideoAdsExample::onStart() {
    if (VideoAds::isSupported()) videoAds().initialize(gameId);
}

void ShowAdOnStart::ShowInter() {
    if (!isOn(keys::NOADS) && videoAds().isReady()) videoAds().show(object().get<AdSurface>());
}

const MessageTable& ShowAdOnStart::messages() const {
    static const MessageTable table{{ad_messages::ShowInter, &ShowAdOnStart::ShowInter}};
    return table;
}

void RewardedVideoButton::ShowVideo() {
    // A press before the zone has a video does nothing, not even a popup; HandleShowResult runs
    // only for a video that was asked for.
    if (!videoAds().isReady(zoneId)) return;
    videoAds().show(object().get<AdSurface>(), zoneId,
                    [this](ShowResult result) { HandleShowResult(result); });
}

void RewardedVideoButton::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            showPopup("Video not available.");
            logError("Video failed to show.");
            break;
        case ShowResult::Skipped: logWarning("Video was skipped."); break;
        case ShowResult::Finished: reward(); break;
    }
}

// The order matters: a pending restart wins over the legend panel, and the panel over coins. The
// first two cases return, so one video pays one reward.
void RewardedVideoButton::reward() {
    if (isLegendRestartPending()) {
        setTimeScale(1);
        loadScene(scenes::GamePlay);
        return;
    }
    // Without a panel to receive the message, a legend player falls through to the coins.
    if (isOn(keys::IsLegend) && LegendObj) {
        store().set(keys::IsLegend, 0);
        LegendObj.send(ad_messages::isAdShown);
        return;
    }
    // In the shop over a paused table, the flag belongs to the match that is being played.
    if (isOn(keys::IsLegend) && !isOn(keys::FromIngame)) store().set(keys::IsLegend, 0);

    const Wallet wallet;
    wallet.earn(kReward);
    if (CoinsCount) CoinsCount->text = std::to_string(wallet.coins());
    showPopup(fmt::format("Congratulations! You have earned {} coins", kReward));
}

void RewardedVideoButton::showPopup(std::string text) {
    PopupText->text = std::move(text);
    Popup->setActive(true);
    startRoutine(HidePopup());
}

Routine RewardedVideoButton::HidePopup() {
    co_await seconds(kPopupSeconds);
    Popup->setActive(false);
}

const MessageTable& RewardedVideoButton::messages() const {
    static const MessageTable table{{ad_messages::ShowVideo, &RewardedVideoButton::ShowVideo}};
    return table;
}

}  // namespace snooker
