/*
 * Builds the tutorial page: two cards to choose from, and a hidden set of three lessons with
 * buttons to page through them. A lesson in kLessons joins a title and three points with a
 * function that draws its picture. addLesson creates the cloth, lets that function draw on it and
 * sets the words beside it. The pictures are made of small helpers that measure from the middle of
 * the cloth, with y growing upwards. The order of kLessons is the order of the pages.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/art/ball_model.hpp"
#include "content/widgets/page.hpp"
#include "frontend/tutorial_menu.hpp"
#include "shared/balls.hpp"

namespace snooker {
namespace {

using namespace widgets;

// As a diameter, this is also the distance between the centres of two balls that touch, which
// drawAiming uses to place the ghost ball.
constexpr float kBall = 34;
constexpr Look kCloth{.fill = Color::hex(0x2A9650),
                      .fillEnd = Color::hex(0x145C30),
                      .gradient = Gradient::Radial,
                      .radius = 6};

// The pictures are drawn around the middle of a patch of cloth.

void line(Object& cloth, Vec2 from, Vec2 to, float width, Color color) {
    // A line is a thin box laid on the midpoint and then turned. From (0, 0) to (30, 40) it is 50
    // long, has its middle at (15, 20) and is turned by about 53 degrees. `atan2` copes with
    // upright lines, where a plain quotient would divide by zero.
    const Vec2 way = to - from;
    shape(cloth, "Line", {.fill = color, .radius = kRound},
          at::center((from + to) / 2.0F, {glm::length(way), width}))
        .object()
        .setLocalEuler({0, 0, toDegrees(std::atan2(way.y, way.x))});
}

void disc(Object& cloth, Vec2 middle, float size, const Look& look) {
    // Rounds whatever look it is given, so callers pass just the fill and border.
    shape(cloth, "Disc", look.rounded(kRound), at::center(middle, Vec2(size)));
}

void tag(Object& cloth, Vec2 middle, std::string text) {
    label(cloth, "Tag", std::move(text),
          theme::Caption.sized(14).centered().colored(theme::Ink).shadowed(),
          at::center(middle, {200, 24}));
}

void drawAiming(Object& cloth) {
    constexpr Vec2 kWhite{-70, -70};
    constexpr Vec2 kRed{150, 50};
    // The cloth is 636 by 440, so its corner lies at (318, 220). The pocket's middle is 12 short
    // of that both ways, and its rim reaches over the rail.
    constexpr Vec2 kPocket{306, 208};
    // A white ball that touches the red here drives it straight at the pocket, so the ghost lies
    // one diameter behind the red on that line. From (150, 50) the pocket is (156, 158) away,
    // about 222 in length, which puts the ghost near (126, 26).
    const Vec2 ghost = kRed - glm::normalize(kPocket - kRed) * kBall;
    // Points from the white to the ghost, not to the red. The guide line and the cue both follow
    // it, so they stay in one line if the balls are moved.
    const Vec2 aim = glm::normalize(ghost - kWhite);
    disc(cloth, kPocket, 56, Look{.fill = Color::hex(0x050505)}.bordered(theme::Accent, 4));
    // Ends half a ball before the ghost's centre, that is at its rim, so the line doesn't cross
    // it.
    line(cloth, kWhite, ghost - aim * kBall / 2.0F, 2.5F, colors::White);
    // Covers 0.8 of the way and stops about 44 from the pocket's middle, clear of its radius of
    // 28.
    line(cloth, kRed, lerp(kRed, kPocket, 0.8F), 2.5F, Color::hex(0xFF8A70));
    disc(cloth, ghost, kBall, Look{.fill = {1, 1, 1, 0.2F}}.bordered(colors::White, 2));
    // The cue lies behind the white, opposite to the aim. It starts 28 from the centre, 11 clear
    // of the ball's radius of 17, and the darker part overlaps it from 165 to 180 so that no gap
    // shows.
    line(cloth, kWhite - aim * 28.0F, kWhite - aim * 180.0F, 7, Color::hex(0xE2C48A));
    line(cloth, kWhite - aim * 165.0F, kWhite - aim * 236.0F, 9, Color::hex(0x24160F));
    // The balls follow the lines so that they cover the ends that start at their centres.
    ball(cloth, "White", theme::Ink, at::center(kWhite, Vec2(kBall)));
    ball(cloth, "Red", art::ballColor(1), at::center(kRed, Vec2(kBall)));
    icon(cloth, icons::Swipe, 72, theme::Ink, at::center({-170, 100}, {80, 80}));
    tag(cloth, {-170, 46}, "DRAG TO AIM");
    tag(cloth, ghost + Vec2{46, -40}, "GHOST BALL");
}

void drawStriking(Object& cloth) {
    constexpr Vec2 kFace{-140, 0};
    ball(cloth, "White", theme::Ink, at::center(kFace, {190, 190}));
    // The tip's mark sits 52 below the middle, well inside the radius of 95 and on the side of the
    // "SCREW BACK" tag.
    disc(cloth, kFace + Vec2{0, -52}, 24, {.fill = art::ballColor(1)});
    tag(cloth, kFace + Vec2{0, 118}, "FOLLOW");
    tag(cloth, kFace + Vec2{0, -118}, "SCREW BACK");
    tag(cloth, kFace + Vec2{-126, 0}, "SIDE");
    tag(cloth, kFace + Vec2{126, 0}, "SIDE");

    Object& gauge =
        shape(cloth, "Gauge", theme::PanelLook.rounded(kRound), at::center({190, 46}, {60, 240}))
            .object();
    shape(gauge, "Power", {.fill = theme::Accent, .fillEnd = theme::Good, .radius = kRound},
          at::bottom({0, 20}, {16, 130}));
    // The knob's middle is at 138 + 13 = 151, right at the top of the power bar, which ends at 20
    // + 130 = 150. A change to the bar's height has to move the knob as well.
    shape(gauge, "Knob", {.fill = theme::Ink, .radius = 9}, at::bottom({0, 138}, {46, 26}));
    tag(cloth, {190, 184}, "POWER");
    disc(cloth, {190, -138}, 96, theme::AccentLook);
    label(cloth, "Shoot", "SHOOT", theme::Label.sized(18).centered().colored(theme::OnAccent),
          at::center({190, -138}, {96, 32}));
}

void drawScoring(Object& cloth) {
    constexpr float kLarge = 56;
    // The ball's number and its points are separate arguments, because the number chooses the
    // colour and is not what the ball scores.
    const auto valued = [&](int number, int points, float x) {
        ball(cloth, "Ball", art::ballColor(number), at::center({x, 110}, Vec2(kLarge)));
        label(cloth, "Points", std::to_string(points), theme::Heading.centered().shadowed(),
              at::center({x, 52}, {60, 44}));
    };
    valued(1, 1, -240);
    for (int number = kYellow; number <= kBlack; ++number) {
        // Yellow lands at -160 and each next colour 80 further right. With the red at -240, the
        // six colours end at 240 and the row is centred.
        valued(number, ballValue(number), -160 + 80 * static_cast<float>(number - kYellow));
    }
    Object& visit = row(cloth, "Break", at::center({0, -80}, {560, 44}), 10);
    // The arrow after each ball leads to the next, so the last ball is added after the loop,
    // without one. The sum must match the tag below: 1 + 7 + 1 + 6 + 1, and 5 for the blue, make
    // 21.
    for (const int number : {1, kBlack, 1, kPink, 1}) {
        ball(visit, "Ball", art::ballColor(number), at::size(44, 44));
        icon(visit, icons::Forward, 26, theme::Ink, at::size(32, 32));
    }
    ball(visit, "Ball", art::ballColor(kBlue), at::size(44, 44));
    tag(cloth, {0, -130}, "A BREAK OF 21");
}

// The texts are views, so they must outlive the lesson; the literals in kLessons do. The picture
// is a plain function pointer, which keeps the table constexpr.
struct Lesson {
    std::string_view title;
    void (*draw)(Object& cloth);
    std::array<std::string_view, 3> points;
};

constexpr std::array<Lesson, 3> kLessons{{
    {"Take aim",
     drawAiming,
     {"Drag anywhere on the table to turn the cue round the white ball.",
      "The ghost ball shows where the white will strike, and the lines where both balls go.",
      "With the ball in hand, drag the white inside the D, then press PLACE."}},
    {"Play the shot",
     drawStriking,
     {"Set the power on the slider at the right, then press SHOOT.",
      "Open SPIN and swipe to move the tip: high to follow on, low to screw back.",
      "Mind the clock. A turn that runs out is played for you, and badly."}},
    {"Win the frame",
     drawScoring,
     {"Pot a red, then any colour, then a red again, for as long as you can.",
      "When the reds are gone, clear the colours from yellow to black.",
      "Miss, hit the wrong ball or pot the white, and your opponent gets 4 to 7 points."}},
}};

Object& addLesson(Object& parent, const Lesson& lesson, int number) {
    Object& screen = group(parent, "Lesson", at::center({0, 44}, {1200, 484}));
    enterWith(screen, clips::slideIn());
    const Look wood{.fill = Color::hex(0x6B3520), .fillEnd = Color::hex(0x40200F), .radius = 20};
    // The cloth lies inside the rail with 22 left on each side. The drawing function gets the
    // cloth, not the screen, so its coordinates start from the middle of the patch: 680 by 484
    // becomes 636 by 440.
    lesson.draw(shape(shape(screen, "Rail", wood, at::leftBand(680)).object(), "Cloth", kCloth,
                      at::fill(22))
                    .object());

    Object& card = panel(screen, "Words", at::rightBand(496));
    // Takes the total from kLessons, so an added lesson changes "1 OF 3" to "1 OF 4" without an
    // edit here.
    label(card, "Page", fmt::format("{} OF {}", number, kLessons.size()),
          theme::Caption.colored(theme::Accent), at::topBand(20, Insets::all(32)));
    label(card, "Title", std::string(lesson.title), theme::Heading,
          at::topBand(48, {32, 54, 32, 0}));
    Object& points = column(card, "Points", at::fill({32, 128, 32, 24}), 8);
    for (const std::string_view text : lesson.points) {
        Object& point = group(points, "Point");
        // `disc` places itself from its parent's middle, so a small box in the top left corner
        // brings the dot beside the first line of the text. Without the box it would sit in the
        // middle of the point.
        disc(group(point, "Bullet", at::topLeft({0, 0}, {12, 26})), {0, 0}, 10, theme::AccentLook);
        label(point, "Text", std::string(text), theme::Lead.wrapped().atTop(),
              at::fill({28, 0, 0, 0}));
    }
    return screen;
}

}  // namespace

void buildTutorialMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Tutorial");
    auto& menu = page.controller<TutorialUIController>();
    page.back(HANDLER(menu, OnQuitClick));
    const auto cards = page.cards({{icons::Help, "How to play", HANDLER(menu, OnTutorialClick),
                                    "Aiming, striking and scoring\nin three pages", Kind::Accent},
                                   {icons::Target, "Practice", HANDLER(menu, OnPracticeClick),
                                    "Try it at the table,\nwith no fee and no clock"}});
    // The parent of the first card stands for the whole choice, so the controller can hide both
    // cards through one object.
    menu.ModeMenu = cards.front().object().parent();

    // The lessons and the paging buttons all hang from this hidden group, so revealing it brings
    // up the buttons too.
    Object& pages = hidden(group(page.content, "TutorialMenu"));
    int number = 0;
    for (const Lesson& lesson : kLessons)
        menu.TutorialScr.emplace_back(addLesson(pages, lesson, ++number));
    Object& paging = row(pages, "Paging", at::bottomRight({0, 0}, {496, theme::kButtonHeight}));
    menu.TutorialMenu = pages;
    menu.PrevBtn = button(paging, {"Previous", HANDLER(menu, OnPrevClick)}, {});
    menu.NextBtn = button(paging, {"Next", HANDLER(menu, OnNextClick), Kind::Accent}, {});
}

}  // namespace snooker
