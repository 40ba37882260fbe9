// The cue ball: strikes, steers itself by the guide's predictions, ends the shot, and comes back
// after an in-off.
#pragma once

#include "engine/audio/clip.hpp"
#include "engine/core/layers.hpp"
#include "frontend/room_messages.hpp"
#include "shared/game.hpp"
#include "shared/spin.hpp"
#include "table/ball_physics.hpp"
#include "table/free_place.hpp"
#include "table/rules_messages.hpp"
#include "table/table_messages.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Body;
class Camera;
class Image;
class Line;
class Slider;
class Text;
class Visual;
}  // namespace engine

namespace snooker {

class _GAMESTART_TRIGGER;
class _SpinClass;
class AIShoot;
class Ball;
class FoulManager;
struct Event;
class GameDefination;
class Gestures_Cue;
class GUIManager;
class LineSettings;
class RayCastLoop;
class RayCastReflection;
class SpinDirEventReceiver;
struct BallLeaving;

class CueBall : public Component {
public:
    /// A strike has been made in this run of the game.
    static inline RunStatic<bool> isShootDone{false};

    // The match.
    Target<GameDefination, rules_messages::NonTouchFoul, rules_messages::OnFirstTouch> gameDef{
        this};
    Ref<FoulManager> foulMan;
    Ref<_GAMESTART_TRIGGER> GameStartTrigger;
    Ref<AIShoot> AiShootObject;
    LayerMask AILAYER;   ///< What the computer's rebound may meet.
    LayerMask pocketLm;  ///< The pocket markers, and what hides them.

    // The aim.
    Target<Gestures_Cue, table_messages::CueReset> CueControl{this};
    Ref<Object> cuehelp;  ///< Faces the shot.
    Ref<RayCastReflection> isNoTargetObj;
    Ref<Object> GhostBall;
    Ref<Object> CueGhostBall;
    Ref<Visual> GhostCircle;
    Ref<LineSettings> CueStraightLine;
    Ref<Line> CueCurvLine;
    Ref<RayCastLoop> rayCastLoop;
    Ref<_SpinClass> spinclass;
    std::vector<Ref<Object>> SWERVEOBJECTS;  ///< Active in swerve mode only; two or more.
    std::array<Ref<Object>, 3> SWERVPOINTS;  ///< Where the last swerve began, bent and ended.

    // Ball in hand.
    Ref<Object> Dee;  ///< At the centre of the D's circle, with a Visual and a Collider.
    float deeRadius = 0;
    LayerMask dLayer;
    Ref<Camera> camtop;
    Ref<Object> TabletopCol;
    std::vector<Ref<Object>> tempPlacementPos;  ///< The break markers.

    // What goes with the ball.
    Template shadowPrefab;
    Ref<Object> ShadowParent;
    Ref<Object> CueCircle;
    Target<Object, room_messages::Deactivate, room_messages::fadeIn> MenuCam{this};
    Clip SoftImpact, HardImpact;
    Clip CushionSoft, CushionHard;
    Clip cuesoundSoft, cuesoundMed, cuesoundHard;

    // The display.
    Ref<GUIManager> GM;
    Ref<Slider> PWSlider;
    Ref<Object> LeftPan, RightPan, ShootPan;
    Ref<Object> PauseBtn;
    Ref<Object> BottomPanel;  ///< Of challenge matches only.
    Ref<Object> ballRepositionButton;
    Ref<Object> StartMessage;
    Ref<Object> SpinIcon;
    Ref<SpinDirEventReceiver> SpinSprite;
    Ref<Image> AimButton;
    Ref<Text> AimAssistText;

    // The state of the shot, as other components read and write it.
    bool IsEnable = false;  ///< It accepts a strike: true from an aim to the next strike.
    bool IsClampDown = false;
    bool IsSwerveDone = true;
    bool isSwerveTaken = false;  ///< Swerve mode is on.
    bool isNoSpin = false;       ///< The spin icon may only move sideways.
    bool isAcuteAngle = false;   ///< The aimed cut is thin enough to need steering.
    bool gotFirstHit = false;    ///< The target ball has been sent on its way.
    bool cueBallStop = false;    ///< The target ball has looked for a pocket marker.
    SPIN currentSpin = SPIN::nospin;
    GuideSpin lastUsedSpin = GuideSpin::None;  ///< Used up by the first ball contact.
    float lastShootForce = 0;                  ///< The power control's value, 0..1.
    /// The ball touched first while any colour is on; otherwise -1.
    int isValidBall = -1;

    [[nodiscard]] float getCueStrength() const { return cuestr; }
    void setCueStr(float force) { cuestr = force; }
    [[nodiscard]] bool isInHand() const { return isRestarting; }
    [[nodiscard]] Body& body() const { return *body_; }
    /// The centres of all 22 balls but one.
    [[nodiscard]] std::vector<Vec3> ballPositionsBut(const Object& ball) const;

    // Set-up.
    void setCurrentCloth();
    void AddEventToBalls();
    void setRandomPosition();
    void StartGame();
    void Restart();
    void EndGame();
    void ResetAllBalls();
    Routine RestartRoutine();

