#include "engine/platform/window.hpp"

#include "engine/platform/input.hpp"

#include <SDL.h>

#include <array>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// Libraries stay loaded, or all that the GL driver keeps in its statics would count as leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
// The D-Bus library, which SDL opens for a real window, leaves some of its own memory behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
// The GL driver's compiler keeps thread-local data, which the C library puts, for each thread, in
// a block taken from malloc at its first use. The sanitizers' runtime watches that first use, and
// takes a block that happens to begin 16 bytes past a page boundary for one of an older C library,
// whose bounds lay in the 16 bytes before it: here the allocator's own header. The leak check at
// the exit then scans a range that is not mapped, and dies ("Tracer caught signal 11"). Every other
// such block it watches with no size and never scans, so not watching them changes nothing that
// the check finds: they lie on the heap, where it finds them as it finds any allocation.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

bool isPlayerInput(Uint32 type) {
    switch (type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return true;
        default: return false;
    }
}

constexpr PixelSize kLeastWindow{480, 270};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                               [](const char* name) {
                                   const char* value = SDL_getenv(name);
                                   return value != nullptr && *value != '\0';
                               });
}

/// From a place in the window, 0..1 from its top left corner.
Vec2 toLogical(float across, float down) {
    return Vec2(across, 1 - down) * screen().size();
}

Vec2 mouseToLogical(SDL_Window* window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    const Vec2 share = (Vec2(x, y) + 0.5F) / Vec2(width, height);
    return toLogical(share.x, share.y);
}

using Events = std::vector<InputEvent>;

void readMouseButton(Events& read, SDL_Window* window, const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        read.emplace_back(TouchEvent{down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up,
                                     mouseToLogical(window, event.x, event.y)});
    } else if (event.button == SDL_BUTTON_RIGHT) {
        read.emplace_back(KeyEvent{"mouse right", down});
    } else if (event.button == SDL_BUTTON_MIDDLE) {
        read.emplace_back(KeyEvent{"mouse middle", down});
    }
}

/// The system's finger ids are arbitrary; ours are the lowest free numbers from 0.
void readFinger(Events& read, std::vector<std::optional<std::int64_t>>& fingers,
                const SDL_TouchFingerEvent& event) {
    auto slot = std::ranges::find(fingers, std::optional<std::int64_t>(event.fingerId));
    auto kind = event.type == SDL_FINGERUP ? TouchEvent::Kind::Up : TouchEvent::Kind::Move;
    if (slot == fingers.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        kind = TouchEvent::Kind::Down;
        slot = std::ranges::find(fingers, std::optional<std::int64_t>());
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = event.fingerId;
    }
    read.emplace_back(
        TouchEvent{kind, toLogical(event.x, event.y), static_cast<int>(slot - fingers.begin())});
    if (kind == TouchEvent::Kind::Up) slot->reset();
}

std::string keyName(SDL_Keycode key) {
    if (key == SDLK_KP_ENTER) return "return";
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(SDL_tolower(c));
    return name;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!hasDisplay()) {
        throw std::runtime_error("there is no display to open a window on");
    }
    // A finger is a touch, and must not come again as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a window, Ctrl+C should end the program as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");

    const bool fellBack = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 &&
                          SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
    if (fellBack) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the display");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : video_(options.offscreen),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // RGBA8, as the renderer's samples are, so that they resolve straight into the window.
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The renderer has its own depth buffer and samples.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const auto open = [&] {
        window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options.size.width,
                                       options.size.height, flags));
    };
    open();
    if (!window_) {
        // A display without alpha: the samples go through a buffer of the renderer's own.
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
        open();
    }
    if (!window_) fail("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) fail("OpenGL ES 3 is not available");

    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window_.get(), kLeastWindow.width, kLeastWindow.height);
        SDL_GL_SetSwapInterval(1);
    }
}

Window::News Window::poll(Input& input) {
    News news;
    const InputTime readAt = std::chrono::steady_clock::now();
    Events read;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: news.closed = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) news.focused = false;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) news.focused = true;
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    news.exposed = true;
                }
                break;
            case SDL_MOUSEMOTION:
                read.emplace_back(
                    TouchEvent{TouchEvent::Kind::Move,
                               mouseToLogical(window_.get(), event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: readMouseButton(read, window_.get(), event.button); break;
            case SDL_MOUSEWHEEL: read.emplace_back(WheelEvent{event.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: readFinger(read, fingers_, event.tfinger); break;
            case SDL_KEYDOWN:
                if (event.key.repeat != 0) break;  // A held key goes down once.
                if (event.key.keysym.sym == SDLK_F11) toggleFullScreen();
                [[fallthrough]];
            case SDL_KEYUP:
                read.emplace_back(
                    KeyEvent{keyName(event.key.keysym.sym), event.type == SDL_KEYDOWN});
                break;
            case SDL_TEXTINPUT: read.emplace_back(TextEvent{event.text.text}); break;
            default: break;
        }
        news.playerActed = news.playerActed || isPlayerInput(event.type);
    }
    // SDL stamps an event with the time at which it reads it from the system, which is in this
    // poll: all that came while a picture was drawn would bear one time, and a frame that runs to
    // catch up would see the whole of a drag's move while the next saw none. They came one after
    // another since the last poll, and each is given its share of that time, as the reports of a
    // steady drag come.
    const auto since = readAt - lastRead_;
    const auto count = static_cast<std::int64_t>(read.size());
    for (std::int64_t i = 0; i < count; ++i) {
        input.post(std::move(read[static_cast<std::size_t>(i)]),
                   lastRead_ + since * (i + 1) / count);
    }
    lastRead_ = readAt;
    return news;
}

void Window::setTextInput(bool wanted) {
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

PixelSize Window::pixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

bool Window::isMinimized() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::showsAlpha() const {
    return SDL_ISPIXELFORMAT_ALPHA(SDL_GetWindowPixelFormat(window_.get()));
}

double Window::refreshRate() const {
    constexpr double kUsualRate = 60;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    const bool isKnown =
        display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    return isKnown ? mode.refresh_rate : kUsualRate;
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::toggleFullScreen() {
    const bool isFull = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
