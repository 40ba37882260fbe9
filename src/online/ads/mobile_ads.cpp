/*
 * Requests the ads, shows them and passes on their events. The interstitial is loaded at the start
 * and waits for the ShowInter message, while a banner is requested at the start if NOADS is off
 * and there is a connection. Each component holds its ad in an optional, so a new request replaces
 * the ad and a reset ends it.
 */
#include "online/ads/mobile_ads.hpp"

#include "engine/platform/network.hpp"
#include "engine/platform/settings.hpp"
#include "shared/ad_messages.hpp"
#include "shared/keys.hpp"

namespace snooker {

namespace {

AdRequest requestFor(std::string keyword) {
    return {.testDevices = {AdRequest::kEmulator, settings().text("ads.testDevice")},
            .keywords = {std::move(keyword)},
            .childDirected = false,
            .extras = {{"color_bg", "9B30FF"}}};
}

}  // namespace

// The listener keeps `this`, so the ad must not outlive its component; both kinds reset theirs in
// onDestroy.
MobileAd::Listener AdEventSlots::slots() {
    return [this](AdEvent event) {
        switch (event) {
            case AdEvent::Loaded: return OnAdLoadedEvent();
            case AdEvent::FailedToLoad: return OnAdFailedToLoadEvent();
            case AdEvent::Opening: return OnAdOpeningEvent();
            case AdEvent::Closed: return OnAdClosedEvent();
            case AdEvent::LeavingApplication: return OnAdLeavingApplicationEvent();
        }
    };
}

void MobileAds::RequestInterstitial() {
    interstitialAd.emplace(object().get<AdSurface>(), settings().text("ads.interstitialUnit"),
                           slots());
    interstitialAd->load(CreateAdRequest());
}

void MobileAds::ShowInterstitialAd() {
    // Does nothing before a request or while the ad is still loading, and the message is not kept
    // for later.
    if (interstitialAd && interstitialAd->isLoaded()) interstitialAd->show();
}

AdRequest MobileAds::CreateAdRequest() {
    AdRequest request = requestFor("game");
    request.gender = AdRequest::Gender::Male;
    request.birthday = "1985-01-01";
    return request;
}

const MessageTable& MobileAds::messages() const {
    // Built at the first call and shared by all instances, as it holds pointers to members and no
    // object.
    static const MessageTable table{{ad_messages::ShowInter, &MobileAds::ShowInter}};
    return table;
}

void Banner::ShowBnr() {
    if (!isOn(keys::NOADS) && isOnline()) RequestBanner();
}

void Banner::RequestBanner() {
    bannerView.emplace(object().get<AdSurface>(), settings().text("ads.bannerUnit"), position_,
                       slots());
    bannerView->load(CreateAdRequest());
}

AdRequest Banner::CreateAdRequest() {
    return requestFor(settings().text("ads.bannerKeyword"));
}

const MessageTable& Banner::messages() const {
    static const MessageTable table{{ad_messages::ShowInter, &Banner::ShowInter}};
    return table;
}

void Banner::onDestroy() {
    logInfo("OnDestroy1");
    HideBanner();
}

void MobileAdsIngame::RequestBanner() {
    logInfo("request banner called");
    // ShowBnr reaches this override through the virtual call. The qualified name then runs the
    // base's request; without it the method would call itself forever.
    Banner::RequestBanner();
}

}  // namespace snooker
