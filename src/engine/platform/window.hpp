// The window with its GL context, and the input that comes through it.
#pragma once

#include "engine/core/screen.hpp"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class Input;

/// Its OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    struct Options {
        std::string title;
        PixelSize size;
        bool fullScreen = false;
        /// Only a context with a framebuffer of that size; it needs no display.
        bool offscreen = false;
    };

    /// What happened to the window itself.
    struct News {
        bool closed = false;
        std::optional<bool> focused;
        /// What was shown in it has been lost, as when it is uncovered or resized.
        bool exposed = false;
        /// The player touched, pointed, scrolled, pressed a key or typed.
        bool playerActed = false;
    };

    /// Throws, with one line for the player, if there is no display or no ES 3.
    explicit Window(const Options& options);

    /// Posts what the player did to `input`, in the Screen's logical pixels, each as near as can be
    /// told at the time when it happened. F11 switches full screen.
    News poll(Input& input);
    /// Whether typing is reported as text, and an on-screen keyboard is shown.
    static void setTextInput(bool wanted);

    [[nodiscard]] PixelSize pixels() const;
    [[nodiscard]] bool isMinimized() const;
    /// Whether the desktop would show through where its alpha is less than 1.
    [[nodiscard]] bool showsAlpha() const;
    /// Pictures a second that its display shows; 60 where the system does not say.
    [[nodiscard]] double refreshRate() const;
    /// Shows what has been drawn.
    void present();

private:
    /// Holds SDL's video system.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void toggleFullScreen();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    /// The system's id of each finger that is down, by our number for it.
    std::vector<std::optional<std::int64_t>> fingers_;
    /// When events were last read.
    std::chrono::steady_clock::time_point lastRead_ = std::chrono::steady_clock::now();
};

}  // namespace engine
