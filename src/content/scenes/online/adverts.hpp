// The ad objects of a scene. Each goes under `parent`, which must stay active, and is gone with it.
#pragma once

#include "online/ads/video_ads.hpp"

#include <vector>

namespace snooker::adverts {

/// A receiver of "ShowInter".
Object& addInterstitial(Object& parent);
/// Three of them, for a sender that picks one.
std::vector<Ref<Object>> addInterstitials(Object& parent);

/// The receiver of "ShowVideo", with its popup; send to its object(). `coins` is the label that
/// shows the balance, if the scene has one.
RewardedVideoButton& addVideo(Object& parent, Text* coins = nullptr);

/// A banner takes this much of the screen's edge; keep controls out of it.
inline constexpr float kBannerHeight = 24;
/// Along the top.
void addTableBanner(Object& parent);
/// Along the bottom; with it go the analytics hits of the menu room.
void addMenuServices(Object& parent);
void addAnalytics(Object& parent);

}  // namespace snooker::adverts
