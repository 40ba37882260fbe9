// The device that the game runs on.
#pragma once

#include "engine/core/service.hpp"

#include <string>
#include <string_view>

namespace engine {

enum class Platform { Desktop, Android, IPhone };
enum class SleepTimeout { SystemSetting, Never };

/// Where this user's saved games belong: $XDG_DATA_HOME/snooker or ~/.local/share/snooker.
std::string userDataFolder();

class Device : public Service<Device> {
public:
    /// A simulated device only logs what a real one does: for runs without a window.
    enum class Kind { Real, Simulated };

    explicit Device(Kind kind = Kind::Simulated) : kind_(kind) {}

    [[nodiscard]] Platform platform() const;
    /// Dots per inch.
    [[nodiscard]] float density() const;

    void setSleepTimeout(SleepTimeout timeout);
    [[nodiscard]] bool isCursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool visible);
    void vibrate();
    void setTorch(bool on);
    /// Opens an http or https address in the browser. False if it is unset or nothing opened.
    bool openPage(std::string_view address);

private:
    Kind kind_;
    bool cursorVisible_ = true;
};

inline Device& device() {
    return Device::current();
}

}  // namespace engine
