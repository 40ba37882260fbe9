// The whole game without a window, played as a person would play it. No game code knows of it.
#pragma once

#include "app/game.hpp"
#include "drive/temporary_folder.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/ui/inspection.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Display;
}

namespace snooker {

/// The first scene is built by the first call that needs it, so what is put in the store before
/// that is there when the scene is made. What cannot be done throws std::runtime_error.
class Driver {
public:
    struct LogLine {
        LogLevel level;
        std::string text;
    };
    struct Sound {
        std::string clip;
        float volume;
    };

    /// Without a data folder it uses a throwaway one.
    explicit Driver(Options options = {});
    /// Quits the game as closing its window does.
    ~Driver();

    /// Quits as closing the window does, and throws if what has changed could not be saved.
    void close();
    /// Quits, and starts again on the same data folder with the calendar that much further ahead.
    void restart(std::int64_t secondsLater = 0);
    /// Sets the calendar ahead, or back, under the running game.
    void moveClock(std::int64_t seconds);
    [[nodiscard]] const Options& options() const { return options_; }
    /// The running game, with its first scene loaded.
    Engine& engine();

    // Frames run at full speed, but at the wall clock's pace while the network is awaited: a frame
    // after one that left a request open starts a frame's time later.
    void frames(int count = 1);
    void wait(double seconds);
    /// In lockstep each web request has its reply before the next frame, and no frame keeps to the
    /// wall clock: a run is fast and repeats itself, but meets no slow server and no other process.
    void setLockstep(bool isOn) { isInLockstep_ = isOn; }
    /// Runs frames until `condition` holds; false if it does not within that time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double mostSeconds = 30);

    /// Loads a scene whole and runs one frame.
    void load(std::string_view scene);
    [[nodiscard]] bool isLoaded(std::string_view scene);
    /// The first object of that name; an active one if there is any.
    [[nodiscard]] Object& object(std::string_view name);
    /// Puts an object somewhere, at rest.
    void place(std::string_view name, Vec3 position);

    [[nodiscard]] std::vector<ShownWidget> widgets();
    /// Whether any text on the screen contains `text`.
    [[nodiscard]] bool shows(std::string_view text);
    /// Whether a touch would reach a button with that handler; without an argument, with any.
    [[nodiscard]] bool canPress(std::string_view handler, const Handler::Argument& argument = {});
    /// Taps the first such button, scrolled into view.
    void press(std::string_view handler, const Handler::Argument& argument = {});
    /// Drags the slider of that name to a value.
    void slide(std::string_view name, float value);

    /// Raw input, then one frame. Positions are logical pixels.
    void post(InputEvent event);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, int frameCount = 10);

    // What has come since the last call.
    std::vector<LogLine> takeLog();
    std::vector<Sound> takeSounds();

    /// Draws the game, making a GL context the first time, and waits for the picture.
    Bitmap picture();

private:
    void start();
    /// Why what had changed could not be saved; empty if all is saved.
    std::string quit();
    [[nodiscard]] std::optional<ShownWidget> findButton(std::string_view handler,
                                                        const Handler::Argument& argument);

    std::mutex logMutex_;
    std::vector<LogLine> log_;
    std::vector<Sound> sounds_;
    LogRedirect logRedirect_;

    std::optional<TemporaryFolder> folder_;
    Options options_;
    std::optional<Game> game_;
    bool isOpen_ = false;
    bool isInLockstep_ = false;
    std::unique_ptr<Display> display_;
};

}  // namespace snooker
