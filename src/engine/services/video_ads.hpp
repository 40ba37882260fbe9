// The client for video ads. Every named placement is the rewarded clip, which needs no account; the
// default placement is an interstitial, which does.
#pragma once

#include "engine/core/service.hpp"
#include "engine/services/advert.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class VideoAds : public Service<VideoAds> {
public:
    /// The adverts are drawn by the game itself, so every platform will do.
    [[nodiscard]] static bool isSupported() { return true; }
    /// Nothing is ready before this.
    void initialize(std::string account) { account_ = std::move(account); }

    [[nodiscard]] bool isReady() const { return isIdle() && !account_->empty(); }
    void show(AdSurface& surface) { shown_ = surface.open(surface.interstitial); }

    [[nodiscard]] bool isReady(std::string_view /*placement*/) const { return isIdle(); }
    void show(AdSurface& surface, std::string_view placement,
              std::function<void(ShowResult)> onResult);

private:
    [[nodiscard]] bool isIdle() const;

    std::optional<std::string> account_;
    Ref<Advert> shown_;
};

inline VideoAds& videoAds() {
    return VideoAds::current();
}

}  // namespace engine
