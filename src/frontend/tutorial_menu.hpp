// The tutorial: pages of pictures, and a way into practice.
#pragma once

#include "engine/ui/control.hpp"
#include "frontend/menu_overlay.hpp"

#include <vector>

namespace snooker {

class TutorialUIController : public MenuOverlay {
public:
    Ref<Object> ModeMenu;      ///< The choice between reading and practising.
    Ref<Object> TutorialMenu;  ///< The pages and their buttons.
    std::vector<Ref<Object>> TutorialScr;
    Ref<Button> NextBtn;
    Ref<Button> PrevBtn;

    void OnNextClick() { turnPage(1); }
    void OnPrevClick() { turnPage(-1); }
    void OnTutorialClick();
    void OnPracticeClick();
    void OnQuitClick() { leaveTo(scenes::MainMenu); }

    void onCreate() override { showPage(); }

private:
    void turnPage(int step);
    void showPage();

    int index = 0;
};

}  // namespace snooker
