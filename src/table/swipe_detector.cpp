/*
 * Follows a single touch from its start to its end and, if it was quick, long and straight enough,
 * keeps its direction and speed. GetSwipeSpeed then hands out the speed of an upward swipe.
 */
#include "table/swipe_detector.hpp"

#include "engine/platform/input.hpp"

#include <utility>

namespace snooker {

float InputHandler::GetSwipeSpeed() {
    // Reading clears the speed but not m_LastSwipe, so a second call gives 0.
    return m_LastSwipe == eSwipeDirection::Up ? std::exchange(swipeSpeed, 0) : 0;
}

void InputHandler::onFrame() {
    if (!IsCueTouched || input().touches().size() != 1) return;
    const Touch& touch = input().touches().front();
    const Vec2 swipe = touch.position - startPos;
    switch (touch.phase) {
        case TouchPhase::Began:
            couldBeSwipe = true;
            m_LastSwipe = eSwipeDirection::None;
            startPos = touch.position;
            startTime = gameClock().time();
            break;
        case TouchPhase::Moved:
            // Once a touch has strayed, coming back does not help; only a new one can count.
            if (std::max(std::abs(swipe.x), std::abs(swipe.y)) > comfortZone) couldBeSwipe = false;
            break;
        case TouchPhase::Ended:
            if (couldBeSwipe) finish(swipe);
            break;
        case TouchPhase::Stationary: break;
    }
}

void InputHandler::finish(Vec2 swipe) {
    const auto duration = static_cast<float>(gameClock().time() - startTime);
    const float length = glm::length(swipe);
    if (duration >= maxSwipeTime || length <= minSwipeDist) return;
    // A swipe of 30 pixels in 0.1 seconds gives 300. The floor of one frame avoids a division by
    // zero.
    swipeSpeed = length / std::max(duration, kFrameSeconds);
    // Within 60 degrees of up or down, that wins over left and right.
    if (std::abs(swipe.y) >= length / 2) {
        m_LastSwipe = swipe.y > 0 ? eSwipeDirection::Up : eSwipeDirection::Down;
    } else {
        m_LastSwipe = swipe.x > 0 ? eSwipeDirection::Right : eSwipeDirection::Left;
    }
}

}  // namespace snooker
