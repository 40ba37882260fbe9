/*
 * Answers what the game asks of its device through SDL and the environment. A device of Kind::Real
 * calls SDL for density, sleep, cursor, vibration and web pages; a simulated one skips those calls
 * and gives a fixed density or logs instead. Only platform() asks SDL for either kind.
 */
#include "engine/platform/device.hpp"

#include "engine/core/log.hpp"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

constexpr float kDesktopDensity = 96;
constexpr float kVibrationStrength = 0.8F;
constexpr Uint32 kVibrationMilliseconds = 400;

/// The first vibration motor, or null. It stays open until SDL quits.
SDL_Haptic* openMotor() {
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    SDL_Haptic* motor = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    // A motor that cannot rumble counts as none, so vibrate() falls back to its log line.
    return motor != nullptr && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

std::string environment(const char* name) {
    // getenv gives null for an unset variable, and a string must not be built from null.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string userDataFolder() {
    const std::string data = environment("XDG_DATA_HOME");
    // A relative path is passed over in favour of HOME: XDG_DATA_HOME=/data gives /data/snooker,
    // while XDG_DATA_HOME=data leads to the folder under HOME.
    if (data.starts_with('/')) return data + "/snooker";
    const std::string home = environment("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set: name a folder with --data-dir");
    return home + "/.local/share/snooker";
}

Platform Device::platform() const {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return Platform::Android;
    return name == "iOS" ? Platform::IPhone : Platform::Desktop;
}

float Device::density() const {
    float dots = 0;
    const bool known = kind_ == Kind::Real && SDL_GetDisplayDPI(0, &dots, nullptr, nullptr) == 0;
    return known && dots > 0 ? dots : kDesktopDensity;
}

void Device::setSleepTimeout(SleepTimeout timeout) {
    if (kind_ != Kind::Real) return;
    if (timeout == SleepTimeout::Never) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Device::setCursorVisible(bool visible) {
    // Recorded for a simulated device too, so isCursorVisible() agrees with the last call.
    cursorVisible_ = visible;
    if (kind_ == Kind::Real) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Device::vibrate() {
    SDL_Haptic* motor = kind_ == Kind::Real ? openMotor() : nullptr;
    if (motor != nullptr) {
        SDL_HapticRumblePlay(motor, kVibrationStrength, kVibrationMilliseconds);
    } else {
        logInfo("Vibrate");
    }
}

void Device::setTorch(bool on) {
    logInfo("Torch {}", on ? "on" : "off");
}

bool Device::openPage(std::string_view address) {
    if (address.empty()) return false;
    // The system would also open a file or start a program for another scheme.
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        logWarning("Not a web address: {}", address);
        return false;
    }
    logInfo("Opening {}", address);
    // A simulated device reports success. SDL needs a terminated string, which a view does not
    // promise.
    return kind_ != Kind::Real || SDL_OpenURL(std::string(address).c_str()) == 0;
}

}  // namespace engine
