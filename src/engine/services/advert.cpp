/*
 * Ends an advert when its time is up, the connection drops or the viewer closes it, and opens new
 * ones from the game's looks.
 */
#include "engine/services/advert.hpp"

#include "engine/platform/network.hpp"

namespace engine {

void Advert::onFrame() {
    ++frames_;
    if (duration <= 0) return;
    if (elapsed() >= duration) {
        end(ShowResult::Finished);
    } else if (!isOnline()) {
        end(ShowResult::Failed);
    }
}

void Advert::end(ShowResult result) {
    object().setActive(false);
    object().destroy();
    // Emptied before the call, so a handler that leads back to end() is not run twice.
    if (onEnd) std::exchange(onEnd, {})(result);
}

Advert& AdSurface::open(const Template& look, std::function<void(ShowResult)> onEnd) {
    const Template fill = [&](Object& root) {
        root.name = "Advert";
        root.add<Advert>().onEnd = std::move(onEnd);
        look(root);
    };
    return instantiate(fill, object()).get<Advert>();
}

}  // namespace engine
