/*
 * Assembles the endless revolver game under one street root. The script goes on the root first;
 * each builder then hangs its widgets there and stores references to them in the script. Guns,
 * supplies and overlays come from builders shared with the level mode, tied to this script by a
 * set of handlers. The list of host pictures has to be filled before the widgets that start with
 * its first entry.
 */
#include "content/art/revolver_sounds.hpp"
#include "content/scenes/revolver/gun_range.hpp"
#include "content/scenes/revolver/revolver_scenes.hpp"
#include "sidegames/endless_mode.hpp"
#include "sidegames/result_panels.hpp"

namespace snooker::saloon {
namespace {

namespace pictures = art::western;
using widgets::label;
using widgets::picture;

void addDisplay(Object& hud, ArcadeManager& game) {
    cornerButton(hud, icons::Pause, HANDLER(game, OnPauseClick));
    Object& counters = widgets::row(hud, "Counters", at::top({0, 22}, {560, 76}));
    game.RoundText = counter(counters, "ROUND", "");
    game.Score = counter(counters, "SCORE", "");
    game.BestScore = counter(counters, "BEST", "");

    game.Status = label(hud, "Status", "", Poster.sized(48).colored(Gold).spaced(0),
                        at::bottom({60, 44}, {720, 72}));
    // The word starts invisible at 2.2 times its size, lands at 0.5 seconds, swells to 1.08 and
    // settles at 0.75. The last keyframe sets only its time, so the label ends exactly as it was
    // placed.
    game.Status->object().add<Animator>().add("StatusAnim", {{{.scale = 2.2F, .opacity = 0},
                                                              {.time = 0.5F, .ease = Ease::In},
                                                              {.time = 0.6F, .scale = 1.08F},
                                                              {.time = 0.75F}}});
}

void addHelp(Object& root, ArcadeManager& game) {
    const Board help = board(root, "Help", "ENDLESS", {760, 400});
    Object& lines =
        widgets::column(help.body, "Lines", at::fill({0, 12, 0, -80}), 12, Align::Center);
    const std::pair<Icon, const char*> steps[] = {
        {icons::Target, "Put the bullet in any chamber, then close the cylinder."},
        {icons::Refresh, "Tap the cylinder to spin it, whenever you like."},
        {icons::Touch, "Pull the trigger. Every empty chamber scores."},
        {icons::Warning, "The game ends when the bullet fires."}};
    for (const auto& [glyph, text] : steps) {
        Object& line = widgets::group(lines, "Step", at::size(0, 56));
        widgets::icon(line, glyph, 40, Gold, at::leftBand(56));
        // The icon's band is 56 wide and the text starts at 68, which leaves a gap of 12 between
        // them.
        label(line, "Text", text, Prose.aligned(Align::Start), at::fill({68, 0, 0, 0}));
    }
    game.GamePlayMessage = help.root;
}

void addResult(Object& root, ArcadeManager& game) {
    const Board panel = board(root, "GameOver", "GAME OVER", {760, 480});
    auto& over = panel.root.add<GameOverScript>();
    over.Acd = game;
    // front() needs a filled list, so buildEndlessMode loads EmotionSprite before it calls this.
    game.EmotionImage2 =
        picture(panel.body, "Host", game.EmotionSprite.front(), at::topLeft({70, 0}, {150, 180}));
    // Guns are numbered from 1 and the list from 0: gun 2 lies at GunSprite[1].
    for (int gun = 1; gun <= revolver::kGuns; ++gun) over.GunSprite.push_back(pictures::gun(gun));
    over.GunImage = picture(panel.body, "Gun", {}, at::topRight({50, 4}, {330, 173}));

    Object& figures = widgets::row(panel.body, "Figures", at::bottomBand(76, {0, 0, 0, 14}));
    over.CurrentScore = counter(figures, "SCORE", "");
    over.Bestscore = counter(figures, "BEST", "");
    over.CurrentCoins = counter(figures, "COINS WON", "");
    over.TotalCoins = counter(figures, "ALL COINS", "");
    button(panel.buttons, "QUIT", HANDLER(over, OnQuitClick), PlankLook);
    button(panel.buttons, "PLAY AGAIN", HANDLER(over, OnClickReStart), RedLook);
    game.Gameoverbject = panel.root;
}

}  // namespace

void buildEndlessMode(Scene& scene) {
    const auto [root, town] = street(scene, 0);
    auto& game = root.add<ArcadeManager>();
    game.BackGroundbg = town;
    game.BgSprite = {pictures::town(0), pictures::town(2), pictures::town(4)};
    using enum pictures::Mood;
    for (const auto mood : {Calm, Worried, Scared, Frantic}) {
        game.EmotionSprite.push_back(pictures::host(mood));
    }
    game.statusUP = sounds::western::Status;
    game.MisSound = {sounds::western::Misses[0], sounds::western::Misses[1]};
    game.EmoSound.assign(sounds::western::Moods.begin(), sounds::western::Moods.end());

    // unload stays empty here, and addGuns then makes no button of a loaded chamber, so tapping a
    // bullet in the open cylinder does not take it out.
    const GunHandlers handlers{
        .spin = HANDLER(game, Shuffle),
        .pull = HANDLER(game, OnTriggerGun),
        .latch = HANDLER(game, OnclickBullet),
        .charm = HANDLER(game, OnLuckyCharmClick),
        .load = [&game](int chamber) { return HANDLER(game, BulletInsert, chamber); }};
    addGuns(root, game, handlers);
    game.EmotionImage1 = picture(root, "Host", game.EmotionSprite.front(), kHostPlace);

    // Supplies, counters, pause button and status word all hang under this one hidden group, so
    // switching it on shows them together. Guns, help and result hang on the root and are not
    // affected.
    Object& hud = widgets::hidden(widgets::group(root, "Hud"));
    game.gameHud = hud;
    addSupplies(hud, game, handlers);
    addDisplay(hud, game);
    addHelp(root, game);
    addOverlays(root, game);
    addResult(root, game);
}

}  // namespace snooker::saloon
