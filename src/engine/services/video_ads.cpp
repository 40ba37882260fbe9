/*
 * Plays the rewarded clip, and counts video ads as unready while one is shown or the device is
 * offline.
 */
#include "engine/services/video_ads.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/network.hpp"

namespace engine {

void VideoAds::show(AdSurface& surface, std::string_view placement,
                    std::function<void(ShowResult)> onResult) {
    logInfo("Playing the rewarded video of placement \"{}\"", placement);
    shown_ = surface.open(surface.video, std::move(onResult));
}

bool VideoAds::isIdle() const {
    // Asks only that initialize() was called; an empty account will do here.
    return account_ && !shown_ && isOnline();
}

}  // namespace engine
