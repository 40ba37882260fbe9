/*
 * Edits the text of a field from each frame's typing, and decides when a tap chooses the whole
 * text. The choice counts only while the field has the focus, which ui() holds.
 */
#include "engine/ui/input_field.hpp"

#include "engine/platform/input.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/utf8.hpp"

namespace engine {
namespace {

// A held Backspace repeats.
constexpr int kRepeatDelayFrames = 24;
constexpr int kRepeatFrames = 3;

}  // namespace

bool InputField::hasFocus() const {
    return ui().focus() == this;
}

bool InputField::edit() {
    if (input().key("a").began && (input().key("left ctrl").held || input().key("right ctrl").held))
        isAllChosen_ = !text.empty();
    const Press backspace = input().key("backspace");
    backspaceFrames_ = backspace.held ? backspaceFrames_ + 1 : 0;
    // The first press erases at once. Held on, the count must pass 24 and divide by 3, so repeats
    // come at frames 27, 30, 33 and so on.
    const bool erases = backspace.began || (backspaceFrames_ > kRepeatDelayFrames &&
                                            backspaceFrames_ % kRepeatFrames == 0);
    if (erases || !input().typed().empty()) {
        // Works on whole characters, so that Backspace never leaves half of a multi-byte one.
        std::u32string letters = isAllChosen() ? std::u32string() : decodeUtf8(text);
        isAllChosen_ = false;
        if (erases && !letters.empty()) letters.pop_back();
        for (const char32_t letter : decodeUtf8(input().typed())) {
            const bool hasRoom = characterLimit <= 0 || std::ssize(letters) < characterLimit;
            if (hasRoom && !isControlCharacter(letter)) letters += letter;
        }
        if (std::string edited = encodeUtf8(letters); edited != text) {
            text = std::move(edited);
            // Noted before the handlers run, so that a text they put in its place counts as the
            // game's.
            typed_ = text;
            onChange();
        }
    }
    return !input().key("return").began && !input().key("escape").began;
}

void InputField::onTouchUp(const Gesture& /*gesture*/, bool isTap) {
    if (!isTap) return;
    if (!hasFocus()) isAllChosen_ = !text.empty() && text != typed_;
    ui().setFocus(this);
}

}  // namespace engine
