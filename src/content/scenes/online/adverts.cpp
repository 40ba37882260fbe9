/*
 * Puts the ad clients into a scene on child objects and wires them to the game's own looks. An ad
 * object gets its AdSurface first and the client component after it; those for video also get
 * VideoAdsExample with the account from the settings. The rewarded video brings its result popup
 * along as a child.
 */
#include "content/scenes/online/adverts.hpp"

#include "content/scenes/online/advert_looks.hpp"
#include "content/widgets/page.hpp"
#include "engine/platform/settings.hpp"
#include "online/ads/mobile_ads.hpp"
#include "online/ads/service_hooks.hpp"

namespace snooker::adverts {

namespace {

template <class T>
T& addAdObject(Object& parent, std::string name) {
    Object& object = parent.addChild(std::move(name));
    auto& surface = object.add<AdSurface>();
    // All four looks are set whichever client follows, and before T is added, so that T can find
    // them from its start.
    surface.topBanner = topBannerLook;
    surface.bottomBanner = bottomBannerLook;
    surface.interstitial = interstitialLook;
    surface.video = videoLook;
    return object.add<T>();
}

/// Every scene that uses the video client starts it, so that each can be the first scene.
template <class T>
T& addVideoAdObject(Object& parent, std::string name) {
    T& component = addAdObject<T>(parent, std::move(name));
    Object& object = component.object();
    object.add<VideoAdsExample>().gameId = settings().text("ads.videoAccount");
    return component;
}

}  // namespace

Object& addInterstitial(Object& parent) {
    return addAdObject<MobileAds>(parent, "Interstitial").object();
}

std::vector<Ref<Object>> addInterstitials(Object& parent) {
    // Two from the mobile ads client and one from the video ads client.
    return {addInterstitial(parent), addInterstitial(parent),
            addVideoAdObject<ShowAdOnStart>(parent, "VideoInterstitial").object()};
}

RewardedVideoButton& addVideo(Object& parent, Text* coins) {
    auto& video = addVideoAdObject<RewardedVideoButton>(parent, "RewardedVideo");
    // The popup hangs under the ad object, so it goes when that goes. Its OK button calls the
    // video component, which therefore has to exist already.
    Object& canvas = addCanvas(video.object(), "VideoResult", theme::depth::Advert).object();
    const auto popup = widgets::popup(canvas, "VideoPopup", "", "", {560, 240});
    popup.button({"OK", HANDLER(video, OnCloseClick), widgets::Kind::Accent});
    video.zoneId = settings().text("ads.videoPlacement");
    video.Popup = popup.root;
    video.PopupText = popup.message;
    video.CoinsCount = coins;
    return video;
}

void addTableBanner(Object& parent) {
    addAdObject<MobileAdsIngame>(parent, "Banner");
}

void addMenuServices(Object& parent) {
    addAdObject<MobileAdsMenu>(parent, "Banner");
    addAnalytics(parent);
}

void addAnalytics(Object& parent) {
    Object& analytics = parent.addChild("Analytics");
    // The tracker comes first because the hook is handed a reference to it.
    auto& tracker = analytics.add<AnalyticsTracker>();
    analytics.add<AnalyticsHook>().analyticsTracker = tracker;
}

}  // namespace snooker::adverts
