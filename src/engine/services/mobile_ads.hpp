// The client for banners and interstitials. An ad loads if its unit is set and the device is
// online.
#pragma once

#include "engine/services/advert.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a network would choose an advert by. This client sends it nowhere.
struct AdRequest {
    enum class Gender { Unknown, Male, Female };
    static constexpr const char* kEmulator = "SIMULATOR";

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::Unknown;
    std::optional<std::string> birthday;  ///< ISO 8601.
    bool childDirected = false;
    std::map<std::string, std::string> extras;
};

/// The game's own adverts link nowhere, so with this client none leaves the application.
enum class AdEvent { Loaded, FailedToLoad, Opening, Closed, LeavingApplication };

/// One ad of a unit. Destroying it takes it off the screen.
class MobileAd {
public:
    using Listener = std::function<void(AdEvent)>;

    MobileAd(AdSurface& surface, std::string unit, Listener listener);
    MobileAd(const MobileAd&) = delete;
    MobileAd& operator=(const MobileAd&) = delete;
    ~MobileAd() { hide(); }

    [[nodiscard]] bool isLoaded() const { return loaded_; }
    [[nodiscard]] const AdRequest& request() const { return request_; }
    void hide();

protected:
    void fetch(AdRequest request);

    Ref<AdSurface> surface_;
    Listener listener_;
    Ref<Advert> shown_;
    bool loaded_ = false;

private:
    std::string unit_;
    AdRequest request_;
};

/// A strip along an edge of the screen.
class BannerView : public MobileAd {
public:
    enum class Position { Top, Bottom };

    BannerView(AdSurface& surface, std::string unit, Position position, Listener listener)
        : MobileAd(surface, std::move(unit), std::move(listener)), position_(position) {}

    /// It shows as soon as it has loaded.
    void load(AdRequest request);
    void show();

private:
    Position position_;
};

/// A page over the whole screen, which shows once for each load.
class InterstitialAd : public MobileAd {
public:
    using MobileAd::MobileAd;

    void load(AdRequest request) { fetch(std::move(request)); }
    void show();
};

}  // namespace engine
