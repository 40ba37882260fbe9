// An older options panel, whose selectors step through their values and which starts the match.
#pragma once

#include "frontend/menu_overlay.hpp"

#include <array>
#include <vector>

namespace snooker {

class MultiplayerOptions : public MenuOverlay {
public:
    static constexpr std::array kFrameCounts{1, 5, 10, 15, 20};

    /// Shows one of its values, and each arrow while there is a value that way.
    struct Selector {
        std::vector<Ref<Object>> values;
        Ref<Object> up;
        Ref<Object> down;
        int index = 0;

        void step(int by);
    };

    Selector difficulty;
    Selector frames;
    Selector cloth;
    Selector aim;
    Selector chalk;

    void OnDifficulitySetNext() { difficulty.step(1); }
    void OnDifficulitySetPrev() { difficulty.step(-1); }
    void OnFramesSetNext() { frames.step(1); }
    void OnFramesSetPrev() { frames.step(-1); }
    void OnClothSetNext() { cloth.step(1); }
    void OnClothSetPrev() { cloth.step(-1); }
    void OnAimSetNext() { aim.step(1); }
    void OnAimSetPrev() { aim.step(-1); }
    void OnChalkSetNext() { chalk.step(1); }
    void OnChalkSetPrev() { chalk.step(-1); }

    void OnSinglePlayerPress();
    void OnSinglePlayerBack() { switchTo(scenes::QuickPlayMenu); }

    void onCreate() override;
};

}  // namespace snooker
