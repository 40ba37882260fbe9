// The balls: their numbers, their values, and the kinds of ball that can be on.
#pragma once

#include <string_view>

namespace snooker {

// An object ball's scene object is named by its number.
inline constexpr int kFirstRed = 1;
inline constexpr int kLastRed = 15;
inline constexpr int kYellow = 16;
inline constexpr int kGreen = 17;
inline constexpr int kBrown = 18;
inline constexpr int kBlue = 19;
inline constexpr int kPink = 20;
inline constexpr int kBlack = 21;
inline constexpr int kObjectBallCount = 21;
/// Stands for the cue ball in foul checks.
inline constexpr int kCueBallNumber = 404;
inline constexpr std::string_view kCueBallName = "white";

constexpr bool isRed(int ball) {
    return ball >= kFirstRed && ball <= kLastRed;
}
constexpr bool isColour(int ball) {
    return ball >= kYellow && ball <= kBlack;
}
/// How many of the fifteen reds a frame with that setting leaves out.
constexpr int spareReds(int redCount) {
    return redCount == 6 || redCount == 10 ? kLastRed - redCount : 0;
}
/// The points for potting an object ball.
constexpr int ballValue(int ball) {
    return isColour(ball) ? ball - kYellow + 2 : 1;
}

/// The number of the object ball of that name; 0 for any other name.
constexpr int ballNumber(std::string_view name) {
    int number = 0;
    for (const char digit : name) {
        if (digit < '0' || digit > '9' || number > kObjectBallCount) return 0;
        number = number * 10 + (digit - '0');
    }
    return number <= kObjectBallCount ? number : 0;
}

/// The kind of ball that is on.
enum BALL_TYPE {
    E_ANY_BALL,
    E_RED_BALL,
    E_COLOR_BALL,  ///< Any colour.
    E_YELLOW_BALL,
    E_GREEN_BALL,
    E_BROWN_BALL,
    E_BLUE_BALL,
    E_PINK_BALL,
    E_BLACK_BALL,
};

/// E_RED_BALL for a red, and a colour's own kind.
constexpr BALL_TYPE typeOfBall(int ball) {
    return isColour(ball) ? static_cast<BALL_TYPE>(E_YELLOW_BALL + ball - kYellow) : E_RED_BALL;
}
/// The one colour that a kind names; 0 for the kinds that name several balls.
constexpr int colourOfType(BALL_TYPE type) {
    return type >= E_YELLOW_BALL ? kYellow + (type - E_YELLOW_BALL) : 0;
}

}  // namespace snooker
