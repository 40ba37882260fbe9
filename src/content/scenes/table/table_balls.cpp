// The 22 balls, the computer opponent on the cue ball, and the D.
#include "content/art/ball_model.hpp"
#include "content/art/guide_marks.hpp"
#include "content/art/sounds.hpp"
#include "content/art/table_layout.hpp"
#include "content/scenes/table/table_kit.hpp"
#include "opponent/computer_player.hpp"
#include "rules/foul_judge.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "table/ball.hpp"
#include "table/cue_ball.hpp"
#include "table/table_layers.hpp"
#include "table/tags.hpp"

namespace snooker::table {
namespace {

using namespace layout;

constexpr float kBallBounce = 0.95F;
/// The cue ball alone ends a shot, and the guide sends an object ball off at up to four times its
/// speed. So an object ball skids, or it would often be stopped in full run. The softest shots stay
/// below the speed at which it does.
constexpr float kSkidFriction = 4;
constexpr float kSkidSpeed = 2;
/// A hair more than a ball, so that the racked reds do not touch.
constexpr float kRackRadius = kBallRadius + 0.011F;
constexpr LayerMask kPocketMarkers = layers::kWalls.with({layers::kPocketMarker});

/// From the brown spot. The computer breaks straight along +x from any but the last: wide of the
/// colours on the centre line, and still into a rack of six reds.
constexpr Vec3 kBreakMarkers[] = {
    {-2.4F, 0, 1.3F}, {-3, 0, 1.5F}, {-1.8F, 0, -1.15F}, {-3, 0, -1.55F}, {-2.4F, 0, -1.4F},
};
/// The D takes presses above the tops of the balls, so a press on the cue ball starts a drag.
constexpr float kDeeHeight = kBallCenterHeight + kBallRadius + 0.05F;

Object& addBallObject(Scene& scene, std::string name, Vec3 spot, std::string_view tag, int layer) {
    Object& ball = scene.add(std::move(name), atHeight(spot, kBallCenterHeight));
    ball.tag = tag;
    ball.layer = layer;
    ball.setLocalScale(kBallRadius / art::kBallModelRadius);
    ball.add<SphereCollider>(art::kBallModelRadius).bounciness = kBallBounce;
    ball.add<Body>();
    return ball;
}

CueBall& addCueBall(Scene& scene, const TableParts& parts) {
    const Vec3 spot = kDeeCenter + *std::rbegin(kBreakMarkers);
    scene.add(std::string(names::kCueBallSpot), atHeight(spot, kBallCenterHeight));
    Object& white =
        addBallObject(scene, std::string(kCueBallName), spot, tags::kCueBall, layers::kCueBall);
    // The object ball reads the shot's spin before the cue ball uses it up.
    white.get<Body>().contactOrder = 1;
    art::dressCueBall(white);

    auto& cueBall = white.add<CueBall>();
    cueBall.gameDef = parts.manager->get<GameDefination>();
    cueBall.foulMan = parts.manager->get<FoulManager>();
    cueBall.GM = parts.manager->get<GUIManager>();
    cueBall.AILAYER = layers::kBallsAndWalls;
    cueBall.pocketLm = kPocketMarkers;
    cueBall.shadowPrefab = art::ballShadow();
    cueBall.ShadowParent = scene.add("Shadows");
    cueBall.CueCircle = scene.add("CueCircle");
    art::addRing(*cueBall.CueCircle, 0.72F, colors::White.withAlpha(0.16F));
    cueBall.SoftImpact = sounds::BallSoft;
    cueBall.HardImpact = sounds::BallHard;
    cueBall.CushionSoft = sounds::CushionSoft;
    cueBall.CushionHard = sounds::CushionHard;
    cueBall.cuesoundSoft = sounds::CueSoft;
    cueBall.cuesoundMed = sounds::CueMedium;
    cueBall.cuesoundHard = sounds::CueHard;
    return cueBall;
}

Object& addObjectBall(Scene& scene, CueBall& cueBall, int number, Vec3 spot) {
    Object& object = addBallObject(scene, std::to_string(number), spot, tags::kBall,
                                   isRed(number) ? layers::kRackedRed : layers::kObjectBall);
    auto& body = object.get<Body>();
    body.freezeRotation = isRed(number);
    body.skidFriction = kSkidFriction;
    body.skidSpeed = kSkidSpeed;
    art::dressBall(object, number);

    auto& ball = object.add<Ball>();
    ball.cball = cueBall;
    ball.gameDef = cueBall.gameDef;
    ball.FM = cueBall.foulMan;
    ball.GUIMgr = cueBall.GM;
    ball.shadowPrefab = cueBall.shadowPrefab;
    ball.ShadowParent = cueBall.ShadowParent;
    ball.HardImpact = sounds::BallHard;
    ball.CushionSoft = sounds::CushionSoft;
    ball.CushionHard = sounds::CushionHard;
    ball.bouncyMaterial = kBallBounce;
    ball.lm = kPocketMarkers;
    return object;
}

AIShoot& addComputer(const TableParts& parts, std::vector<Ref<Object>> pocketMarkers) {
    CueBall& cueBall = *parts.cueBall;
    auto& computer = cueBall.object().add<AIShoot>();
    computer.RedBallArray.assign(parts.balls.begin(), parts.balls.begin() + kLastRed);
    computer.ColorBallArray.assign(parts.balls.begin() + kLastRed, parts.balls.end());
    computer.PocketArray = std::move(pocketMarkers);
    computer.layerMask = layers::kBallsAndWalls;
    computer.AILAYERS = layers::kBallsAndWalls;
    computer.POCKETLAYER = kPocketMarkers;
    computer.CueBallObject = cueBall;
    computer.gameDef = cueBall.gameDef.get();
    computer.foulManagerObject = cueBall.foulMan;
    cueBall.AiShootObject = computer;
    return computer;
}

void addDee(Scene& scene, TableParts& parts) {
    CueBall& cueBall = *parts.cueBall;
    Object& baulk = scene.add("Baulk");
    Object& dee = addMarked(baulk, "D", atHeight(kDeeCenter, kDeeHeight), tags::kDee, layers::kDee);
    dee.setRotation(lookRotation(kRight));
    addTrigger<CylinderCollider>(dee, kDeeRadius, 0.02F, CylinderCollider::Extent::Back);
    art::addDeeLight(dee, kDeeRadius, kDeeHeight - kBedHeight - 0.02F);
    cueBall.Dee = dee;
    cueBall.deeRadius = kDeeRadius;
    cueBall.dLayer = {layers::kDee};

    for (const Vec3 offset : kBreakMarkers) {
        const Vec3 place = atHeight(kDeeCenter + offset, kBallCenterHeight);
        cueBall.tempPlacementPos.emplace_back(
            addMarked(baulk, "Break marker", place, tags::kBreakMarker, 0));
    }
    // These rise through the D, so that the cue ball waits while the pointer crosses a colour.
    for (const int colour : {kYellow, kGreen, kBrown}) {
        Object& guard = addMarked(*parts.balls[colour - 1], "Guard", kZero, {}, layers::kDee);
        addTrigger<SphereCollider>(guard, 1.5F * art::kBallModelRadius);
        parts.deeColliders.emplace_back(guard);
    }

    // The slate under the cloth, short of the pockets.
    cueBall.TabletopCol = addMarked(baulk, "Tabletop", kCenter - kUp * 0.3F, {}, kIgnoreCastsLayer);
    cueBall.TabletopCol->add<BoxCollider>(Vec3(2 * kSideEnd, 0.4F, 2 * kEndEnd));
}

}  // namespace

void addBalls(Scene& scene, TableParts& parts, std::vector<Ref<Object>> pocketMarkers) {
    parts.cueBall = addCueBall(scene, parts);
    parts.balls.resize(kObjectBallCount);
    std::vector<art::BallPlace> places = art::ballsSetUp(kRackRadius);
    std::ranges::sort(places, {}, &art::BallPlace::number);
    for (const auto& [number, spot] : places) {
        if (number > 0)
            parts.balls[number - 1] = addObjectBall(scene, *parts.cueBall, number, spot);
    }
    parts.computer = addComputer(parts, std::move(pocketMarkers));
    addDee(scene, parts);
}

}  // namespace snooker::table
