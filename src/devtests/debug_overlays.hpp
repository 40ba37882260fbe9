// Boxes at the right of the screen that show a number.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class GameManager;

/// The reds potted, by the scorer that it finds a second after its start.
class _Ball_PottedLog : public Component {
    void onStart() override;
    void onGui() override;

    Ref<GameManager> scorer_;
    int TotalPottedRedBall = 0;
};

/// The screen's dots per inch.
class _DPITEST : public Component {
    void onGui() override;
};

}  // namespace snooker
