/*
 * Moves between the panels by switching whole objects on and off, and passes choices on through
 * the store. The lobby reads its terms once, at its start, so later changes to the store do not
 * reach its texts.
 */
#include "online/versus/match_panels.hpp"

#include "modes/challenge_menu.hpp"

namespace snooker {
namespace {

constexpr float kFirstPanelDelay = 0.1F;

}  // namespace

void CreateMenuScript::onCreate() {
    MatchOptions::onCreate();
    // Comes after the base class has set itself up, so this is the red count that stands.
    store().set(keys::REDCOUNT, kChallengeReds);
    markChosen(BallCount, 1);
}

void CreateMenuScript::OnNextClick() {
    click();
    MP_TableMenu->setActive(true);
    MP_MainMenu->setActive(false);
}

void LobbyMenuScript::onStart() {
    MatchName->text = store().get(keys::MatchName);
    Frames->text = std::to_string(store().get(keys::CURRENT_FRAME));
    Clothe->text = isOn(keys::CURRENT_CLOTH_TYPE) ? "ROUGH" : "SMOOTH";
    reds->text = std::to_string(store().get(keys::REDCOUNT));
}

void LobbyMenuScript::OnStartClick() {
    MP_LobbyMenu->setActive(false);
    MP_MultiplayerMenu->setActive(false);
}

void MultiplayerMenu::onStart() {
    after(kFirstPanelDelay, [this] {
        // A stored kind above Challenge opens the online panel, and anything else opens quick
        // play.
        if (store().get(keys::Challenge) > static_cast<int>(ChallengeKind::Challenge)) {
            OnlineMenu->setActive(true);
        } else {
            CreateMenu->setActive(false);
            QuickPlayMenu->setActive(true);
        }
    });
}

void MultiplayerMenu::OnCreateMenu() {
    CreateMenu->setActive(true);
    QuickPlayMenu->setActive(false);
}

void MultiplayerMenu::OnOkClick() {
    loadScene(scenes::MenuRoom);
}

void MultiplayerUIManager::OnMultiBack() {
    // Stored before the load, so the flag is already there when the room starts.
    store().set(keys::FromChallenge, 1);
    loadScene(scenes::MenuRoom);
}

}  // namespace snooker
