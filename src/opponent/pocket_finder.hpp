// An aid to aiming, apart from the computer opponent: it turns the cue, and never strikes.
#pragma once

#include "engine/core/layers.hpp"
#include "shared/game.hpp"

#include <string>
#include <vector>

namespace snooker {

class Gestures_Cue;

/// Lives on the cue ball.
class _Substitute_iq : public Component {
public:
    /// Degrees at the ball between the cue ball and a pocket, 180 for a straight pot. A pocket
    /// must lie wider than this, and each one found moves it to just under that pocket's angle.
    float maxPossibleAngle = 0;
    LayerMask lm;
    Ref<Gestures_Cue> gcue;

    /// Aims the pot of that ball, or else at the ball itself. An unknown name does nothing.
    void findSuitablePocket(const std::string& objectName);

    void onStart() override;

private:
    [[nodiscard]] bool aimPot(const Object& ball);
    void aimAt(Vec3 point);

    std::vector<Ref<Object>> pockets;
};

}  // namespace snooker
