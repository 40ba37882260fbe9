// What the cue ball decides while it is out of play and in the hand: pure functions of what it
// knows then, which the cue ball gathers and applies.
#pragma once

namespace snooker {

/// From the drop to the foul, in seconds. A challenge match waits longer for the other device.
inline constexpr float kInOffSeconds = 1;
inline constexpr float kChallengeInOffSeconds = 1.5F;

constexpr float inOffSeconds(bool challengeMatch) {
    return challengeMatch ? kChallengeInOffSeconds : kInOffSeconds;
}

/// The pointer in a frame of ball in hand.
struct HandPointer {
    bool held = false;
    bool overWidget = false;  ///< On a button of the display, which a press is meant for.
    bool ended = false;       ///< Lifted in this frame.
    bool onDee = false;       ///< Over the D, on every layer a ray may meet.
    bool onDeeLayer = false;  ///< Over the D, on the D's own layers.
};

/// A drag in a frame of ball in hand.
struct HandDrag {
    bool dragging = false;  ///< Into the next frame.
    bool follows = false;   ///< The ball goes where the pointer is, in this frame.

    bool operator==(const HandDrag&) const = default;
};

/// Only a press on the D picks the ball up, and the frame of the press does not move it yet.
/// `mayMove` is whether the latest press began on the D.
constexpr HandDrag handDrag(bool dragging, bool mayMove, const HandPointer& pointer) {
    HandDrag drag{.dragging = dragging};
    if (!dragging) {
        drag.dragging = pointer.held && !pointer.overWidget && pointer.onDee;
    } else {
        drag.follows = pointer.onDeeLayer && mayMove;
    }
    if (pointer.ended) drag.dragging = false;
    return drag;
}

/// Whether the ball may follow a drag: a held pointer decides it by whether it is on the D, and a
/// free one leaves it as it was.
constexpr bool mayMoveInHand(bool held, bool onDeeLayer, bool mayMove) {
    return held ? onDeeLayer : mayMove;
}

/// The trial match teaches the place control after the first drag, once.
constexpr bool endsPlacingTutorial(bool trialMatch, bool tutorialSeen) {
    return trialMatch && !tutorialSeen;
}

/// What a confirmed placement starts.
enum class Placing {
    Frame,     ///< The breaking side's placement in the D starts the frame.
    NextShot,  ///< After an in-off, the shot that went in off can now end.
};

constexpr Placing placing(bool gameStarted) {
    return gameStarted ? Placing::NextShot : Placing::Frame;
}

}  // namespace snooker
