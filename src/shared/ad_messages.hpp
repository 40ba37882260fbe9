// The messages that the advert objects answer, sent from every screen that shows one.
#pragma once

#include "shared/game.hpp"

namespace snooker::ad_messages {

/// An interstitial, to an object with an advert behind it.
inline constexpr Message<> ShowInter{"ShowInter"};
/// A rewarded video, to the object of a `RewardedVideoButton`.
inline constexpr Message<> ShowVideo{"ShowVideo"};
inline constexpr Message<> ShowMoreApps{"ShowMoreApps"};
/// From a rewarded video that was watched, to the legend panel that offered it.
inline constexpr Message<> isAdShown{"isAdShown"};

}  // namespace snooker::ad_messages
