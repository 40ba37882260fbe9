// A line of text that the player types.
#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/text.hpp"

#include <string>

namespace engine {

/// A tap gives it the keyboard; Return, Escape or a touch elsewhere takes that away. A text that
/// the game put there, such as a suggested name, is chosen whole by that tap, so that typing
/// replaces it; Ctrl+A chooses any text.
class InputField : public Control {
public:
    std::string text;
    std::string placeholder;  ///< Shown faintly while the text is empty.
    TextStyle style;
    float padding = 16;      ///< Left and right.
    int characterLimit = 0;  ///< For typing; 0 for none.
    Handlers onChange;       ///< After each edit by the player.
    Handlers onEndEdit;

    [[nodiscard]] bool hasFocus() const;
    /// The next letter replaces the whole text, and Backspace clears it.
    [[nodiscard]] bool isAllChosen() const { return isAllChosen_ && hasFocus(); }
    /// Takes in this frame's typing. False once the player has finished.
    bool edit();

    void onTouchUp(const Gesture& gesture, bool isTap) override;

private:
    int backspaceFrames_ = 0;
    bool isAllChosen_ = false;
    std::string typed_;  ///< The text as the player last left it.
};

}  // namespace engine
