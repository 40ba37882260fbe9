/*
 * Decides at the fetch whether an ad has loaded, tells the listener, and opens the advert on the
 * surface: a banner straight from load(), an interstitial on a separate call.
 */
#include "engine/services/mobile_ads.hpp"

#include "engine/platform/network.hpp"

namespace engine {

MobileAd::MobileAd(AdSurface& surface, std::string unit, Listener listener)
    : surface_(surface), listener_(std::move(listener)), unit_(std::move(unit)) {}

void MobileAd::hide() {
    // Destroyed without end(), so the listener gets no Closed.
    if (shown_) shown_->object().destroy();
    shown_ = nullptr;
}

void MobileAd::fetch(AdRequest request) {
    request_ = std::move(request);
    loaded_ = !unit_.empty() && isOnline();
    listener_(loaded_ ? AdEvent::Loaded : AdEvent::FailedToLoad);
}

void BannerView::load(AdRequest request) {
    fetch(std::move(request));
    show();
}

void BannerView::show() {
    if (!loaded_ || shown_) return;
    shown_ =
        surface_->open(position_ == Position::Top ? surface_->topBanner : surface_->bottomBanner);
}

void InterstitialAd::show() {
    if (!loaded_) return;
    loaded_ = false;
    listener_(AdEvent::Opening);
    // The advert holds its own copy of the listener, so closing it needs nothing of this ad.
    shown_ = surface_->open(surface_->interstitial,
                            [listener = listener_](ShowResult) { listener(AdEvent::Closed); });
}

}  // namespace engine
