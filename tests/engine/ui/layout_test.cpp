/*
 * Checks where anchors, stacks and grids put widgets and how clips move them, on a logical screen
 * of 1280 by 720 whose y goes up. The tests build widgets under the fixture's canvas, run frames
 * for layout and animation to take effect, and compare the result with values worked out by hand.
 * Sixty frames make a second of animation.
 */
#include "engine/ui/animator.hpp"
#include "engine/ui/ui_box.hpp"

namespace engine::test {
namespace {

using Layouts = UiBox;

TEST_F(Layouts, AWidgetFollowsItsAnchorAndKeepsWhatTheGameMovedItBy) {
    Widget& corner = addWidget(canvas, "Corner", at::topRight({40, 20}, {100, 60}));
    EXPECT_EQ(corner.object().position(), Vec3(1190, 670, 0));

    // The logical height stays 720, so these pixels make the screen 1600 wide, and the left edge
    // is 1600 - 40 - 100 - 5 = 1455.
    corner.object().translate({-5, 0, 0});
    screen().setPixels({2400, 1080});
    frames();
    EXPECT_EQ(corner.screenRect(), (Rect{1455, 640, 100, 60}));
}

TEST_F(Layouts, ARowSharesItsRoomAmongTheChildrenThatAreActive) {
    Object& row = addWidget(canvas, "Row", at::bottomLeft({0, 0}, {400, 50})).object();
    row.add<Stack>(Axis::Horizontal, 10.0F);
    Widget& fixed = addWidget(row, "Fixed", at::size(80, 30));
    Widget& first = addWidget(row, "First");
    Widget& second = addWidget(row, "Second");
    Widget& inner = addWidget(second.object(), "Inner", at::fill(5));
    frames();
    EXPECT_EQ(fixed.screenRect(), (Rect{0, 10, 80, 30}));
    EXPECT_EQ(second.screenRect(), (Rect{250, 0, 150, 50}));

    // With First goes one gap too: Second takes 400 - 80 - 10 = 310 from x = 90 on, and Inner lies
    // 5 inside it.
    first.object().setActive(false);
    frames();
    EXPECT_EQ(inner.screenRect(), (Rect{95, 5, 300, 40}));
}

TEST_F(Layouts, AGridTakesAsManyLanesAsFitAndGrowsDownward) {
    Widget& sheet = addWidget(canvas, "Grid", at::topLeft({0, 0}, {340, 10}));
    sheet.object().add<Grid>(Vec2{100, 50}, Vec2{10, 10}).fitsContent = true;
    Widget* last = nullptr;
    for (int i = 0; i < 5; ++i) last = &addWidget(sheet.object(), "Cell");
    frames();
    // Three lanes need 320 of the 340, and the rest is split between both sides, so the second
    // lane starts at 10 + 110 = 120.
    EXPECT_EQ(sheet.screenRect(), (Rect{0, 610, 340, 110}));
    EXPECT_EQ(last->screenRect(), (Rect{120, 610, 100, 50}));
}

struct Animations : UiBox {
    Widget& widget = addWidget(canvas, "Moved", at::size(10, 10));
    Animator& animator =
        widget.object()
            .add<Animator>()
            .add("Out", {{Keyframe{},
                          {.time = 1, .move = {60, 0, 0}, .opacity = 0, .ease = Ease::Linear}}})
            .add("Home", {{Keyframe{}}});

    [[nodiscard]] float shift() const { return widget.object().position().x - kMiddle.x; }
};

TEST_F(Animations, AClipRunsInGameTimeUnlessToldOtherwiseAndHoldsItsEnd) {
    animator.play("Out");
    frames(30);
    setTimeScale(0);
    frames(30);
    EXPECT_NEAR(shift(), 30, 0.01);

    animator.realTime = true;
    frames(40);
    EXPECT_NEAR(shift(), 60, 0.01);
    EXPECT_EQ(widget.opacity, 0);
    EXPECT_FALSE(animator.isPlaying());
    animator.stop();
    EXPECT_NEAR(shift(), 0, 0.01);
}

TEST_F(Animations, ACrossFadeStartsFromThePresentPoseAndIsNotRestarted) {
    animator.play("Out");
    frames(70);
    // Fifteen frames are half of the 0.5 s fade, hence half of 60. If each call began the fade
    // anew, it would not have come so far.
    for (int i = 0; i < 15; ++i) {
        animator.crossFade("Home", 0.5F);
        frames();
    }
    EXPECT_NEAR(shift(), 30, 0.01);
}

}  // namespace
}  // namespace engine::test
