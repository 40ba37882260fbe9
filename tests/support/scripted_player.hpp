// A simple player for tests: it pots what is open, using only the aim, the slider and the buttons.
#pragma once

#include "drive/table_view.hpp"
#include "support/played_game.hpp"

#include <array>

namespace snooker::test {

/// What one side did in a frame.
struct SideRecord {
    int shots = 0;
    int pots = 0;  ///< Shots that scored.
    int fouls = 0;
    int bestBreak = 0;
};

struct FrameRecord {
    bool isFinished = false;  ///< False if the frame hung or went on without end.
    std::array<int, 2> scores{};
    std::array<SideRecord, 2> sides{};
};

/// Plays side 0 of the table that the game has loaded, and side 1 too in a hotseat match.
class ScriptedPlayer {
public:
    enum class Aiming { Direct, ByDrags };

    explicit ScriptedPlayer(PlayedGame& game, Aiming aiming = Aiming::Direct)
        : game_(game), aiming_(aiming) {}

    bool takesBreak = true;  ///< Its answer when it is asked.

    /// From wherever the frame stands to its end popup.
    FrameRecord playFrame();
    /// Chooses a shot for the side at the table, and returns at its strike.
    void playShot();

private:
    /// Does what the table waits for. False if nothing came of it.
    bool takeStep(FrameRecord& record);
    bool answerOpening();
    void placeCueBall();
    bool followShot(FrameRecord& record);
    void dragCueTo(float degrees);

    PlayedGame& game_;
    Aiming aiming_;
    int break_ = 0;
    int placements_ = 0;
};

}  // namespace snooker::test
