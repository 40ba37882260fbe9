// The real game for a test to play.
#pragma once

#include "drive/driver.hpp"

#include <gtest/gtest.h>

namespace snooker::test {

/// A Driver that fails the test if the game logged an error which the test has not taken.
class PlayedGame : public Driver {
public:
    using Driver::Driver;
    /// Stands before that scene of the snooker game.
    explicit PlayedGame(std::string_view scene) : Driver(Options{.scene = std::string(scene)}) {}

    ~PlayedGame() {
        for (const LogLine& line : takeLog()) {
            if (line.level == LogLevel::Error) ADD_FAILURE() << "the game logged: " << line.text;
        }
    }

    /// Waits for a button, as a player does while panels slide and scenes load, and presses it.
    void pressWhenShown(std::string_view handler, const Handler::Argument& argument = {},
                        double mostSeconds = 30) {
        constexpr double kLookEvery = 0.1;
        constexpr double kSettle = 0.3;
        for (double t = 0; t < mostSeconds && !canPress(handler, argument); t += kLookEvery) {
            passLanding();
            wait(kLookEvery);
        }
        wait(kSettle);
        press(handler, argument);
    }

    /// Taps the landing panel away, if it stands over the main menu.
    void passLanding() {
        constexpr double kLeaving = 0.5;
        engine();
        if (findObject("Landing") == nullptr) return;
        tap(screen().size() / 2.0F);
        wait(kLeaving);
    }

    [[nodiscard]] bool reaches(std::string_view scene, double mostSeconds = 30) {
        return waitUntil([&] { return isLoaded(scene); }, mostSeconds);
    }
};

}  // namespace snooker::test
