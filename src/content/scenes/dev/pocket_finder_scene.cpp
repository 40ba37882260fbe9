/*
 * Sets up the full table scene and lets a pocket finder, not the player, turn the cue. The builder
 * switches off the usual opener, puts the finder on the cue ball and lays out a button for each
 * colour that calls findSuitablePocket with the ball's number. FinderBench then opens the frame
 * itself after a short delay and keeps the threshold label up to date.
 */
#include "content/scenes/dev/pocket_finder_scene.hpp"

#include "content/art/ball_model.hpp"
#include "content/scenes/table/table_scene.hpp"
#include "content/widgets/page.hpp"
#include "opponent/pocket_finder.hpp"
#include "rules/frame_opener.hpp"
#include "rules/scorer.hpp"
#include "shared/balls.hpp"
#include "table/cue_aiming.hpp"
#include "table/cue_ball.hpp"
#include "table/table_layers.hpp"

namespace snooker {
namespace {

constexpr float kFirstThreshold = 110;

/// Starts the frame without a clock, and leaves the cue to the finder.
class FinderBench : public Component {
public:
    Ref<_GAMESTART_TRIGGER> opener;
    Ref<_Substitute_iq> finder;
    Ref<Text> threshold;

    void OnResetClick() { finder->maxPossibleAngle = kFirstThreshold; }

private:
    void onStart() override {
        // The order matters: the frame is started first, so the pause and the loss of the turn act
        // on a running frame and are not undone by its start.
        after(0.5F, [this] {
            opener->OnStartGame();
            GameManager::find()->PauseTimer();
            finder->gcue->IsMyTurn = false;
        });
    }
    void onFrame() override {
        // Written in each frame from the finder's own value, so a change made by a search shows as
        // well as a reset.
        threshold->text = fmt::format("Over {:.0f}°: reset", finder->maxPossibleAngle);
    }
};

void buildPocketFinder(Scene& scene) {
    using namespace widgets;
    const auto [table, display] = buildTableScene(scene);
    hidden(*display.bottomPanel->parent());
    // Keeps the component from running by itself. FinderBench can still call its OnStartGame
    // directly.
    display.opener->setEnabled(false);

    auto& finder = table.cueBall->object().add<_Substitute_iq>();
    finder.maxPossibleAngle = kFirstThreshold;
    finder.lm = layers::kBallsAndWalls;
    finder.gcue = table.cuePivot;

    Object& canvas = addCanvas(scene, "Finder").object();
    auto& bench = canvas.add<FinderBench>();
    bench.opener = display.opener;
    bench.finder = finder;
    Object& choices = row(canvas, "Balls", at::topBand(64, {0, theme::kTopMargin, 0, 0}));
    for (int number = kYellow; number <= kBlack; ++number) {
        // Each handler binds its own number as text, from yellow up to and including black.
        Button& choice =
            blankButton(choices, HANDLER(finder, findSuitablePocket, std::to_string(number)),
                        theme::RaisedLook, at::size(64, 64));
        ball(choice.object(), "Ball", art::ballColor(number), at::size(36, 36));
    }
    // The label is left empty because FinderBench writes it, so only its Text is kept.
    bench.threshold = button(choices, {{}, HANDLER(bench, OnResetClick)}, at::size(240, 64))
                          .object()
                          .findInChildren<Text>();
    sceneCaption(
        scene,
        "Choose a ball. The cue turns to pot it into the first pocket that lies wider than "
        "the angle shown (180° is straight), or else to the ball itself.");
}

}  // namespace

void addPocketFinderScene(SceneList& list) {
    list.push_back({"PocketFinder", buildPocketFinder, {}, "The cue finds a pocket for a ball"});
}

}  // namespace snooker
