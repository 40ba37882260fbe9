/*
 * Shows a Wi-Fi frame from the snapshot in state_. In each late frame of play onLateFrame first
 * lets the derived table's exchange() run, then works out the controls, the turn banner and the
 * result from whatever state_ holds. currentStance packs the local aim, power, spin and cue ball
 * position, and takeStance applies such a stance to this table. isCommitted_ withdraws the
 * controls until the step in state_ changes.
 */
#include "online/wifi/wifi_table.hpp"

#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/widget.hpp"
#include "online/versus/turn_marks.hpp"
#include "online/wifi/wifi_session.hpp"
#include "rules/frame_opener.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "shared/sound.hpp"
#include "shared/upper_case.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/spin_control.hpp"
#include "table/swerve.hpp"
#include "table/tags.hpp"

namespace snooker {

using namespace wifi;

namespace {

/// In the order of SPIN.
constexpr std::array kSpinZones{tags::kCenterSpin, tags::kLeftSpin, tags::kRightSpin,
                                tags::kTopSpin, tags::kBottomSpin};

}  // namespace

void WifiTable::onCreate() {
    session->takeTable();
}

void WifiTable::onDestroy() {
    // The reference is tested here because the table may be destroyed when it has no session; the
    // other methods take one for granted.
    if (session) session->releaseTable();
}

void WifiTable::onStart() {
    gui->P1NameLabel->text = session->nameOf(kHostSide);
    gui->P2NameLabel->text = session->nameOf(kGuestSide);
    // Player 1 is the host on both devices, so the sprites are crossed on the guest: there
    // Player1TurnSprite gets the opponent's sprite.
    const bool isHost = session->ownSide() == kHostSide;
    gui->Player1TurnSprite = isHost ? gui->PlayerTurnSprite : gui->OppTurnSprite;
    gui->Player2TurnSprite = isHost ? gui->OppTurnSprite : gui->PlayerTurnSprite;
}

// In other phases, such as Over, this is false even when the side is this device's.
bool WifiTable::isOwnTurn() const {
    return state_.side == session->ownSide() &&
           (state_.phase == FramePhase::InHand || state_.phase == FramePhase::Aiming);
}

Stance WifiTable::currentStance() const {
    return {.yaw = cueBall->CueControl->object().euler().y,
            .power = gui->currentPower(),
            .spin = cueBall->currentSpin,
            .isSwerve = cueBall->isSwerveTaken,
            .bend = SpinIconScript::dragThreshold,
            .cueBall = cueBall->object().position()};
}

// What is applied depends on the phase in state_: with the ball in hand only its place counts, and
// otherwise only the aim, power, swerve and spin do.
void WifiTable::takeStance(const Stance& stance) {
    if (state_.phase == FramePhase::InHand) {
        // From near the D, the cue ball finds a lawful place by itself.
        if (glm::distance(stance.cueBall, cueBall->Dee->position()) < cueBall->deeRadius + 1) {
            cueBall->object().setPosition(atHeight(stance.cueBall, kBallHeight));
        }
        return;
    }
    cueBall->CueControl->setExplicitRotation({0, stance.yaw, 0});
    gui->PowerSlider->setValue(stance.power);
    // Acts on a difference only, so a repeated stance does not switch the swerve again.
    if (stance.isSwerve != cueBall->isSwerveTaken) {
        stance.isSwerve ? cueBall->SwerveOn() : cueBall->SwerveOff();
    }
    // The spin serves as an index into kSpinZones, and at() throws on a value outside the table
    // instead of reading past it.
    cueBall->rayCastLoop->ReceiveRemoteData(kSpinZones.at(static_cast<int>(stance.spin)),
                                            stance.bend);
}

// Compares the written packets and remembers just one: the messages A, A, B, A go out as A, B, A.
void WifiTable::sendIfChanged(Message message) {
    Packet packet = write(std::move(message));
    if (packet == lastSent_) return;
    localNetwork().send(packet);
    lastSent_ = std::move(packet);
}

void WifiTable::onLateFrame() {
    if (!session->isPlaying() || session->isTableDue()) return;
    // Runs before the rest, so that a change it makes to state_ is shown in this same frame.
    exchange();
    // std::exchange stores the new step and returns the former one, so the block runs once for a
    // change from 4 to 5 and not again while the step stays 5.
    if (std::exchange(shownStep_, state_.step) != state_.step) {
        isCommitted_ = false;
        closeSidePanels();
    }
    showControls();
    markTurn(*cueBall->foulMan, state_.side);
    if (state_.phase == FramePhase::Over) showResult();
}

void WifiTable::closeSidePanels() {
    if (gui->SpinPanel->isActive()) gui->OnPressDoneButton();
    if (gui->isEyeOn()) gui->OnEyeResetClick();
}

void WifiTable::showControls() {
    // mayAct needs a phase for placing or aiming, while areShown below asks only for the side, so
    // controls can be visible yet dead.
    const bool mayAct = isOwnTurn() && !isCommitted_;
    const bool isInHand = state_.phase == FramePhase::InHand;
    // They stay to slide out after this device's own shot.
    const bool areShown = state_.side == session->ownSide() && !isCommitted_;
    for (const Ref<Widget>& control : shotControls) control->opacity = areShown ? 1 : 0;
    cueBall->CueControl->IsControllable = mayAct;
    shield->setActive(!mayAct && cueBall->isInHand());

    opener->BallPlaceButton->setActive(mayAct && isInHand);
    opener->GameStartInfo->setActive(mayAct && !flow->IsGameStarted());
    cueBall->StartMessage->setActive(mayAct && isInHand && flow->IsGameStarted());

    // In these two phases isOwnTurn() can fail only because of the side, so the name below is the
    // other player's.
    const bool isWatching = !isOwnTurn() && (isInHand || state_.phase == FramePhase::Aiming);
    waitingHint->object().parent()->setActive(isWatching && !gui->isEyeOn());
    waitingHint->text =
        session->nameOf(state_.side) + (isInHand ? " is placing the cue ball" : " is aiming");
}

void WifiTable::showResult() {
    const bool hostWon = state_.scores[kHostSide] > state_.scores[kGuestSide];
    const int winner = hostWon ? kHostSide : kGuestSide;
    const bool isOwnWin = winner == session->ownSide();
    // The session learns the winner first, because isMatchOver and framesWon are read from it
    // below.
    session->finishFrame(winner);

    const bool isMatchOver = session->isMatchOver();
    resultTitle->text =
        fmt::format("{} WON THE {}", isOwnWin ? "YOU" : upperCase(session->nameOf(winner)),
                    isMatchOver ? "MATCH" : "FRAME");
    resultFrames->text =
        fmt::format("{} – {}", session->framesWon()[kHostSide], session->framesWon()[kGuestSide]);
    continueLabel->text = isMatchOver ? "Play again" : "Next frame";
    gui->setAllowGUI(false);
    flow->GameOverPopup->setActive(true);
    setTimeScale(0);
    // The host's match flow has played its own.
    if (isMatchOver && session->ownSide() == kGuestSide) {
        playEffect(isOwnWin ? flow->WonSound : flow->LostSound);
    }
}

void WifiTable::OnContinueClick() {
    playEffect(flow->BtnClick);
    // Blocks a second press while the other player is awaited.
    continueButton->interactable = false;
    continueLabel->text = "Waiting for " + session->nameOf(1 - session->ownSide());
    session->OnContinueClick();
}

}  // namespace snooker
