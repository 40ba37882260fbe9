/*
 * Builds what each kind of advert shows out of the game's own widgets. The two banners share one
 * strip at opposite edges, while the interstitial and the video first turn their root into a modal
 * screen and then fill it. Both full-screen looks take the Advert already on their root and wire
 * their button to its OnAdCloseClick, so the Advert has to be there before the look runs. The
 * video also sets the Advert's duration, which VideoProgress reads on each frame beside the
 * elapsed time.
 */
#include "content/scenes/online/advert_looks.hpp"

#include "content/scenes/online/adverts.hpp"
#include "content/widgets/page.hpp"
#include "engine/core/random.hpp"

namespace snooker::adverts {

using namespace widgets;

namespace {

constexpr float kVideoSeconds = 5;

struct Tip {
    Icon icon;
    const char* title;
    const char* text;
};

// The first entry doubles as the caption of the video, whose cue ball ends up near the black, so a
// new tip should go after it. Banners show just the text, in a strip 24 high, so it has to be
// short and make sense without its title. The 147 adds up as 15 for the reds, 15 x 7 for the
// blacks and 27 for the colours.
constexpr Tip kTips[] = {
    {icons::Target, "Think one shot ahead",
     "Pot each red so that the cue ball stops near a colour."},
    {icons::Bolt, "Softly does it", "A gentle shot finds the pocket more often than a hard one."},
    {icons::Replay, "Use spin",
     "Bottom spin draws the cue ball back, and top spin lets it follow."},
    {icons::EyeOff, "Play safe", "With no pot on, leave the cue ball far from the reds."},
    {icons::Star, "Stay on the black", "Fifteen reds, fifteen blacks and the colours make 147."},
    {icons::Calendar, "Come back tomorrow",
     "The daily bonus opens a new table for every day you play."},
};

/// Makes `root` a screen that hides and blocks the game.
void coverScreen(Object& root, Color middle) {
    root.add<Widget>().blocksTouches = true;
    auto& canvas = root.add<Canvas>();
    canvas.depth = theme::depth::Advert;
    canvas.isModal = true;
    // Both callers add their own parts after this, so the backdrop is the root's first child.
    shape(root, "Backdrop",
          {.fill = middle, .fillEnd = theme::Sunken, .gradient = Gradient::Radial});
}

void banner(Object& root, const Placement& where) {
    Object& canvas = addCanvas(root, "BannerCanvas", theme::depth::Advert).object();
    Object& strip = shape(canvas, "BannerStrip", theme::SunkenLook.rounded(kRound), where).object();
    label(strip, "BannerMark", "TIP", theme::Caption.colored(theme::Accent),
          at::leftBand(32, {.left = 16}));
    label(strip, "BannerTip", rng().pick(kTips).text, theme::Body.sized(14).centered(),
          at::fill(Insets::axes(44, 0)));
}

/// Keeps the bar and the countdown in step with the video.
class VideoProgress : public Component {
public:
    Ref<Slider> bar;
    Ref<Text> countdown;

private:
    void onFrame() override {
        const Advert& advert = object().get<Advert>();
        // Divides by the duration, which videoLook sets to 5 before it adds this component. At 1.2
        // seconds the bar stands at 0.24 and the countdown rounds 3.8 up to 4, so it keeps showing
        // 1 until the time is up.
        bar->setValue(advert.elapsed() / advert.duration);
        countdown->text =
            fmt::format("Your reward in {:.0f}", std::ceil(advert.duration - advert.elapsed()));
    }
};

void act(Object& actor, std::vector<Keyframe> keys) {
    enterWith(actor, {.keys = std::move(keys)});
}

/// A table seen from above, centred on its own origin. Returns its cloth.
Object& filmSet(Object& root, Vec2 clothSize) {
    const Look wood{.fill = Color::hex(0x6B3B1C),
                    .fillEnd = Color::hex(0x41210F),
                    .radius = 30,
                    .shadow = {0, 0, 0, 0.6F},
                    .shadowBlur = 36,
                    .shadowOffset = {0, -12}};
    const Look baize{.fill = Color::hex(0x27914E),
                     .fillEnd = Color::hex(0x135F31),
                     .gradient = Gradient::Radial,
                     .radius = 6,
                     .borderWidth = 9,
                     .border = Color::hex(0x0F512A)};
    const Look hole{
        .fill = colors::Black, .radius = kRound, .borderWidth = 3, .border = theme::Accent};

    // The frame is 56 larger than the cloth in both directions, so 28 of wood shows on each side.
    // A cloth of 800 by 400 gives 856 by 456, and the video's progress bar is 856 wide to match.
    Object& frame = shape(root, "Rails", wood, at::center({0, 16}, clothSize + 56.0F)).object();
    Object& cloth = shape(frame, "Cloth", baize, at::size(clothSize.x, clothSize.y)).object();
    // The line is 18 shorter than the cloth is high, which spares the border of 9 at both ends.
    shape(cloth, "BaulkLine", {.fill = colors::White.withAlpha(0.35F)},
          at::center({-0.3F * clothSize.x, 0}, {2, clothSize.y - 18}));
    // Six holes: x at both ends and the middle, y at the two long edges. The corner that filmPot
    // aims at is (400, 200).
    for (const float x : {-0.5F, 0.0F, 0.5F}) {
        for (const float y : {-0.5F, 0.5F})
            shape(cloth, "Hole", hole, at::center(Vec2{x, y} * clothSize, {44, 44}));
    }
    return cloth;
}

/// A red is cut into the corner, and the cue ball comes off the cushion to lie behind the black.
void filmPot(Object& root) {
    constexpr Vec2 kCloth{800, 400};
    constexpr float kBall = 26;
    constexpr float kStrike = 1.3F;
    constexpr float kContact = 1.75F;
    const Vec3 pocket{kCloth / 2.0F, 0};
    const Vec3 white{-150, -40, 0};
    const Vec3 red{200, 60, 0};
    // When two balls touch, their centres are one diameter apart, so the cue ball must arrive 26
    // behind the red on the line from the pocket. Here that is about (178.7, 45.1).
    const Vec3 contact = red - normalized(pocket - red) * kBall;
    const Vec3 aim = normalized(contact - white);

    Object& cloth = filmSet(root, kCloth);
    const auto put = [&](const char* name, std::uint32_t rgb, Vec3 spot) -> Object& {
        return ball(cloth, name, Color::hex(rgb), at::center(Vec2(spot), {kBall, kBall})).object();
    };
    put("FilmBlue", 0x2A5CD6, kZero);
    put("FilmPink", 0xF08FB0, {170, -90, 0});
    put("FilmBlack", 0x1A1A1A, {330, 0, 0});
    // The moves are offsets from the ball's starting spot, hence the subtractions. The second key
    // repeats the pose of the first, which holds the red still until kContact, the moment at which
    // the cue ball's own key brings it to the contact point.
    act(put("FilmRed", 0xD22B2B, red),
        {{},
         {.time = kContact},
         {.time = 2.5F, .move = pocket - red, .ease = Ease::Linear},
         {.time = 2.8F, .move = pocket - red, .scale = 0.5F, .opacity = 0}});
    // At (318, -178) the ball's edge is at -191, where the cloth's border of 9 begins, so it turns
    // at the cushion. It then slows to a stop about 96 from the centre of the black.
    act(put("FilmWhite", 0xF7F3E6, white),
        {{},
         {.time = kStrike},
         {.time = kContact, .move = contact - white, .ease = Ease::Linear},
         {.time = 3.0F, .move = Vec3{318, -178, 0} - white, .ease = Ease::Linear},
         {.time = 4.3F, .move = Vec3{372, -86, 0} - white, .ease = Ease::Out}});

    const Look ash{.fill = Color::hex(0x2A160B),
                   .fillEnd = Color::hex(0xF0D7A2),
                   .gradient = Gradient::Rightward,
                   .radius = kRound};
    // The grip has no size and sits on the cue ball's centre, so the inner object turns about that
    // point, here by about 14.5 degrees. The clip moves the grip, and the angle stays on the inner
    // object.
    Object& grip = group(cloth, "FilmCue", at::center(Vec2(white), {0, 0}));
    Object& line = group(grip, "Aim");
    line.setLocalRotation(angleAxis(toDegrees(std::atan2(aim.y, aim.x)), kForward));
    // The tip starts 26 behind the ball's centre, which is 13 clear of its edge. At kStrike the
    // grip has moved 13 forward, so the tip meets the ball just as it begins to roll.
    shape(line, "Shaft", ash, at::right({kBall, 0}, {300, 8}));
    act(grip, {{},
               {.time = 1.1F, .move = aim * -60.0F},
               {.time = kStrike, .move = aim * (kBall / 2), .ease = Ease::In},
               {.time = 2.2F, .move = aim * kBall, .opacity = 0}});
}

}  // namespace

void topBannerLook(Object& root) {
    banner(root, at::top({0, 0}, {600, kBannerHeight}));
}
void bottomBannerLook(Object& root) {
    banner(root, at::bottom({0, 0}, {600, kBannerHeight}));
}

void interstitialLook(Object& root) {
    coverScreen(root, Color::hex(0x1B4A30));
    // The whole tip is picked once, so that the icon, title and text belong together.
    const Tip& tip = rng().pick(kTips);
    Object& page = group(root, "Tip", at::size(760, 460));
    // The page pops in by itself; the backdrop is a child of the root and takes no part in the
    // clip.
    enterWith(page, clips::popIn());
    icon(page, tip.icon, 112, theme::Accent, at::topBand(120));
    label(page, "TipMark", "A TIP FROM THE CLUB", theme::Caption.centered(),
          at::topBand(20, {.top = 144}));
    label(page, "TipTitle", tip.title, theme::Heading.sized(44).centered(),
          at::topBand(64, {.top = 168}));
    label(page, "TipText", tip.text, theme::Lead.centered().wrapped(),
          at::topBand(64, {.top = 240}));
    auto& advert = root.get<Advert>();
    button(page, {"Continue", HANDLER(advert, OnAdCloseClick), Kind::Accent},
           at::bottom({0, 32}, {260, theme::kButtonHeight}));
}

void videoLook(Object& root) {
    coverScreen(root, theme::Raised);
    auto& advert = root.get<Advert>();
    advert.duration = kVideoSeconds;
    filmPot(root);

    const Vec2 margin{theme::kMargin, theme::kTopMargin};
    label(root, "VideoCaption", kTips[0].text, theme::Label.centered(),
          at::bottomBand(40, {.bottom = 76}));
    button(root, {"Skip", HANDLER(advert, OnAdCloseClick)},
           at::topRight(margin, {140, theme::kButtonHeight}));
    // It has to sit on the root, where its object() finds the Advert. Both references are filled
    // in right after it is added, since onFrame uses them.
    auto& progress = root.add<VideoProgress>();
    progress.countdown = label(root, "VideoCountdown", "", theme::Lead,
                               at::topLeft(margin, {400, theme::kButtonHeight}));
    progress.bar = progressBar(root, "VideoProgress", at::bottom({0, 48}, {856, 10}));
}

}  // namespace snooker::adverts
