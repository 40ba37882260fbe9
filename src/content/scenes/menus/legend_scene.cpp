/*
 * Builds the Legends page as two views in one page frame: a deck of scenario cards, and the story
 * of a chosen one with its Accept button. Both views get the placements of the page's own header
 * and content, so they occupy the same space, and the story view starts hidden. Each card stores a
 * complete Story in the manager's `info` and calls SelectLevel with its level; the story view
 * offers empty labels and an empty picture to fill. Levels count from 1, so the tables are read at
 * level - 1.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/art/cloths.hpp"
#include "content/widgets/page.hpp"
#include "engine/platform/assets.hpp"
#include "modes/legend_layout.hpp"
#include "modes/legend_menu.hpp"
#include "shared/legends.hpp"

namespace snooker {
namespace {

using namespace widgets;

/// In a history, {0} is the player's legend and {1} the opponent.
struct Tale {
    const char* title;
    const char* teaser;
    const char* objective;
    const char* history;
};

// Entries stand in the order of kLegendScenarios, since both are read with the same index. The
// array takes its size from there: a scenario added without a tale would still compile and leave
// null pointers as its texts.
constexpr std::array<Tale, kLegendScenarios.size()> kTales{{
    {"The last six reds", "13–15 down, and 59 behind in the frame",
     "Win the current frame and the next two to take the match",
     "The Harbour Hall final, well past midnight. {1} led 15–13 and had made 59 when a simple red "
     "stayed out. Six reds were left, and 75 points. {0} put down his tea, cleared the table, and "
     "did not lose another frame."},
    {"Against the clock", "A maximum break in 6:09",
     "Make a maximum break of 147 in 6 minutes and 9 seconds",
     "{1} smashed the pack open and sat down. {0} had the last ferry to catch, and said so. "
     "Fifteen reds, fifteen blacks and the six colours later he took his coat, and was on board "
     "with a minute to spare."},
    {"Five frames down", "2–7 down, with no frame to spare", "Get the score to 7-7",
     "At 2–7 in the Winter Cup the engraver had begun on {1}'s name. {0}, 20–12 up in the tenth, "
     "won five frames in a row to draw level, and then the decider. Eight frames win the match, "
     "and one lost frame ends it."},
}};

constexpr int kCardPicturePixels = 448;
constexpr int kStoryPicturePixels = 896;

Texture layoutPicture(int level, int width) {
    std::vector<art::BallPlace> balls;
    int entry = 0;
    for (const auto& place : readLegendLayout(readAsset(kLegendLayoutAsset), level)) {
        // `entry` counts empty places too, so a ball keeps its number when others are missing. The
        // first place gives 1, and the one that reaches kLayoutBallCount wraps to 0.
        const int number = ++entry % kLayoutBallCount;  // The cue ball is the last.
        // The layout is flat: its y becomes the z of a point at height 0.
        if (place) balls.push_back({number, {place->x, 0, place->y}});
    }
    return art::positionPreview(balls, width);
}

LegendManager::Story storyOf(int level) {
    const Tale& tale = kTales.at(level - 1);
    const LegendScenario& match = kLegendScenarios.at(level - 1);
    // The history is chosen at run time, so fmt cannot check it while compiling; a stray brace in
    // a tale would throw here.
    return {tale.title, tale.objective,
            fmt::format(fmt::runtime(tale.history), match.player, match.opponent),
            layoutPicture(level, kStoryPicturePixels)};
}

/// One of the page's two views, with a Back of its own. Returns its content.
Object& addView(const Page& page, std::string name, Handlers back) {
    Object& view = group(page.root, std::move(name));
    iconButton(group(view, "Header", page.header.get<Widget>().placement()), icons::Back,
               std::move(back), at::leftBand(theme::kButtonHeight));
    // Callers reach the view again as the parent of this content, so it must stay a direct child.
    Object& content = group(view, "Content", page.content.get<Widget>().placement());
    enterWith(content, clips::slideIn({0, -16}));
    return content;
}

/// Returns its star.
Text& addScenario(Object& deck, LegendManager& menu, int level) {
    const LegendScenario& match = kLegendScenarios.at(level - 1);
    // Levels have to be added in order, so that level n lands at index n - 1. The reference is
    // used only within this call, as the next addition may move the stories.
    const LegendManager::Story& story = menu.info.emplace_back(storyOf(level));
    Object& card =
        blankButton(deck, HANDLER(menu, SelectLevel, level), theme::RaisedLook, {}).object();
    // Places a row by its distance from the top. The last one ends at 288 + 26 = 314, and the
    // star's disc starts at 412 - 22 - 56 = 334.
    const auto line = [](float top, float height) { return at::topBand(height, {16, top, 16, 0}); };
    picture(card, "Table", layoutPicture(level, kCardPicturePixels), line(16, 192)).fit =
        Image::Fit::Contain;
    label(card, "Players", fmt::format("{} v {}", match.player, match.opponent),
          theme::Body.weighted(FontWeight::SemiBold).centered().colored(theme::Accent),
          line(222, 24));
    label(card, "Label", story.title, theme::Label.sized(26).centered(), line(248, 38));
    label(card, "Detail", kTales.at(level - 1).teaser, theme::Note.centered(), line(288, 26));
    Object& disc =
        shape(card, "Star", theme::SunkenLook.rounded(kRound), at::bottom({0, 22}, {56, 56}))
            .object();
    return icon(disc, icons::Star, 32, theme::Accent);
}

void addLevelMenu(const Page& page, LegendManager& menu) {
    Object& content = addView(page, "LevelMenu", HANDLER(menu, onBackClick));
    Object& deck = group(content, "Scenarios", at::center({0, 16}, {1200, 412}));
    deck.add<Grid>(Vec2(376, 412), Vec2(24)).lanes = 3;
    // The star of level 1 is not kept and stays as built. Those of levels 2 and 3 go to the menu,
    // along with the two glyphs in StarImg, the lock first.
    addScenario(deck, menu, 1);
    menu.Level2 = addScenario(deck, menu, 2);
    menu.Level3 = addScenario(deck, menu, 3);
    menu.StarImg = {icons::Lock, icons::Star};
    menu.LevelMenu = content.parent();
}

void addObjectiveMenu(const Page& page, LegendManager& menu) {
    Object& content = addView(page, "ObjectiveMenu", HANDLER(menu, onObjBackClick));
    Object& plate = panel(content, "Story", at::center({0, 44}, {1200, 440}));
    // The picture ends at 28 + 608 = 636, and the texts beside it start at 672.
    menu.infoImg = picture(plate, "Table", {}, at::left({28, 0}, {608, 342}));

    const auto line = [](float top, float height) {
        return at::topBand(height, {672, top, 36, 0});
    };
    const TextStyle caption = theme::Caption.colored(theme::Accent);
    menu.titleText = label(plate, "Title", {}, theme::Heading, line(36, 44));
    label(plate, "Caption", "OBJECTIVE", caption, line(100, 20));
    menu.objText = label(plate, "Objective", {}, theme::Label.wrapped().atTop(), line(124, 64));
    label(plate, "Caption", "HISTORY", caption, line(204, 20));
    menu.histText = label(plate, "History", {},
                          theme::Note.sized(19).wrapped().atTop().shrinking(14), line(228, 184));
    button(content, {"Accept", HANDLER(menu, onAcceptClick), Kind::Accent, icons::Play},
           at::bottomRight({0, 0}, {260, theme::kButtonHeight}));
    menu.ObjectiveMenu = hidden(*content.parent());
}

}  // namespace

void buildLegendMenu(Scene& scene) {
    const Page page = widgets::page(scene, "Legends");
    auto& menu = page.controller<LegendManager>();
    addLevelMenu(page, menu);
    addObjectiveMenu(page, menu);
}

}  // namespace snooker
