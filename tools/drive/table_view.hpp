// The table as the driver reads it and aims on it. Without a table scene each of these throws.
#pragma once

#include "shared/balls.hpp"
#include "shared/game.hpp"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace snooker {

class CueBall;

enum class TablePhase { Opening, InHand, Aiming, Running, Over };

struct TableState {
    TablePhase phase;
    int side;
    std::array<int, 2> scores;
    BALL_TYPE ballOn;
    std::map<std::string, Vec3> balls;  ///< Those on the bed, by name.
    std::vector<Vec3> pockets;          ///< The computer's aim points, pocket 1 first.
};

CueBall& findCueBall();
TablePhase tablePhase();
TableState tableState();
/// Turns the cue so that the shot runs along (sin, 0, cos).
void aimCue(float degrees);

}  // namespace snooker
