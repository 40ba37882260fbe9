// An object ball: follows the guide's prediction when struck, reports its pot, and is respotted.
#pragma once

#include "engine/audio/clip.hpp"
#include "engine/core/layers.hpp"
#include "shared/balls.hpp"
#include "shared/game.hpp"
#include "table/rules_messages.hpp"

#include <optional>

namespace engine {
class Body;
class Visual;
}  // namespace engine

namespace snooker {

class AIShoot;
class CueBall;
class FoulManager;
class GameDefination;
class GUIManager;

/// Its object is named by its number.
class Ball : public Component {
public:
    Ref<CueBall> cball;
    Target<GameDefination, rules_messages::Pocket> gameDef{this};
    Ref<FoulManager> FM;
    Ref<GUIManager> GUIMgr;
    Template shadowPrefab;
    Ref<Object> ShadowParent;
    Clip HardImpact;
    Clip CushionSoft, CushionHard;
    float bouncyMaterial = 0;  ///< The bounciness that a respotted colour gets back.

    // The fan of casts that looks for a pocket marker on the computer's shots.
    LayerMask lm;
    float distance = 50;
    int theAngle = 180;
    int segments = 16;

    Vec3 ResetPos = kZero;  ///< Its spot.

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] int ColorValue() const { return ballValue(_count); }
    [[nodiscard]] bool IsPotted() const { return _isPotted; }
    [[nodiscard]] bool WallTriggered() const { return _isWallTriggered; }
    /// True hides it; false shows and respots it.
    void setWallTriggered(bool triggered);

    void setClothType();
    void setPackPhysics();
    void takenFirstShot(float force);
    /// Puts a colour back on its spot, or as near as there is room.
    void Reset();
    /// Stops it where it is, at the end of a shot.
    void CalmDown();

    // The achievements of a visit's pots and of a shot's reds, judged once the shot is over.
    Routine CheckAchievement(int count, float vel);
    Routine CheckAchievement(int count);
    Routine CheckAchievementMP(int count, float vel, bool turn);
    Routine CheckAchievementMP(int count, bool turn);

    Routine waitForReset();
    Routine WaitForResetPhysics();
    Routine WaitForResetRotation();
    Routine ResetRotation(float rtime);

    [[nodiscard]] const MessageTable& messages() const override;

private:
    void onCreate() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onContact(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    [[nodiscard]] Vec3 rePositionVerify() const;
    void hide();
    void stopDead();
    void driveIntoPocket(Vec3 velocity);
    void touchBall();
    void touchCushion(const Contact& contact);

    void pot();
    void awardForPots(int count, bool isPowerful);
    void awardForReds(int count);

    void meetCueBall(const Contact& contact);
    void followGuide();
    void glide();
    /// True if it has chosen a point to steer at.
    bool assistPot(Vec3 lineOfCentres);
    void getDirection(Vec3 dir, bool hasSteeringPoint);
    [[nodiscard]] std::optional<Vec3> findPocketMarker(Vec3 dir) const;
    void steerAtPocket(Vec3 pocket, float speedFactor);

    Ref<Body> body_;
    Ref<Visual> visual_;
    Ref<Visual> _shadow;
    Ref<AIShoot> ai_script;
    int _count = 0;
    bool isChallengeMatch_ = false;
    std::uint32_t shadowedPose_ = 0;  ///< The version of the pose that the shadow lies under.

    bool _isPotted = false;
    bool isPocket = false;  ///< A pocket has it: it is silent, and stops at the first ball.
    bool _isWallTriggered = false;
    bool isPackIsBreaked = false;   ///< The first shot has been played.
    bool isRedPackBreaked = false;  ///< The first shot is running.
    int firstHit = 0;               ///< Calls of CalmDown.
    int fisrtStrike = 0;            ///< Balls and cushions touched in this shot.

    bool isMove = false;          ///< It glides toward `targetPosition`.
    bool isMoveAITarget = false;  ///< It turns toward `targetPosition`, and keeps its speed.
    Vec3 targetPosition = kZero;
};

}  // namespace snooker
