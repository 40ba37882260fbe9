// What the controllers of all menu overlays share: the click, and the ways to leave.
#pragma once

#include "engine/audio/clip.hpp"
#include "shared/game.hpp"
#include "shared/keys.hpp"
#include "shared/scenes.hpp"

#include <functional>
#include <string_view>

namespace snooker {

/// An overlay is a scene with one root object, loaded into the menu room. It leaves once: from the
/// moment it starts to, its widgets are deaf and further calls to leave do nothing.
class MenuOverlay : public Component {
public:
    static constexpr float kLeaveSeconds = 0.3F;

    Clip BtnClick;

protected:
    /// Plays the click, if the sound is on.
    void click() const;

    /// The usual way out: the click, the wait, `carry` (which writes the keys that the next overlay
    /// needs), and then that overlay in place of this one.
    void leaveTo(std::string_view scene, std::function<void()> carry = {});
    /// The click, the wait, `carry`, and the match that the stored keys then describe.
    void leaveToMatch(std::function<void()> carry = {});
    /// The click, the wait, and switchBack().
    void leaveBack();

    // The parts of those, for the variants.

    /// Without a click. `exit` ends in switchTo() or startMatch().
    void leaveAfter(float delay, std::function<void()> exit);
    /// For a routine that waits for something else before it exits. False if it is leaving already.
    bool beginLeaving();
    /// Replaces this overlay at once.
    void switchTo(std::string_view scene);
    /// To the profile menu if this overlay was opened from there, else to the main menu.
    void switchBack();
    /// Loads the match at once.
    void startMatch();
    /// Removes this overlay at once and loads nothing. False if it is gone already.
    bool close();

private:
    [[nodiscard]] Object& root() const;

    bool isLeaving_ = false;
    bool isClosed_ = false;
};

}  // namespace snooker
