/*
 * Sets up an empty table under a camera that looks straight down, and supplies the text, balls,
 * marks and log panel laid out on it. A Bench only holds references to the scene's canvas and
 * camera object, so it can be copied freely but must not outlive the scene. Whatever changes while
 * the scene runs does so through callbacks given to display::eachFrame.
 */
#include "content/scenes/dev/bench_kit.hpp"

#include "content/art/ball_model.hpp"
#include "content/art/club_room.hpp"
#include "content/art/cue_model.hpp"
#include "content/art/guide_marks.hpp"
#include "content/art/table_layout.hpp"
#include "content/art/table_model.hpp"
#include "content/scenes/table/display_kit.hpp"
#include "content/scenes/table/table_kit.hpp"
#include "content/widgets/basics.hpp"
#include "effects/animators.hpp"
#include "engine/core/log_tail.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/debug_view.hpp"
#include "table/camera_rigs.hpp"
#include "table/table_layers.hpp"
#include "table/tags.hpp"

namespace snooker::bench {
namespace {

using namespace widgets;

// Turns a place on the table into canvas pixels for the bench's fixed view, where 23.5 units cover
// 360 pixels. A place 10 units along x from the view's centre lands about 153 pixels to the right.
// The constants must change with the camera, since a label is placed only once.
Text& labelOver(Object& canvas, Vec3 place, std::string text, const TextStyle& style) {
    constexpr float kPixelsPerUnit = 360 / 23.5F;
    constexpr Vec2 kViewCenter{4.8F, -8.8F};
    const Vec2 offset = (Vec2(place.x, place.z) - kViewCenter) * kPixelsPerUnit;
    return label(canvas, "Title", std::move(text), style.centered().shadowed(),
                 at::center(offset, {800, 24}));
}

}  // namespace

Vec3 spot(float x, float z, float height) {
    return atHeight(layout::onBed(x, z), height);
}

void Bench::title(Vec3 place, std::string text) const {
    labelOver(canvas, place, std::move(text), theme::Body);
}

void Bench::readout(Vec3 place, std::function<std::string()> text) const {
    Text& shown = labelOver(canvas, place, {}, theme::Body.colored(kMarker));
    // The label starts empty and is filled by the callback, which sits on the label's own object.
    display::eachFrame(shown.object(), [&shown, text = std::move(text)] { shown.text = text(); });
}

void Bench::lane(int index, std::string name, std::function<std::string()> text) const {
    // The index is not checked and must be 0 to 2. For lane 0, at z = 8.5, the title lies at 12.5
    // and the readout at 11.1.
    title(spot(0, kLanes[index] + 4), std::move(name));
    readout(spot(0, kLanes[index] + 2.6F), std::move(text));
}

void Bench::onKey(std::string key, std::function<void()> action) const {
    display::eachFrame(canvas, [key = std::move(key), action = std::move(action)] {
        // Acts once as the key goes down, not in each frame while it is held.
        if (input().key(key).began) action();
    });
}

Bench addBench(Scene& scene) {
    art::addRoom(scene);
    art::addTable(scene);
    // addBed needs somewhere to put its parts. The bench has no use for them and lets them go.
    TableParts unused;
    table::addBed(scene, unused);

    Object& eye = scene.add("Main Camera");
    eye.setEuler({90, 0, 0});
    auto& camera = eye.add<Camera>();
    camera.orthographic = true;
    camera.leastAspect = 16.0F / 9;
    camera.layers = LayerMask::all().without({layout::kOverheadLayer});
    eye.add<ResizeCamera>();
    return {addCanvas(scene, "Titles").object(), eye};
}

Object& addLanes(Scene& scene, std::array<const char*, 3> titles) {
    const Bench bench = addBench(scene);
    // All three titles must be given: a shorter list leaves a null pointer, from which no string
    // can be made.
    for (std::size_t lane = 0; lane < titles.size(); ++lane) {
        bench.title(spot(0, kLanes[lane] + 3.4F), titles[lane]);
    }
    return bench.canvas;
}

Bench addDebugBench(Scene& scene, std::string_view caption) {
    const Bench bench = addBench(scene);
    scene.add("Debug view").add<DebugView>();
    addConsole(bench.canvas, 4, 8);
    bench.onKey("r", [&scene] { loadScene(scene.name()); });
    sceneCaption(scene, fmt::format("{} R starts again.", caption));
    return bench;
}

void addConsole(Object& canvas, std::size_t lineCount, float fromTop) {
    constexpr float kLineHeight = 20;
    constexpr float kPadding = 8;
    // Four lines make 20 × 4 + 2 × 8 = 96 pixels.
    const float height = kLineHeight * static_cast<float>(lineCount) + 2 * kPadding;
    Object& plate =
        shape(canvas, "Log", theme::PanelLook, at::top({0, fromTop}, {560, height})).object();
    label(plate, "Name", "LOG", theme::Caption, at::topRight({8, kPadding}, {40, kLineHeight}));

    std::vector<Text*> rows;
    for (float top = kPadding; rows.size() < lineCount; top += kLineHeight) {
        rows.push_back(
            &label(plate, "Line", {}, theme::Body, at::topLeft({16, top}, {490, kLineHeight})));
    }
    // Runs on the canvas and not on the plate, so that hiding the plate cannot stop it. Copies of
    // the callback share one tail.
    display::eachFrame(canvas, [&plate, rows, tail = std::make_shared<LogTail>(lineCount)] {
        auto row = rows.begin();
        // The row is not checked against the end: it relies on the tail, made with the same
        // lineCount, giving no more lines than that.
        for (const auto& [text, count] : tail->lines()) {
            (*row++)->text = count > 1 ? fmt::format("{}   (×{})", text, count) : text;
        }
        // With no lines the row has not moved, and the plate is hidden.
        plate.setActive(row != rows.begin());
    });
}

Object& addBall(Scene& scene, std::string name, int number, Vec3 place) {
    Object& ball = scene.add(std::move(name), place);
    ball.setRotation(lookRotation(kRight));
    Object& model = ball.addChild("Model");
    // Brings the drawn radius to that of the collider, while the ball's own scale stays 1.
    model.setLocalScale(layout::kBallRadius / art::kBallModelRadius);
    number == 0 ? art::dressCueBall(model) : art::dressBall(model, number);
    ball.add<SphereCollider>(layout::kBallRadius);
    // A cue ball gets neither tag nor layer, so a scene that needs them must set them itself.
    if (number > 0) {
        ball.tag = tags::kBall;
        ball.layer = layers::kObjectBall;
    }
    return ball;
}

Object& addGhost(Scene& scene, std::string name, Color color) {
    return art::addGhostBall(scene.add(std::move(name), spot(0, 0, -100)), color).object();
}

Object& addMark(Scene& scene, std::string name, Vec3 place, float radius) {
    return art::addRing(scene.add(std::move(name), place), radius, kMarker).object();
}

void addCue(Object& holder, float gap) {
    Object& stick = holder.addChild("Cue", -kForward * gap);
    // The cue lies behind the holder, so a larger gap draws it further back.
    stick.setLocalEuler({0, 90, 6});
    art::dressCue(stick);
}

void slide(Object& object, Vec3 from, Vec3 to, float seconds) {
    auto& mover = object.add<PingPong>();
    mover.posMin = from;
    mover.posMax = to;
    mover.lerpTime = seconds;
}

void addMatchCaption(Scene& scene, const DisplayParts& display, std::string text) {
    Object& band = *widgets::sceneCaption(scene, std::move(text)).object().parent();
    // The parent holds all the hints, so any active child of it hides the caption. If the parent
    // is gone, the caption shows.
    const Ref<Object> hints = display.inHandMessage->parent();
    display::eachFrame(*band.parent(), [&band, hints] {
        const auto shows = [](const Object* hint) { return hint->isActive(); };
        band.setActive(!(hints && std::ranges::any_of(hints->children(), shows)));
    });
}

}  // namespace snooker::bench
