// The computer opponent: chooses a ball and a pocket, and strikes the cue ball itself.
#pragma once

#include "engine/core/layers.hpp"
#include "shared/balls.hpp"
#include "shared/game.hpp"
#include "table/table_messages.hpp"

#include <optional>
#include <vector>

namespace engine {
struct Hit;
}

namespace snooker {

class CueBall;
class FoulManager;
class GameDefination;
class Gestures_Cue;

/// Lives on the cue ball, and plays side 1 unless that is a person.
class AIShoot : public Component {
public:
    using Objects = std::vector<Ref<Object>>;

    Objects RedBallArray;
    Objects ColorBallArray;
    Objects PocketArray;         ///< The points that pots are aimed at.
    Objects playerNotification;  ///< Hidden while it prepares its break.
    LayerMask layerMask;         ///< The balls, the cushions, and all else that blocks a path.
    LayerMask AILAYERS;          ///< What a rebound toward a colour may meet.
    LayerMask POCKETLAYER;       ///< The pocket markers.
    Ref<Object> cueStick;        ///< The cue's pivot, which faces away from the shot.
    Ref<Object> cuehelp;         ///< Faces the shot.
    Ref<Gestures_Cue> cueStickObject;
    Target<CueBall, table_messages::disableSpinIcon> CueBallObject{this};
    Ref<GameDefination> gameDef;
    Ref<FoulManager> foulManagerObject;

    bool IsFirstAIBreak = false;  ///< The coming shot is the break.

    // What the balls' steering reads.
    Ref<Object> currentPocket;
    bool isFirstStrike = false;    ///< The pot assist has not yet helped this shot.
    bool isNoMoreOptions = false;  ///< No pocket was open for the colour on.
    Ref<Object> targetReboundBall;
    bool isREDMODE = false;
    bool isReboundShot = false;

    /// Starts its turn.
    void TurnOnAi();

private:
    enum BallState {
        No_Problem,
        Collider_Between_Cue_And_Ball,
        High_Angle,
        Collider_Between_Pocket_And_Ball,
    };

    void onStart() override;
    void onFrame() override;

    // The choice.
    void choose();
    void tryNextCandidate(const Objects& candidates);
    void SortPockets(const Object& ball);
    void colorBallPottSequence(Object& target);
    BallState tryPot(Object& ball, Object& pocket);
    BallState CalculatePocket(const Object& ball, const Object& pocket);
    void CalculateAimingPoint(Object& pocket, const Object& ball);
    void FindFirstSafeBall(Objects candidates);
    [[nodiscard]] bool isInPlay(const Object& ball) const;
    [[nodiscard]] bool reaches(Vec3 from, const Object& ball, float radius) const;
    [[nodiscard]] Vec3 directionTo(const Object& ball) const;
    /// The last pocket test failed on an obstacle, so the shot is played off a cushion.
    [[nodiscard]] bool isPathBlocked() const;
    /// A ball in full view is not played off a cushion.
    void playStraightAt(const Object& ball);
    void play(Vec3 direction, float force);

    // The shot.
    Routine AiShootCue(Vec3 dir, float force);
    void searchRebound();
    Routine strikeRebound(float force);
    void dodgeColours();
    [[nodiscard]] std::optional<Hit> castAlongCue() const;
    void turnCue(float degrees);
    /// Along the cue, or a little aside of it and without a rebound if that runs into a hazard.
    void pushClearOf(bool hazard, float force);
    void push(Vec3 force);

    bool _AiShoot = false;  ///< A choice is pending.
    int BallIndex = -1;
    float AngleDefine = 0;       ///< Degrees: a pot must be cut by less.
    float maxPossibleAngle = 0;  ///< AngleDefine widens until it reaches this.
    BallState lastTest_ = No_Problem;
    bool isCOLORMODE = false;
    bool isSINGLECOLOURMODE = false;
    Ref<Object> assignColourTarget;
    bool isFindTarget = false;  ///< The rebound search runs.
};

}  // namespace snooker
