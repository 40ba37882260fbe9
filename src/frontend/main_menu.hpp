// The main menu: the profile's standing, and the way to every mode and screen.
#pragma once

#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "frontend/menu_overlay.hpp"
#include "shared/ad_messages.hpp"

#include <array>
#include <vector>

namespace snooker {

class MainMenuUIController : public MenuOverlay {
public:
    static constexpr int kChallengePrice = 650;
    static constexpr int kPointsPerLevel = 100;

    Ref<Slider> Coins;
    Ref<Slider> Level;
    Ref<Text> CoinsCount;
    Ref<Text> LevelCount;
    Ref<Text> FriendsCount;
    Ref<Text> PopularityLabel;
    Ref<Image> Flagpriviewimage;

    Ref<Text> ChallengeBtn;             ///< The challenge button's icon...
    std::array<Icon, 2> ChallengeSp{};  ///< ...while it is locked, and once it is bought.
    Ref<Text> challengeDetail;

    Ref<Object> Popup;
    Ref<Text> MsgText;
    Ref<Text> NetText;  ///< The wording of the challenge offer.
    Ref<Object> OkBtn;
    Ref<Object> YesBtn;
    Ref<Object> NoBtn;
    Ref<Object> FBPopUp;

    Targets<Object, ad_messages::ShowInter> Ads{this};  ///< Interstitials.
    Target<Object, ad_messages::ShowVideo> Ad{this};    ///< The rewarded video.

    void OnMissionClick() { leaveTo(scenes::MissionsMenu); }
    void OnLeaderboardClick() { leaveTo(scenes::LeaderBoard); }
    void OnOptionsClick() { leaveTo(scenes::OptionsMenu); }
    void OnProfileClick() { leaveTo(scenes::ProfileMenu); }
    void OnShopClick() { leaveTo(scenes::ShopMenu); }
    void OnTutorialClick() { leaveTo(scenes::TutorialMenu); }
    void OnQuickPlayClick();
    void OnPracticeClick();
    void OnLegendClick();
    /// The Challenge button.
    Routine OnSeasonClick();
    /// Buys the challenge mode.
    void OnYesClick();
    void OnOkClick();

    void OnFreeCoinsClick();
    void OnFacebookClick();
    void OnAddFriendClick();
    void OnMoreGamesClick();

    void onEnable() override;
    void onStart() override;

private:
    void onFrame() override;
    void showProfile();
    /// The number and the bar.
    void showCoins();
    void showPopup(std::string_view message, bool isOffer);
    void ShowAd();

    int profile = 0;
    float timer = 0;  ///< The challenge countdown, in seconds.
    RoutineId hidePopup_ = RoutineId::None;
};

}  // namespace snooker
