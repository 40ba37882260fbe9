/*
 * Checks how touches, keys and the wheel reach widgets: which one gets them, what its handlers are
 * told, and how sliders, text fields, scroll views and the immediate GUI change their values. The
 * tests post input through the fixture's helpers, and handlers note their names in a shared
 * record. `takeCalls` returns that record and empties it, so each check sees just what came since
 * the one before.
 */
#include "engine/ui/gui.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_box.hpp"
#include "support/log_capture.hpp"

#include <gmock/gmock.h>

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Touches = UiBox;

TEST_F(Touches, AButtonClicksOnlyWhenTheFingerComesUpOnIt) {
    Button& ok = button(canvas, "ok", at::size(200, 100));
    down(kMiddle);
    EXPECT_THAT(takeCalls(), IsEmpty());
    // A press and its release must both lie on the button, so neither dragging off it nor dragging
    // onto it counts.
    up({100, 100});
    down({100, 100});
    up(kMiddle);
    ok.interactable = false;
    tap(kMiddle);
    EXPECT_THAT(takeCalls(), IsEmpty());

    ok.interactable = true;
    tap(kMiddle);
    EXPECT_THAT(takeCalls(), ElementsAre("ok"));
}

TEST_F(Touches, HandlersRunInOrderPastOneThatIsGoneOrFails) {
    LogCapture log;
    auto& doomed = scene.add("Doomed").add<Recorder>();
    // The button already has a handler that notes "first", so four stand in its list. Only the one
    // that fails leaves an error in the log; the one whose component is gone is passed over in
    // silence.
    Button& ok = button(canvas, "first");
    ok.onClick.add(HANDLER(doomed, Note, "never"));
    ok.onClick.add(HANDLER(recorder, Fail));
    ok.onClick.add(HANDLER(recorder, Note, "last"));
    doomed.object().destroy();
    frames();
    tap(kMiddle);
    EXPECT_THAT(takeCalls(), ElementsAre("first", "last"));
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(Touches, GoToTheTopmostWidgetThatTakesThem) {
    button(canvas, "under");
    Canvas& later = addCanvas(scene, "Later");
    Widget& over = button(later.object(), "over", at::size(200, 20)).widget();
    tap(kMiddle);
    tap({10, 10});
    EXPECT_THAT(takeCalls(), ElementsAre("over", "under"));

    // Turned upright, the widget is 20 wide and 200 high, so a point 90 above the middle hits it
    // only if the hit test follows the rotation.
    over.object().setLocalEuler({0, 0, 90});
    tap(kMiddle + Vec2{0, 90});
    over.opacity = 0;
    tap(kMiddle);
    over.opacity = 1;
    later.depth = -1;
    tap(kMiddle);
    EXPECT_THAT(takeCalls(), ElementsAre("over", "under", "under"));

    later.depth = 0;
    // A modal canvas keeps touches from those below even where it has no widget itself. A deaf one
    // takes none, yet being modal it still lets none through.
    later.isModal = true;
    tap({10, 10});
    later.isDeaf = true;
    tap(kMiddle);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Touches, OnlyControlsAndBlockersKeepThePointerFromTheScene) {
    Widget& plate = addWidget(canvas, "Plate", at::size(100, 100));
    plate.object().add<Image>();
    EXPECT_FALSE(ui().isOverWidget(kMiddle));
    plate.blocksTouches = true;
    EXPECT_TRUE(ui().isOverWidget(kMiddle));
    EXPECT_FALSE(ui().isOverWidget({10, 10}));
}

TEST_F(Touches, ASliderFollowsTheFingerInEachDirectionAndReportsNewValues) {
    auto& slider = addWidget(canvas, "Slider", at::size(200, 200)).object().add<Slider>();
    slider.maxValue = 8;
    slider.onChange = HANDLER(recorder, Note, "changed");
    // The point lies at 150 of 200 from the left and 25 of 200 from the bottom. With a range of 0
    // to 8 that is 6 rightward, 2 leftward, 1 upward and 7 downward.
    const Vec2 point = kMiddle + Vec2{50, -75};
    for (const auto& [direction, value] : {std::pair{Direction::Right, 6.0F},
                                           {Direction::Left, 2.0F},
                                           {Direction::Up, 1.0F},
                                           {Direction::Down, 7.0F}}) {
        slider.direction = direction;
        tap(point);
        EXPECT_FLOAT_EQ(slider.value(), value);
        tap(slider.pointOf(4));
        EXPECT_FLOAT_EQ(slider.value(), 4);
    }
    takeCalls();
    // 99 is cut to the maximum of 8, which is a change from 4; setting 8 after it changes nothing
    // and must not report.
    slider.setValue(99);
    slider.setValue(8);
    EXPECT_THAT(takeCalls(), ElementsAre("changed"));
}

TEST_F(Touches, AListenerHearsPressDragAndReleaseAlsoOutsideItself) {
    auto& listener = addWidget(canvas, "Pad", at::size(50, 50)).object().add<TouchListener>();
    listener.onPress = HANDLER(recorder, Note, "press");
    listener.onDrag = HANDLER(recorder, Note, "drag");
    listener.onRelease = HANDLER(recorder, Note, "release");
    down(kMiddle);
    // A finger that rests makes no drag calls, however many frames pass, so the one "drag" below
    // comes from the move.
    frames(3);
    move({10, 10});
    up({10, 10});
    EXPECT_THAT(takeCalls(), ElementsAre("press", "drag", "release"));
    EXPECT_EQ(listener.gesture().start, kMiddle);
}

TEST_F(Touches, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    auto& field = addWidget(canvas, "Name", at::size(200, 50)).object().add<InputField>();
    field.characterLimit = 4;
    field.onEndEdit = HANDLER(recorder, Note, "done");
    post(TextEvent{"x"});
    tap(kMiddle);
    // The line break is dropped, and the limit of 4 counts characters, not bytes: the four that
    // are kept take seven bytes in UTF-8. Backspace must likewise take off a whole character, or
    // the text would end in a broken one.
    post(TextEvent{"Zo\në日本"});
    EXPECT_EQ(field.text, "Zoë日");
    type("backspace");
    EXPECT_EQ(field.text, "Zoë");
    tap({10, 10});
    post(TextEvent{"x"});
    EXPECT_EQ(field.text, "Zoë");
    EXPECT_THAT(takeCalls(), ElementsAre("done"));
}

TEST_F(Touches, AFieldsTapChoosesATextThatTheGamePutThereSoThatTypingReplacesIt) {
    auto& field = addWidget(canvas, "Name", at::size(200, 50)).object().add<InputField>();
    field.text = "P123456";
    tap(kMiddle);
    EXPECT_TRUE(field.isAllChosen());
    post(TextEvent{"Al"});
    EXPECT_EQ(field.text, "Al");
    EXPECT_FALSE(field.isAllChosen());

    // The player's own text is added to when the field is tapped again.
    tap({10, 10});
    tap(kMiddle);
    EXPECT_FALSE(field.isAllChosen());
    post(TextEvent{"i"});
    EXPECT_EQ(field.text, "Ali");

    // The modifier is posted as a press and a release round the "a", since it must be held while
    // that key comes.
    post(KeyEvent{"left ctrl", true});
    type("a");
    post(KeyEvent{"left ctrl", false});
    EXPECT_TRUE(field.isAllChosen());
    type("backspace");
    EXPECT_EQ(field.text, "");
}

/// Ten rows of 100 in a view of 300.
struct Scrolling : UiBox {
    Scrolling() {
        view.content = addWidget(view.object(), "Rows");
        view.content->object().add<Stack>(Axis::Vertical).fitsContent = true;
        for (int i = 0; i < 10; ++i)
            button(view.content->object(), std::to_string(i), at::size(0, 100));
        frames();
    }

    // Although declared below the constructor, this is initialized before the constructor's body
    // runs, which fills it with rows.
    ScrollView& view = addWidget(canvas, "View", at::size(200, 300)).object().add<ScrollView>();
};

TEST_F(Scrolling, ADragIsNoTapAndGlidesOn) {
    down(kMiddle);
    // The view spans y from 210 to 510, so its middle is in row "1". A finger that slips by 4
    // still taps; the longer way below scrolls instead, and the row gets no click.
    up(kMiddle + Vec2{0, 4});
    EXPECT_THAT(takeCalls(), ElementsAre("1"));

    down(kMiddle);
    for (const float y : {15.0F, 30.0F, 45.0F}) move(kMiddle + Vec2{0, y});
    EXPECT_FLOAT_EQ(view.offset(), 45);
    up(kMiddle + Vec2{0, 45});
    frames(120);
    EXPECT_GT(view.offset(), 100);
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Scrolling, StaysWithinItsContentAndHidesTheRest) {
    // This point is 50 below the view, where row "3" lies clipped: what can't be seen can't be
    // tapped.
    tap(kMiddle + Vec2{0, -200});
    EXPECT_THAT(takeCalls(), IsEmpty());
    // The wheel scrolls what is under the pointer, so that has to be over the view first. The
    // offset stops at 1000 - 300 = 700, and at 600 once a row has gone.
    move(kMiddle);
    post(WheelEvent{-50});
    EXPECT_FLOAT_EQ(view.offset(), 700);
    view.content->object().children().back()->destroy();
    frames(2);
    EXPECT_FLOAT_EQ(view.offset(), 600);
}

TEST_F(Scrolling, AToolReachesARowOutOfSightUnlessSomethingCoversTheView) {
    const ShownWidget last = shownWidgets().back();
    ASSERT_TRUE(last.usable);
    EXPECT_EQ(last.handlers.at(0).argument, Handler::Argument("9"));
    // `reach` has to bring row "9" into the view and give a point on it, as the tap goes the same
    // way as a player's.
    tap(reach(*last.widget).value());
    EXPECT_THAT(takeCalls(), ElementsAre("9"));

    addWidget(canvas, "Cover").blocksTouches = true;
    EXPECT_FALSE(shownWidgets().back().usable);
}

// The controls keep no values: each call takes the present one and returns the next, so the form
// must store what it gets back for a change to last.
struct Form : Component {
    std::string name;
    bool isTicked = false;
    float level = 50;
    int clicks = 0;

    void onGui() override {
        clicks += gui::button("Go", Rect{0, 0, 100, 40}) ? 1 : 0;
        isTicked = gui::toggle(isTicked, "Tick", Rect{0, 50, 100, 40});
        // The range runs backwards, from 100 at the left to 0 at the right, so a tap near the
        // right end gives 0.
        level = gui::slider(level, 100, 0, Rect{0, 100, 200, 20});
        name = gui::textField(name, Rect{0, 150, 200, 40});
    }
};

TEST_F(Touches, TheImmediateGuiWorksWithoutDrawingAndLiesOverTheWidgets) {
    button(canvas, "under");
    auto& form = canvas.add<Form>();
    frames(2);
    for (const Vec2 fromTop : {Vec2{50, 20}, {80, 80}, {199, 110}, {50, 170}}) {
        // The GUI's rectangles count y from the top and touches from the bottom, so 20 from the
        // top is tapped at y = 700.
        tap({fromTop.x, screen().height() - fromTop.y});
    }
    post(TextEvent{"Anne"});
    type("backspace");
    EXPECT_EQ(form.clicks, 1);
    EXPECT_TRUE(form.isTicked);
    EXPECT_FLOAT_EQ(form.level, 0);
    EXPECT_EQ(form.name, "Ann");
    EXPECT_THAT(takeCalls(), IsEmpty());
}

}  // namespace
}  // namespace engine::test
