/*
 * Switches between the choice and the pages, and shows one page at a time by `index`.
 */
#include "frontend/tutorial_menu.hpp"

#include "frontend/match_setup.hpp"

namespace snooker {

void TutorialUIController::OnTutorialClick() {
    click();
    TutorialMenu->setActive(true);
    ModeMenu->setActive(false);
}

void TutorialUIController::OnPracticeClick() {
    click();
    storePracticeMode();
    switchTo(scenes::PracticeOptionsMenu);
}

void TutorialUIController::turnPage(int step) {
    click();
    // No clamp here: showPage() disables the button at either end. With 3 pages, index 2 turns
    // Next off.
    index += step;
    showPage();
}

void TutorialUIController::showPage() {
    int page = 0;
    for (const Ref<Object>& screen : TutorialScr) screen->setActive(page++ == index);
    PrevBtn->interactable = index > 0;
    NextBtn->interactable = index < page - 1;
}

}  // namespace snooker
