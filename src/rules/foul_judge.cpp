/*
 * Keeps the ball on and turns first touches, pots and untouched shots into fouls and penalty
 * points. A pot runs from ValidateBall through foulWatch, a snapshot of the shot so far, to
 * rulePot and on to applyRuling, which stores the outcome and has charge show and score it. The
 * in-off flag links the pot and no-touch paths, so that a shot already judged as an in-off gets no
 * no-touch penalty as well; the next aim clears it. Setting the ball on also drives the icons,
 * which onFrame cycles while any colour is on. onStart has to run before a pot is judged, as
 * foulWatch reads the cue ball fetched there.
 */
#include "rules/foul_judge.hpp"

#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "rules/match_rules.hpp"
#include "rules/match_state.hpp"
#include "rules/scorer.hpp"
#include "table/cue_ball.hpp"
#include "table/event_bus.hpp"
#include "table/rules_messages.hpp"
#include "table/table_messages.hpp"

namespace snooker {
namespace {

constexpr float kIconSeconds = 0.6F;  ///< For each colour's icon, while any colour is on.
constexpr float kIconLingerSeconds = 0.2F;
constexpr float kLateInOffSeconds = 3;
constexpr int kNoIcon = -1;
constexpr int kRedIcon = hintIndex(kFirstRed);

// An index that matches no icon, such as kNoIcon, hides them all.
void showOnly(const FoulManager::Hints& icons, int index) {
    for (int i = 0; i < std::ssize(icons); ++i) icons[i]->setActive(i == index);
}

}  // namespace

const MessageTable& FoulManager::messages() const {
    static const MessageTable table{{events::OnStartGame, &FoulManager::OnStartGame},
                                    {events::OnCueBallAim, &FoulManager::OnCueBallAim},
                                    {rules_messages::OnFirstTouch, &FoulManager::OnFirstTouch},
                                    {rules_messages::NonTouchFoul, &FoulManager::NonTouchFoul}};
    return table;
}

void FoulManager::onStart() {
    _gameDef = object().get<GameDefination>();
    cueClass = _gameDef->cueBall;
}

void FoulManager::OnStartGame() {
    setValidBall(E_RED_BALL);
    LastBallPotted = -1;
}

bool FoulManager::CheckFoulOnFirstTouch(int ballCount) {
    // Both flags are overwritten, so a legal first touch also clears what an earlier judgement
    // left in them.
    IsFoulActivated = isAchFoul = !isBallOn(ballCount, _validBall);
    if (IsFoulActivated) charge(ballCount);
    return IsFoulActivated;
}

bool FoulManager::ValidateBall(int ballCount) {
    return applyRuling(ballCount, rulePot(ballCount, foulWatch()));
}

FoulWatch FoulManager::foulWatch() const {
    return {.ballOn = _validBall,
            .struckFirst = cueClass->isValidBall,
            .coloursPotted = COLOR_BALL_DUBLE_POCKET,
            .isFoul = IsFoulActivated};
}

bool FoulManager::applyRuling(int ballCount, const PotRuling& ruling) {
    // A ruling that is not fresh changes no state and charges nothing, yet the caller still gets
    // true.
    if (!ruling.isFresh) return true;
    COLOR_BALL_DUBLE_POCKET = ruling.after.coloursPotted;
    if (ballCount == kCueBallNumber) isCueBallFoulTrue = true;
    IsFoulActivated = isAchFoul = ruling.foul;
    if (!isChallengeMatch() && _gameDef->CurrentPlayer() == 0 && !isPractice()) {
        startRoutine(CheckAchievementMP(ballCount, true));
    }
    if (ruling.charges()) charge(ballCount);
    return ruling.foul;
}

void FoulManager::NonTouchFoul() {
    if (!isCueBallFoulTrue) charge(kCueBallNumber);
}

void FoulManager::setCueBallFoul() {
    GUIMgr->showTopView(true);
    // Once the reds are gone, colour mode is triggered before the in-off is judged, so foulWatch
    // picks up the ball on as that switch leaves it.
    if (REDBALLPOTTED >= kLastRed && !isColorModeOn) {
        isCueBallFoulTrue = true;
        _gameDef->GameMgr->colorModeTrigger();
    }
    ValidateBall(kCueBallNumber);
}

Routine FoulManager::WaitForValidateFoul() {
    co_await seconds(kLateInOffSeconds);
    ValidateBall(kCueBallNumber);
}

void FoulManager::charge(int offendingBall) {
    GUIMgr->ShowFoulMessage();
    _gameDef->GameMgr->AddFoulScore(penaltyFor(offendingBall));
}

Routine FoulManager::CheckAchievementMP(int ball, bool turn) {
    co_await nextFrame();  // By then the shot's other pots have been judged too.
    const keys::Int shown = keys::isAchShown[activeProfile()];
    // isAchFoul is read after the wait, so a foul judged later in the same frame still cancels the
    // award.
    if (!turn || isAchFoul || isOn(shown) || isColorModeOn) co_return;
    const auto earned = achievementForColour(ball);
    if (earned && GUIMgr->awardOnce(*earned)) store().set(shown, 1);
}

void FoulManager::SetNextValidBall(bool colorMode) {
    CueStick.send(table_messages::lookAtCloseBall, LastBallPotted);
    // The flag is used up here: it holds the ball on at any colour for one call, after which
    // nextBallOn decides again.
    const bool afterLastRed = std::exchange(isConfirmLastRedBall, false);
    setValidBall(afterLastRed ? E_COLOR_BALL : nextBallOn(LastBallPotted, colorMode));
}

void FoulManager::LastConfirmredBall() {
    isConfirmLastRedBall = true;
    setValidBall(E_COLOR_BALL);
}

void FoulManager::TurnOnColorMode() {
    isColorModeOn = true;
    // This has to come before the two lines below: it uses the old LastBallPotted, clears the
    // last-red flag and sets a ball on that yellow then replaces.
    SetNextValidBall(true);
    LastBallPotted = kLastRed;
    setValidBall(E_YELLOW_BALL);
}

void FoulManager::SwitchTurn() {
    // In colour mode the ball on passes unchanged to the other side.
    if (!isColorModeOn) setValidBall(E_RED_BALL);
    IsFoulActivated = false;
    _gameDef->SwitchTurn();
    if (isChallengeMatch()) return;
    ballHintSprite->setActive(_gameDef->CurrentPlayer() == 0);
    P2ballHintSprite->setActive(_gameDef->CurrentPlayer() != 0);
}

void FoulManager::setValidBall(BALL_TYPE ballOn) {
    _validBall = ballOn;
    isToBeColorBalls = ballOn == E_COLOR_BALL;
    // The cycle restarts at yellow's index, 1, and onFrame steps before it shows, so the first
    // icon to appear is number 2.
    if (isToBeColorBalls) colorRandomIndex = hintIndex(kYellow);
    const bool hasIcon = ballOn != E_ANY_BALL && ballOn != E_COLOR_BALL;
    showOnly(P1_Hints, hasIcon ? hintIndex(colourOfType(ballOn)) : kNoIcon);
}

void FoulManager::onFrame() {
    if (!isToBeColorBalls || isChallengeMatch()) return;
    flickTime += deltaTime();
    if (flickTime <= kIconSeconds) return;
    flickTime = 0;
    // Steps through 1 to 6 and skips red at 0: 1 gives 2, 5 gives 6, and 6 % 6 + 1 is back at 1.
    colorRandomIndex = colorRandomIndex % hintIndex(kBlack) + 1;
    showOnly(PlayerIndex == 0 ? P1_Hints : P2_Hints, colorRandomIndex);
}

void FoulManager::TurnWithHints(int ActivePlayer) {
    PlayerIndex = ActivePlayer;
    if (isChallengeMatch()) return;
    const bool isSecondSide = ActivePlayer == 1;
    // Stops the cycling, which would otherwise replace the red icon shown below; the next
    // setValidBall with E_COLOR_BALL restarts it.
    if (isSecondSide) isToBeColorBalls = false;
    showOnly(P1_Hints, isSecondSide ? kNoIcon : kRedIcon);
    showOnly(P2_Hints, isSecondSide ? kRedIcon : kNoIcon);
}

void FoulManager::ShowHintBall(int index) {
    showOnly(P2_Hints, index);
}

Routine FoulManager::ColorBallHintsDisplay(int index) {
    co_await seconds(kIconLingerSeconds);
    P1_Hints.at(index)->setActive(false);
}

}  // namespace snooker
