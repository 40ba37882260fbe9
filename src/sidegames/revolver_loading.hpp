// The revolver game's splash, and the relay between its menu and a mode.
#pragma once

#include "engine/ui/text.hpp"
#include "shared/game.hpp"

namespace snooker {

class MP_Preload : public Component {
public:
    void onStart() override;
};

/// Counts to 100, a frame at a time, and loads the scene of the stored `GameMode`.
class LoadingText : public Component {
public:
    static constexpr int kFrames = 100;

    Ref<Text> LoadingNumber;

private:
    void onFrame() override;

    int loadingcount = 0;
};

}  // namespace snooker
