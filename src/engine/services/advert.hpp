// What the ads clients show with. They stand in for advertising networks and fetch nothing: the
// game supplies what an advert looks like.
#pragma once

#include "engine/core/game_clock.hpp"
#include "engine/core/object.hpp"

#include <functional>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

/// An advert that is on screen, on the root of its widgets. It runs in real time.
class Advert : public Component {
public:
    /// Seconds after which it has finished; 0 for one that stays until it is closed. One that
    /// plays fails when the connection is lost, as a streamed video does.
    float duration = 0;
    /// Called once, unless the advert goes with its scene.
    std::function<void(ShowResult)> onEnd;

    [[nodiscard]] float elapsed() const { return static_cast<float>(frames_) * kFrameSeconds; }

    /// The viewer's way out.
    void OnAdCloseClick() { end(ShowResult::Skipped); }

private:
    void onFrame() override;
    void end(ShowResult result);

    int frames_ = 0;
};

/// On the object of a component that shows adverts: their looks, and the place where they appear.
class AdSurface : public Component {
public:
    /// Each fills in an object that carries an Advert already.
    Template topBanner;
    Template bottomBanner;
    Template interstitial;
    Template video;

    Advert& open(const Template& look, std::function<void(ShowResult)> onEnd = {});
};

}  // namespace engine
