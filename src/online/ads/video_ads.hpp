// The components over the video ads client. Those that show something need an AdSurface.
#pragma once

#include "engine/services/advert.hpp"
#include "engine/ui/text.hpp"
#include "shared/ad_messages.hpp"
#include "shared/game.hpp"

#include <string>

namespace snooker {

/// Starts the client, without which no video is ready.
class VideoAdsExample : public Component {
public:
    std::string gameId;

    void onStart() override;
};

/// The interstitial of the client's default placement.
class ShowAdOnStart : public Component {
public:
    void ShowInter();

    [[nodiscard]] const MessageTable& messages() const override;
};

/// Shows a rewarded video and pays for it: with a legend's restart, a legend day, or coins.
class RewardedVideoButton : public Component {
public:
    static constexpr int kReward = 300;

    std::string zoneId;
    /// Only where there is a legend panel.
    Target<Object, ad_messages::isAdShown> LegendObj{this};
    Ref<Object> Popup;
    Ref<Text> PopupText;
    Ref<Text> CoinsCount;  ///< Only where the scene shows the balance.

    void ShowVideo();
    void HandleShowResult(ShowResult result);
    void OnCloseClick() { Popup->setActive(false); }

    [[nodiscard]] const MessageTable& messages() const override;

private:
    void reward();
    void showPopup(std::string text);
    Routine HidePopup();
};

}  // namespace snooker
