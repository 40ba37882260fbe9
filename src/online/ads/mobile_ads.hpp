// The banners and the interstitial of the mobile ads client. Their object needs an AdSurface.
#pragma once

#include "engine/services/mobile_ads.hpp"
#include "engine/ui/handler.hpp"
#include "shared/game.hpp"

#include <optional>

namespace snooker {

/// Passes the events of a component's ad on to what the scene has bound to them.
class AdEventSlots : public Component {
public:
    Handlers OnAdLoadedEvent;
    Handlers OnAdFailedToLoadEvent;
    Handlers OnAdOpeningEvent;
    Handlers OnAdClosedEvent;
    Handlers OnAdLeavingApplicationEvent;

protected:
    MobileAd::Listener slots();
};

/// Shows one interstitial in its lifetime, whether or not NOADS is set.
class MobileAds : public AdEventSlots {
public:
    void ShowInter() { ShowInterstitialAd(); }

    void RequestInterstitial();
    void ShowInterstitialAd();
    void DestroyInterstitialAd() { interstitialAd.reset(); }
    static AdRequest CreateAdRequest();

    [[nodiscard]] const MessageTable& messages() const override;
    void onStart() override { RequestInterstitial(); }
    void onDestroy() override { DestroyInterstitialAd(); }

private:
    std::optional<InterstitialAd> interstitialAd;
};

/// Shows a banner for as long as its scene lives.
class Banner : public AdEventSlots {
public:
    void ShowBnr();
    virtual void RequestBanner();
    void HideBanner() { bannerView.reset(); }
    /// A banner has no interstitial to show.
    void ShowInter() { logInfo("Interstitial is not ready yet."); }
    static AdRequest CreateAdRequest();

    [[nodiscard]] const MessageTable& messages() const override;
    void onStart() override { ShowBnr(); }
    void onDestroy() override;

protected:
    explicit Banner(BannerView::Position position) : position_(position) {}

private:
    BannerView::Position position_;
    std::optional<BannerView> bannerView;
};

class MobileAdsIngame : public Banner {
public:
    MobileAdsIngame() : Banner(BannerView::Position::Top) {}

    void RequestBanner() override;
};

class MobileAdsMenu : public Banner {
public:
    MobileAdsMenu() : Banner(BannerView::Position::Bottom) {}
};

}  // namespace snooker
