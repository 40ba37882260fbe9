// Recognises one-finger swipes, while it is armed.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class InputHandler : public Component {
public:
    enum class eSwipeDirection { None, Left, Right, Up, Down };

    float comfortZone = 500;  ///< Pixels that a swipe may stray along either axis.
    float minSwipeDist = 8;
    float maxSwipeTime = 20;

    bool IsCueTouched = false;  ///< Arms it.
    eSwipeDirection m_LastSwipe = eSwipeDirection::None;

    /// The pixels a second of an upward swipe, once; otherwise 0.
    float GetSwipeSpeed();

private:
    void onFrame() override;
    void finish(Vec2 swipe);

    double startTime = 0;
    Vec2 startPos{0, 0};
    bool couldBeSwipe = false;
    float swipeSpeed = 0;
};

}  // namespace snooker
