// Small trials whose only output is the log.
#pragma once

#include "shared/game.hpp"

#include <vector>

namespace snooker {

/// Logs who has won a match that stands as its fields say, if anybody has.
class DemoFrameTest : public Component {
public:
    int totalFrame = 5;
    int PlayedFrame = 3;
    int playerFrame = 3;
    int AIFrame = 1;

private:
    void onStart() override;
};

/// Splits ten into five random parts, by putting four posts between two.
class Fenceposts : public Component {
    void onStart() override;
    [[nodiscard]] int _unique0to10() const;

    std::vector<int> posts;
};

/// Logs the stored numbers P0, P1 and so on, in every frame.
class ScoreList : public Component {
public:
    int CountP = 5;
    bool isLoop = true;

private:
    void onFrame() override;
};

}  // namespace snooker
