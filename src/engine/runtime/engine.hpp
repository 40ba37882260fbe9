// A running game: owns the engine's parts and runs them a frame at a time.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/local_network.hpp"
#include "engine/platform/network.hpp"
#include "engine/platform/settings.hpp"
#include "engine/platform/store.hpp"
#include "engine/platform/web.hpp"
#include "engine/services/video_ads.hpp"
#include "engine/ui/ui.hpp"

#include <string>

namespace engine {

/// It draws nothing and knows no wall clock: see Display and runInWindow.
class Engine {
public:
    struct Options {
        std::string dataFolder;
        std::string servicesFile;  ///< Overrides the shipped settings; may be empty.
        PixelSize size;
        std::uint64_t seed = 0;
        std::int64_t clockOffset = 0;  ///< Seconds by which the calendar runs ahead.
        /// Whether a person is there: sounds are heard, pages open and the device vibrates.
        bool isAttended = false;
    };

    /// Throws, with one line for the player, if the settings or the data folder cannot be used.
    Engine(const Options& options, SceneList scenes);

    /// Runs 1/60 s of the game, with the input that came by `until`.
    void frame(InputTime until = InputTime::max());
    /// Tells the components that the player has looked away, or is back.
    void setPaused(bool paused);
    /// Tells the components that the game is closing, and saves. False if that fails.
    bool quit();

    /// Whether something outside is awaited, which takes its own time however fast frames run.
    [[nodiscard]] bool isAwaitingNetwork() const;

private:
    Settings settings_;
    Store store_;
    Random random_;
    Screen screen_;
    Input input_;
    Calendar calendar_;
    Device device_;
    Network network_;
    LocalNetwork localNetwork_;
    Web web_;
    Audio audio_;
    VideoAds videoAds_;
    Physics physics_;
    Ui ui_;
    World world_;  ///< Last, so that its components go while all the rest is there.

    bool isPaused_ = false;
};

}  // namespace engine
