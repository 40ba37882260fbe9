/*
 * Leads a new player through loading, closing, spinning and firing, one step at a time: leaving a
 * step clears its flag and hides its hand, and entering the next sets both and changes the
 * message. The first pull leads back to spinning; the second shows the farewell and then reloads
 * the scene.
 */
#include "sidegames/level_mode.hpp"

namespace snooker {
namespace {

constexpr float kFarewellSeconds = 2;

constexpr std::array<std::string_view, 6> TutorialMessage = {
    " Load bullet ",
    "Tap on the bullet icon to close cylinder",
    " Tap on Cylinder to roll ",
    " Tap on Trigger to fire",
    " Tap again on Cylinder to roll ",
    " Congratulations! Now you are Ready to play",
};
// The lines before these are those of the four steps.
constexpr int kSpinAgainLine = 4;
constexpr int kFarewellLine = 5;

}  // namespace

void GamaPlayManager::OnTutorialStart() {
    IsTutorial = true;
    Tutorial->setActive(true);
    enterStep(Loading, Loading);
    takeGun();
    store().set(keys::IsplayerFirst, 1);
}

void GamaPlayManager::enterStep(TutorialStep step, int line) {
    IsRunTutorial[step] = true;
    TutorialHandAnim[step]->setActive(true);
    TutorialMsgText->text = TutorialMessage.at(line);
}

void GamaPlayManager::leaveStep(TutorialStep step) {
    IsRunTutorial[step] = false;
    TutorialHandAnim[step]->setActive(false);
}

void GamaPlayManager::tutorialLoad(int chamber) {
    // Chambers count from 1 here and from 0 in the array, so chamber 6 fills entry 5.
    bullTrue.at(chamber - 1) = true;
    play(BulletFill);
    leaveStep(Loading);
    enterStep(Closing, Closing);
}

void GamaPlayManager::tutorialClose() {
    leaveStep(Closing);
    enterStep(Spinning, Spinning);
    closeCylinder();
}

void GamaPlayManager::tutorialSpin() {
    leaveStep(Spinning);
    enterStep(Firing, Firing);
    shuffle = true;
}

void GamaPlayManager::tutorialPull() {
    leaveStep(Firing);
    if (++TutorialFireCount == 1) {
        enterStep(Spinning, kSpinAgainLine);
    } else {
        TutorialMsgText->text = TutorialMessage[kFarewellLine];
        after(kFarewellSeconds, [this] { revolver::reloadSceneOf(*this); });
    }
    showShot(false);
    recoil(kRecoilDegrees);
    play(FireSound);
    // Lets the next roll be heard, since RoundRooller plays its sound only while this is false.
    issound = false;
}

}  // namespace snooker
