// A frame at the real table, for a test to set up positions on and to play shots at.
#pragma once

#include "content/art/table_layout.hpp"
#include "drive/table_view.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "shared/keys.hpp"
#include "shared/scenes.hpp"
#include "shared/spin.hpp"
#include "support/played_game.hpp"
#include "table/aiming_guide.hpp"
#include "table/ball.hpp"
#include "table/cue_ball.hpp"

#include <cmath>

namespace snooker::test {

/// The place of a ball that lies `x` along and `z` across from the blue spot.
constexpr Vec3 onTable(float x, float z) {
    return atHeight(layout::onBed(x, z), kBallHeight);
}
/// Where pots into pocket 1 to 6 are aimed.
constexpr Vec3 pocketPoint(int pocket) {
    return atHeight(layout::kPockets[pocket - 1].aimPoint, kBallHeight);
}
/// The level direction of that many degrees, as the cue is aimed.
inline Vec3 heading(float degrees) {
    return angleAxis(degrees, kUp) * kForward;
}
/// The shortest turn from one heading to another, -180..180 degrees.
inline float deltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0F);
}

/// Works the table that a game has loaded, by whatever way it came there.
class TablePlayer {
public:
    explicit TablePlayer(PlayedGame& game) : game_(game) {}

    Object& ball(int number) { return game_.object(std::to_string(number)); }
    Object& white() { return game_.object(kCueBallName); }
    bool isPotted(int number) { return ball(number).get<Ball>().IsPotted(); }
    static RayCastReflection& guide() { return **RayCastReflection::Instance; }

    /// Takes the break if asked, and leaves the cue ball where it stands.
    void breakOff() {
        game_.wait(1);
        if (game_.canPress("breakYes")) game_.pressWhenShown("breakYes");
        confirmPlacing();
    }
    void confirmPlacing() {
        game_.pressWhenShown("OnStartGame");
        EXPECT_TRUE(waitForAim());
    }

    /// Lifts every object ball out of the way, unknown to the rules; put() brings one back.
    void clear() {
        for (int number = kFirstRed; number <= kBlack; ++number) {
            ball(number).get<Body>().setKinematic(true);
            ball(number).setPosition(atHeight(ball(number).position(), kOutOfTheWay));
        }
    }
    void put(int number, Vec3 place) {
        ball(number).get<Body>().setKinematic(false);
        game_.place(std::to_string(number), place);
    }
    void putWhite(Vec3 place) { game_.place(kCueBallName, place); }

    void aimAt(Vec3 point) {
        const Vec3 way = point - white().position();
        aimCue(toDegrees(std::atan2(way.x, way.z)));
        game_.frames(2);
    }
    /// Aims so that the guide's line runs from that ball to the point.
    void aimToSend(int number, Vec3 point) {
        const Vec3 center = ball(number).position();
        aimAt(center - normalized(point - center) * kGuideContact);
    }

    /// Pushes the spin panel's dot to that edge; as a swerve, the left or the right one.
    void chooseSpin(SPIN spin, bool asSwerve = false) {
        constexpr Vec2 kWays[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        constexpr Vec2 kStart{700, 360};
        game_.pressWhenShown("OnPressSpinButton");
        if (asSwerve) game_.pressWhenShown("SwerveOn");
        game_.drag(kStart, kStart + kWays[static_cast<int>(spin)] * 200.0F, 40);
        game_.pressWhenShown("OnPressDoneButton");
    }

    /// Sets the power, and waits for the guide's reach to follow.
    void setPower(float power) {
        waitForControls();
        game_.slide("PowerSlider", power);
        game_.wait(0.6);
    }
    /// Presses the shoot control and returns at the strike.
    void strike() {
        game_.press("OnCueBallShoot");
        EXPECT_TRUE(game_.waitUntil([] { return tablePhase() != TablePhase::Aiming; }, 1));
    }
    /// Returns when the shot has ended, the cue ball is in hand or the frame is over.
    [[nodiscard]] bool waitForShotEnd() {
        return game_.waitUntil([] { return tablePhase() != TablePhase::Running; });
    }
    [[nodiscard]] bool waitForAim() {
        return game_.waitUntil([] { return tablePhase() == TablePhase::Aiming; });
    }
    void shoot(float power) {
        setPower(power);
        strike();
        EXPECT_TRUE(waitForShotEnd());
    }

    /// Lines that ball and the cue ball up on a baulk pocket, and pots it with a stun.
    void pot(int number) {
        const Vec3 pocket = pocketPoint(1);
        const Vec3 inward = -layout::kPockets[0].outward;
        put(number, pocket + inward * 3.0F);
        putWhite(pocket + inward * 7.0F);
        aimToSend(number, pocket);
        shoot(0.5F);
    }

private:
    static constexpr float kOutOfTheWay = 20;
    /// Between the centres of the guide's sphere and the ball that it finds.
    static constexpr float kGuideContact = 0.95F;

    /// They slide in after each shot.
    void waitForControls() { game_.wait(0.6); }

    PlayedGame& game_;
};

enum class TableMode { Practice, Hotseat, Computer };

/// Stands before the table scene: store what else the match needs, then call breakOff().
class PlayedTable : public PlayedGame, public TablePlayer {
public:
    explicit PlayedTable(TableMode mode = TableMode::Practice)
        : PlayedGame(mode == TableMode::Practice ? scenes::PracticeMode : scenes::GamePlay),
          TablePlayer(static_cast<PlayedGame&>(*this)) {
        store().set(keys::CurrentProfile, 1);
        store().set(keys::CURRENT_FRAME, 1);
        store().set(keys::Practice, mode == TableMode::Practice ? 1 : 0);
        store().set(keys::Hotseat, mode == TableMode::Hotseat ? 1 : 0);
    }
};

}  // namespace snooker::test
