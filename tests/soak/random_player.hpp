// A player without a plan: presses, drags, types, looks away, loses the network and comes back days
// later.
#pragma once

#include "drive/driver.hpp"

#include <deque>
#include <map>
#include <string>

namespace snooker::test {

class RandomPlayer {
public:
    RandomPlayer(Driver& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void act();
    /// Whether a button can be pressed, if need be after waiting and tapping the screen.
    [[nodiscard]] bool findsWayOn();

    /// How often each handler has been pressed.
    [[nodiscard]] const std::map<std::string, int>& presses() const { return presses_; }
    /// The latest actions, one a line.
    [[nodiscard]] std::string trail() const;

private:
    [[nodiscard]] std::vector<ShownWidget> usable(std::string_view kind);
    [[nodiscard]] Vec2 anywhere();
    void note(std::string action);

    void pressButton();
    void pressTwoButtons();
    void tapAnywhere();
    void dragAnywhere();
    void pinch();
    void slide();
    void type();
    void pressKey();
    void turnWheel();
    void linger();
    void lookAway();
    void changeNetwork();
    void earnCoins();
    void restart();

    Driver& game_;
    RandomStream random_;
    std::map<std::string, int> presses_;
    std::deque<std::string> trail_;
};

}  // namespace snooker::test
