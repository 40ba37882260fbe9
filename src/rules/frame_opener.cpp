/*
 * Opens a frame: takes surplus reds out of play, settles which side breaks and lets the cue ball
 * be placed. onStart hands over to startLegendFrame or to decideBreak, whose question is answered
 * through breakYes or breakNo. OnStartGame commits the cue ball's place; its first call also
 * starts the frame, which isGameStarted records. LASTBREAK carries the breaker from one frame to
 * the next, 1 for the first side and 0 for the other, so that the sides can alternate.
 */
#include "rules/frame_opener.hpp"

#include "engine/core/layers.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/text.hpp"
#include "opponent/computer_player.hpp"
#include "rules/game_display.hpp"
#include "rules/match_rules.hpp"
#include "rules/match_state.hpp"
#include "rules/scorer.hpp"
#include "table/cue_ball.hpp"

namespace snooker {
namespace {

// The values of AUTOBREAK under which the sides break in turn.
constexpr int kAgainstComputer = 1;
constexpr int kAgainstPlayer = 2;

constexpr int kChallengeReds = 10;
constexpr float kSpareRedHeight = 20;
constexpr float kShortWait = 0.1F;
constexpr float kBannerSeconds = 1;
constexpr float kUnaskedBreakDelay = 1;
constexpr float kLegendStartDelay = 0.2F;
constexpr float kPowerHintDelay = 5;
constexpr float kDimmingLead = 0.5F;  ///< Seconds by which the backdrop comes before its hint.

// The two settings change together: a held ball is kinematic and without gravity, a released one
// gets both back.
void holdStill(Object& ball, bool hold) {
    Body& body = ball.get<Body>();
    body.setKinematic(hold);
    body.useGravity = !hold;
}

// The red stays an active object, so it needs all of these steps: unseen, held so that it can't
// fall back, lifted off the table and ignored by casts.
void putAway(Object& red) {
    red.get<Visual>().setEnabled(false);
    holdStill(red, true);
    red.setPosition(atHeight(red.position(), kSpareRedHeight));
    red.layer = kIgnoreCastsLayer;
}

GameManager& scorer() {
    return *Ref(GameManager::find());
}

void seat(int activePlayer, int tossPlayer) {
    scorer().ActivePlayer = activePlayer;
    scorer().tossPlayer = tossPlayer;
}

}  // namespace

void _GAMESTART_TRIGGER::onCreate() {
    if (isTrialMatch()) {
        Cuetutorial->setActive(true);
        BlackBg->setActive(!isOn(keys::isPowerTutFirst));  // Only that step takes it away.
    }
    // Challenge matches have a fixed count, while the others read theirs from the store in
    // onStart.
    if (isChallengeMatch()) hideSpareReds(kChallengeReds);
}

void _GAMESTART_TRIGGER::onStart() {
    if (!isChallengeMatch()) hideSpareReds(store().get(keys::REDCOUNT));
    BallPlaceButton->setActive(false);
    startRoutine(isOn(keys::IsLegend) ? startLegendFrame() : decideBreak());
    FrameInfoBg->setActive(true);
    // Counts from one, so with no frame played it reads "Frame 1"; the LL widens the sum, so that
    // adding one can't overflow an int.
    FrameInfo->text = fmt::format("Frame {}", store().get(keys::PLAYED_FRAME) + 1LL);
}

// Puts away a run from the front of redCount. The list begins with the five reds beyond the tenth,
// so a run of five leaves ten in play. Reds are only ever taken away here: a later call with a
// higher count brings none back.
void _GAMESTART_TRIGGER::hideSpareReds(int redsInPlay) {
    for (int i = 0; i < spareReds(redsInPlay); ++i) putAway(*redCount.at(i));
}

void _GAMESTART_TRIGGER::setBallSelectionSet(int selectedBallCount) {
    hideSpareReds(selectedBallCount);
    scorer().override_Potted_Reds(selectedBallCount);
}

// The order of the cases matters, as each relies on those above having failed. Against the
// computer, frame one asks; if the player says yes, LASTBREAK is 1, so the second frame goes to
// the computer and stores 0, and the third finds 0, stores 1 and returns the break to the player.
Routine _GAMESTART_TRIGGER::decideBreak() {
    co_await seconds(kShortWait);
    const int order = store().get(keys::AUTOBREAK);
    if (order != kAgainstComputer && isChallengeMatch()) {
        breakMessage->setActive(false);
    } else if (order != kAgainstComputer && order != kAgainstPlayer) {
        showStartInfo();
        breakMessage->setActive(false);
        co_await seconds(kUnaskedBreakDelay);
        offerPlacing();
    } else if (!isOn(keys::PLAYED_FRAME)) {
        // Stored before the question is answered; breakYes and breakNo both write the key again.
        if (order == kAgainstPlayer) store().set(keys::LASTBREAK, 1);
        askWhoBreaks();
    } else if (!isOn(keys::LASTBREAK)) {
        store().set(keys::LASTBREAK, 1);
        showStartInfo();
        offerPlacing();
    } else if (order == kAgainstComputer) {
        announceOpponentsBreak("AI will break!", false);
        YourTurn->setActive(false);
    } else {
        announceOpponentsBreak("Opponent player has decided to break!", isOn(keys::Hotseat));
    }
}

void _GAMESTART_TRIGGER::showBreakPanel(const char* message, bool isQuestion) {
    txtMessage->text = message;
    actionButton[0]->setActive(isQuestion);
    actionButton[1]->setActive(isQuestion);
    actionButton[2]->setActive(!isQuestion);
    breakMessage->setActive(true);
}

// Storing 0 here is what gives the next frame's break back to the first side. The controls stay
// only if a person at this device is to break.
void _GAMESTART_TRIGGER::announceOpponentsBreak(const char* message, bool byHand) {
    store().set(keys::LASTBREAK, 0);
    showBreakPanel(message, false);
    showControls(byHand);
}

void _GAMESTART_TRIGGER::breakYes() {
    store().set(keys::LASTBREAK, 1);
    showStartInfo();
    breakMessage->setActive(false);
    seat(0, 0);
    ShootButton->setActive(true);
    offerPlacing();
    markTurn(0);
}

void _GAMESTART_TRIGGER::breakNo() {
    breakMessage->setActive(false);
    store().set(keys::LASTBREAK, 0);
    if (store().get(keys::AUTOBREAK) == kAgainstComputer) {
        seat(1, 0);
        // Nobody places the ball by hand for the computer, so the frame starts at once and
        // playComputersBreak positions the ball afterwards.
        OnStartGame();
        startRoutine(playComputersBreak());
        markTurn(1);
    } else {
        letNoneHostBreak();
        WhiteBall->Aim();
        offerPlacing();
        // Kept until startFrame, which uses it up to mark side 1 again once initPlayer has run.
        isOpponentHotseat = true;
        // The scoreboard shows whose table it is while the cue ball is placed, too.
        markTurn(1);
    }
}

void _GAMESTART_TRIGGER::letNoneHostBreak() {
    seat(0, 1);
    scorer().initPlayer();
}

/// The frame has started on player 1's turn: an aim without a pot passes it to the computer.
Routine _GAMESTART_TRIGGER::playComputersBreak() {
    YourTurn->setActive(false);
    showControls(false);
    co_await seconds(kShortWait);
    // The break flag and the position are both set before the aim begins.
    WhiteBall->object().get<AIShoot>().IsFirstAIBreak = true;
    WhiteBall->setRandomPosition();
    WhiteBall->Aim();
}

// Answers the break question and commits the cue ball without any input; the placing button that
// breakYes may offer goes again in OnStartGame.
Routine _GAMESTART_TRIGGER::startLegendFrame() {
    co_await seconds(kLegendStartDelay);
    breakYes();
    co_await seconds(kShortWait);
    OnStartGame();
}

void _GAMESTART_TRIGGER::OnStartGame() {
    if (isTrialMatch()) {
        Cuetutorial->setActive(false);
        if (!isOn(keys::isCueTutFirst)) startRoutine(showPowerHint());
    }
    // The balls in the D are released on each commit, whether it starts the frame or only ends a
    // later placing.
    disableCuePlacing();
    if (isGameStarted) {
        WhiteBall->CueBallPlaced();
    } else {
        startFrame();
    }
    BallPlaceButton->setActive(false);
    (isChallengeMatch() ? BottomPanel : PauseBtn)->setActive(true);
}

void _GAMESTART_TRIGGER::startFrame() {
    isGameStarted = true;
    scorer().initPlayer();
    WhiteBall->CueBallPlaced();
    FrameInfo->object().setActive(true);
    FrameInfoBg->setActive(true);
    after(kBannerSeconds, [this] {
        FrameInfo->object().setActive(false);
        FrameInfoBg->setActive(false);
    });
    // The exchange clears the flag as it reads it, so the second side is marked here only for its
    // own break.
    if (std::exchange(isOpponentHotseat, false)) markTurn(1);
}

Routine _GAMESTART_TRIGGER::showPowerHint() {
    co_await seconds(kPowerHintDelay);
    GuiManager->setAllowGUI(true);
    BlackBg->setActive(true);
    co_await seconds(kDimmingLead);
    PowerTutorial->setActive(true);
    PowerHighlight->setActive(true);
    // Written last, so a hint cut short before it appears is offered again at a later start.
    store().set(keys::isCueTutFirst, 1);
}

void _GAMESTART_TRIGGER::enableCuePlacing() {
    if (!isChallengeMatch()) holdBallsInD(true);
}

void _GAMESTART_TRIGGER::disableCuePlacing() {
    holdBallsInD(false);
}

// Colliders and balls switch together: while the cue ball is in hand the colliders are active and
// the balls can't be pushed, and both are undone on release.
void _GAMESTART_TRIGGER::holdBallsInD(bool hold) {
    for (const auto& bound : D_Colliders) bound->setActive(hold);
    for (const auto& ball : D_Balls) holdStill(*ball, hold);
}

/// In the first trial match the cue ball shows the button itself, once it has been dragged.
void _GAMESTART_TRIGGER::offerPlacing() {
    if (!isTrialMatch() || isOn(keys::IsPlaceTutFirst)) BallPlaceButton->setActive(true);
}

void _GAMESTART_TRIGGER::showStartInfo() {
    if (!isChallengeMatch()) GameStartInfo->setActive(true);
}

// A side other than 0 or 1 clears both markers.
void _GAMESTART_TRIGGER::markTurn(int side) {
    hintsSprite[0]->setActive(side == 0);
    hintsSprite[1]->setActive(side == 1);
}

void _GAMESTART_TRIGGER::showControls(bool show) {
    for (const auto& control : {ShootButton, LeftPanel, RightPanel}) control->setActive(show);
}

}  // namespace snooker
