/*
 * Assembles the level game, in which a host talks the player through five levels and each one
 * earns a badge. The script goes on the street's root, and the builders fill its references while
 * they add widgets from back to front. Guns, supplies and overlays are shared with the endless
 * mode; the host, his speech, the badge, the tutorial and the celebration are built here. The
 * order of calls matters twice: later widgets cover earlier ones, and some steps use a reference
 * that an earlier one has stored.
 */
#include "content/art/revolver_sounds.hpp"
#include "content/scenes/revolver/gun_range.hpp"
#include "content/scenes/revolver/revolver_scenes.hpp"
#include "sidegames/level_mode.hpp"
#include "sidegames/result_panels.hpp"

namespace snooker::saloon {
namespace {

namespace pictures = art::western;
using widgets::group;
using widgets::hidden;
using widgets::label;
using widgets::picture;
using widgets::shape;
namespace clips = widgets::clips;

// Makes two pictures of the host in the same place, both hidden. The dozing one has only an
// entrance, while the calm one has separate animations by name for coming and going.
void addHost(Object& root, GamaPlayManager& game) {
    game.Character_WaitImage =
        hidden(picture(root, "WaitingHost", pictures::host(pictures::Mood::Dozing), kHostPlace))
            .object();
    widgets::enterWith(*game.Character_WaitImage, clips::slideIn({0, -40}));

    game.Character_Image =
        hidden(picture(root, "Host", pictures::host(pictures::Mood::Calm), kHostPlace)).object();
    game.Character_Image->add<Animator>()
        .add("CharacterIN", clips::slideIn({0, -80}))
        .add("CharacterOut", clips::slideOut({0, -80}));
}

void addSpeech(Object& root, GamaPlayManager& game) {
    Object& speech = hidden(group(root, "Speech", at::bottomLeft({296, 44}, {440, 110})));
    // The tail is a square turned by 45 degrees. It is added before the paper, which covers most
    // of it and leaves only the left corner sticking out towards the host.
    shape(speech, "Tail", PaperLook.rounded(3), at::left({-13, 12}, {32, 32}))
        .object()
        .setLocalEuler({0, 0, 45});
    shape(speech, "Paper", PaperLook.rounded(20));
    speech.add<Animator>().add("ChMsgIn", clips::popIn()).add("ChMsgOut", clips::slideOut());
    game.Character_MsgBox = speech;
    game.BulletInsertInfoMsg =
        label(speech, "Line", "", Prose.colored(Outline).weighted(FontWeight::Bold).sized(24),
              at::fill(Insets::axes(20, 10)));
    // Lets the line carry markup, so a literal tag in a message is not shown as plain text.
    game.BulletInsertInfoMsg->markup = true;
}

void addDisplay(Object& root, GamaPlayManager& game) {
    game.PasueButton = hidden(cornerButton(root, icons::Pause, HANDLER(game, OnPauseClick)));
    Object& info = hidden(widgets::row(root, "PlayerGameInfo", at::top({0, 22}, {400, 76})));
    game.PlayerGameInfo = info;
    game.level = counter(info, "LEVEL", " 1");
    game.ShootCount = counter(info, "PULLS LEFT", " 6");

    // Slot 2 puts it above the bullets in slot 0 and the lucky charm in slot 1. The count is a
    // child of the button, so hiding the button hides both.
    const Supply spins = addSupply(root, "FREE SPIN", HANDLER(game, OnFreeSpinClick), 2);
    widgets::icon(spins.button, icons::Refresh, 56, Paper);
    game.freespin = hidden(spins.button);
    game.FreeSpinCountText = spins.count;
}

/// It flies in as the plain tin star, and takes its rank as it lands.
void addBadge(Object& root, GamaPlayManager& game) {
    // Stops one short of kLevels: with five levels the list holds badges 1 to 4, with level 1 at
    // index 0. The last badge is kept apart, in ShreiffSprite.
    for (int level = 1; level < revolver::kLevels; ++level) {
        game.BadgeStarSprite.push_back(pictures::badge(level));
    }
    const Placement corner = at::topRight({28, 16}, {104, 104});
    game.BadgeStar = hidden(picture(root, "Badge", game.BadgeStarSprite.front(), corner));
    // Starts four times as large, turned and invisible, 520 to the left of the corner and 260
    // below it, so towards the middle of the screen. It reaches its place at 0.32 seconds, swells
    // to 1.25 and rests at 0.6.
    game.BadgeStar->object().add<Animator>().add(
        "BadgeAnimInGame",
        {{{.move = {-520, -260, 0}, .turn = {0, 0, 170}, .scale = 4, .opacity = 0},
          {.time = 0.32F, .ease = Ease::In},
          {.time = 0.42F, .scale = 1.25F},
          {.time = 0.6F}}});
}

void addTutorial(Object& root, GamaPlayManager& game) {
    Object& tutorial = hidden(group(root, "Tutorial"));
    game.Tutorial = tutorial;
    Object& paper = shape(tutorial, "Paper", PaperLook, at::top({0, 24}, {760, 72})).object();
    game.TutorialMsgText =
        label(paper, "Line", "", Label.colored(Outline).shadowed(colors::Clear).spaced(0));

    // The hand's fingertip is this far from its middle.
    constexpr Vec2 kReach{6, -40};
    constexpr Vec2 kHand{110, 110};
    // Adding kReach to a target puts the fingertip on it, not the middle of the hand. For the
    // trigger at (-52, -28) the hand is centred at (-46, -68). The places follow the order of the
    // steps: chamber, latch, cylinder, trigger.
    const std::array places = {at::center(kTopChamberCenter + kReach, kHand),
                               // On the latch's upper half, so that the whole hand is seen.
                               at::bottomRight(kLatchOffset + Vec2(-14, -24), kHand),
                               at::center(kCylinderCenter + kReach, kHand),
                               at::center(kTriggerCenter + kReach, kHand)};
    for (std::size_t step = 0; step < places.size(); ++step) {
        Text& hand = hidden(widgets::icon(tutorial, icons::Touch, 96, colors::White, places[step]));
        hand.style.shadow = Outline;
        widgets::enterWith(hand.object(), clips::pulse());
        // at() checks the index, so a place without a slot in TutorialHandAnim throws instead of
        // writing past the end.
        game.TutorialHandAnim.at(step) = hand.object();
    }
}

void addCelebration(Object& root, GamaPlayManager& game) {
    Object& veil = hidden(shape(root, "LevelUp", {.fill = Outline.withAlpha(0.7F)})).object();
    // While the veil is up, touches must not reach the guns and buttons under it.
    veil.get<Widget>().blocksTouches = true;
    widgets::enterWith(veil, clips::slideIn());
    Image& rays = picture(veil, "Rays", pictures::sunburst(), at::center({0, 50}, {600, 600}));
    rays.color.a = 0.45F;
    widgets::enterWith(rays.object(),
                       {{{}, {.time = 2, .turn = {0, 0, -40}, .ease = Ease::Linear}}, true});
    // Has no picture yet, because the badge to show depends on the level won. It is added after
    // the rays so that they shine from behind it.
    game.LevelUpimage = picture(veil, "WonBadge", {}, at::center({0, 50}, {300, 300}));
    widgets::enterWith(game.LevelUpimage->object(), {{{.turn = {0, 0, 120}, .scale = 0.05F},
                                                      {.time = 0.7F, .ease = Ease::Overshoot}}});
    label(veil, "Title", "YOU SURVIVED!", Poster.sized(64), at::center({0, -270}, {900, 80}));
    game.LevelUpAnimation = veil;
    game.ShreiffSprite = pictures::badge(revolver::kLevels);
}

void addLostPanel(Object& root, GamaPlayManager& game) {
    const Board lost = board(root, "GameOver", "OUT OF LUCK");
    auto& over = lost.root.add<DWL_GameOver>();
    picture(lost.body, "Host", pictures::host(pictures::Mood::Scared),
            at::left({80, -4}, {140, 168}));
    over.level = counter(lost.body, "LEVEL", "", at::right({90, 0}, {180, 84}));
    button(lost.buttons, "QUIT", HANDLER(over, OnQuitClick), PlankLook);
    button(lost.buttons, "TRY AGAIN", HANDLER(over, OnClickReStart), RedLook);
    game.GameOver = lost.root;
}

void addWonPanel(Object& root, GamaPlayManager& game) {
    const Board won = board(root, "LevelWin", "LEVEL WON", {800, 440});
    auto& win = won.root.add<LevelWin>();
    picture(won.body, "Host", pictures::host(pictures::Mood::Calm), at::left({0, 0}, {190, 228}));
    // The text starts at 210, clear of the host, who is 190 wide. Its lower edge is at 64, just
    // above the points, whose band is 56 high and raised by 8.
    win.WinMessagesText = label(won.body, "Message", "", Prose, at::fill({210, 0, 0, 64}));
    win.Points = label(won.body, "Points", "", Label.sized(28).spaced(0),
                       at::bottomBand(56, {210, 0, 0, 8}));
    win.Points->markup = true;
    button(won.buttons, "NEXT", HANDLER(win, OnNextClick), RedLook, at::size(280, 0));
    game.LevelWin = won.root;
}

}  // namespace

void buildLevelMode(Scene& scene) {
    const auto [root, town] = street(scene, 0);
    auto& game = root.add<GamaPlayManager>();
    game.BgImage = town;
    // One town picture for each level, with the first level's at index 0.
    for (int hour = 0; hour < revolver::kLevels; ++hour)
        game.BgSprite.push_back(pictures::town(hour));
    game.BadgeAllot = sounds::western::Badge;
    game.shootMisSound.assign(sounds::western::Misses.begin(), sounds::western::Misses.end());

    const GunHandlers handlers{
        .spin = HANDLER(game, Shuffle),
        .pull = HANDLER(game, OnTriggerGun),
        .latch = HANDLER(game, OnclickBullet),
        .charm = HANDLER(game, OnLuckyCharmClick),
        .load = [&game](int chamber) { return HANDLER(game, BulletInsert, chamber); },
        .unload = [&game](int chamber) { return HANDLER(game, BulletRemove, chamber); }};
    // Comes before all the other builders, so that host, speech, badge and tutorial are drawn over
    // the guns.
    addGuns(root, game, handlers);
    addHost(root, game);
    addSpeech(root, game);
    game.BulletButonObject = addSupplies(root, game, handlers);
    // addSupplies has just set LuckyCharm; any earlier this would follow an empty reference. The
    // charm starts hidden in this mode only.
    hidden(*game.LuckyCharm);
    addDisplay(root, game);
    addBadge(root, game);
    addTutorial(root, game);
    addOverlays(root, game);
    // The celebration and the two result boards are added after the overlays, so they also cover
    // the alert and the flash.
    addCelebration(root, game);
    addLostPanel(root, game);
    addWonPanel(root, game);
}

}  // namespace snooker::saloon