    // The strike.
    /// Commits a shot, which the next physics step strikes. False if it was refused.
    bool SetShoot(float str);
    /// Takes the spin, or in swerve mode the side of the bend, from a spin zone's tag.
    void GetSpinDirection(std::string_view spindir);
    void SwerveOn();
    void SwerveOff();
    void ResetDirectionLine();
    void playCueStickHit();
    void disableSpinIcon();
    void GetAim();
    void TimeOut();
    void receiveMPTimeout() { isMPTimeOut = true; }

    // Timed changes to the rolling ball.
    Routine WaitForApplySpin();
    Routine WaitForGOToDirection(Vec3 pos);
    Routine WaitForDisableRebound();
    Routine waitForOtherBall();

    // The next aim.
    void Aim();
    void AddToReset(Ball& ball);
    void ResetColoredBalls();
    void ResetLayer();
    void ChangeLayer(Object& ball);

    // Ball in hand.
    void CueBallPlaced();
    void ExplicitCueballReplace();
    Routine WaitForReplaceByRemotePlayer(float tm);

    [[nodiscard]] const MessageTable& messages() const override;

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onLateFrame() override;
    void onContact(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    void InitBalls();
    [[nodiscard]] Vec3 verifyPosition() const;
    void TurnRenderingOn();
    void raise(const Event& event);
    [[nodiscard]] bool isHumanSide() const;

    void shootCueBall();
    void strikeSwerve();
    void setDirection();
    void chooseSteering();
    void chooseSpin(SPIN spin);
    void setSwerveMode(bool on);
    void showSwerveLine(bool show);

    void steer();
    void stopSteering();
    void touchBall(const Contact& contact);
    void reportFirstTouch(int ball);
    void leaveBall(const Contact& contact, const BallLeaving& leaving);
    void stun(float drag);
    void touchCushion(const Contact& contact);
    void reboundTowardTarget();
    void getPocketDirection();
    [[nodiscard]] Vec3 towardCueGhost() const;
    Routine clampDownSpin();
    Routine WaitForClamp(float tm);
    Routine EnableBool();

    void watchForRest();
    Routine PostCueBallStop();
    [[nodiscard]] bool isAtRest() const;
    void cueBallClampDown();
    void forgetShot();
    void RotateAllBalls();
    void RotateToTheTarget(int /*lastBallPotted*/) {}
    void handTableToSecondSide();
    void CheckValidBallPlayer2();

    Routine CueBallPocketWait();
    Routine ReplaceWhiteBall(float wtime);
    Routine ReplaceWhiteBallByAI();
    void giveBallInHand();
    void returnToSpot();
    void WhiteReset();
    void setInHand(bool inHand);
    Routine ResetCueBallLoop();
    void followPointer(bool& dragging);
    void endPlacingTutorial();
    void D_Placing();
    [[nodiscard]] std::optional<Vec3> pointerOnDee(LayerMask mask) const;
    void putDownNear(Vec3 wanted);
    void showDee(bool show);
    [[nodiscard]] DeeArea dee() const;

    Ref<Body> body_;
    Ref<Object> shadow;
    Ref<Object> TempWiteBall;  ///< The cue ball's own spot in the D.
    Ref<Visual> cuePredictionLine;
    std::vector<Ref<Ball>> _balls;       ///< By number.
    std::vector<Ref<Ball>> _resetBalls;  ///< Colours that wait for their spots.

    float cuestr = 0;          ///< The force of the shot.
    bool isShoot = false;      ///< A committed shot waits for the next physics step.
    bool isMPTimeOut = false;  ///< The coming strike has no force.
    bool isPackBreak = false;
    bool isRedBallPacked = false;  ///< The pack has been told of the first shot.

    bool isSwerveShotUse = false;  ///< A side has been chosen for the swerve.
    bool isTakeSoftShot = false;   ///< It is kept on course for `movePos`.
    bool isSoftshotTaken = false;  ///< It homes on `softTarget`, the end of the guide's reach.
    Vec3 movePos = kZero;
    Vec3 softTarget = kZero;
    RoutineId homing_ = RoutineId::None;
    int ballHit = 0;  ///< Balls and cushions touched in this shot.
    bool resetAICushionHit = false;
    bool isStunned_ = false;

    RoutineId restWatch_ = RoutineId::None;
    bool isCueBallHitShoot = false;  ///< It has rested for long enough.
    bool _isPocketTouched = false;
    bool _isAimAfterPocket = false;

    bool isInOff_ = false;           ///< It has dropped in this shot.
    bool isWhitePotted = false;      ///< It has dropped and is not yet back.
    bool isBallReset = false;        ///< It is still to be put on its spot.
    bool IS_CURRENT_PLAYER = false;  ///< The last in-off was player 1's.
    bool isRestarting = false;       ///< It is in hand.
    bool isCueMovement = false;      ///< The pointer is held on the D.
};

}  // namespace snooker
