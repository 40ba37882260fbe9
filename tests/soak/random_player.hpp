// A player without a plan: presses, drags, types, looks away, loses the network and comes back days
// later.
#pragma once

#include "soak/random_peer.hpp"
#include "support/played_game.hpp"

#include <deque>
#include <map>
#include <string>

namespace snooker::test {

class RandomPlayer {
public:
    RandomPlayer(PlayedGame& game, std::uint64_t seed) : game_(game), random_(seed), peer_(~seed) {}

    void act();
    /// Whether a button can be pressed, if need be after waiting and tapping the screen.
    [[nodiscard]] bool findsWayOn();

    /// How often it has been in each scene, pressed each handler and played a frame out.
    [[nodiscard]] std::string tally() const;
    /// The latest actions, one a line.
    [[nodiscard]] std::string trail() const;

private:
    [[nodiscard]] std::vector<ShownWidget> usable(std::string_view kind);
    [[nodiscard]] Vec2 anywhere();
    void note(std::string action);

    void pressOneOf(const std::vector<ShownWidget>& buttons);
    void putCueBallInDee();

    void pressButton();
    void pressOnward();
    void pressTwoButtons();
    void tapAnywhere();
    void dragAnywhere();
    void pinch();
    void slide();
    void type();
    void pressKey();
    void turnWheel();
    void playShot();
    void playFrame();
    void linger();
    void look();
    void lookAway();
    void changeNetwork();
    void moveClock();
    void earnCoins();
    void restart();

    PlayedGame& game_;
    RandomStream random_;
    RandomPeer peer_;
    std::map<std::string, int> presses_;  ///< Also 0, for a button that it has only seen.
    std::map<std::string, int> visits_;
    int framesPlayedOut_ = 0;
    std::deque<std::string> trail_;
};

}  // namespace snooker::test
