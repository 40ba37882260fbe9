/*
 * Builds the tournament page: one drawn bracket per round, plus the round caption, opponent line
 * and pager, all stored by reference in the TournamentMenu controller. For each entry of Rounds,
 * addRounds makes a sheet and lets addBracket draw two mirrored Wings around the trophy disc; the
 * empty name labels that come back go into Players. Positions are measured from the middle of the
 * sheet, with y upward. The controller has to exist before addRounds runs, since the length of its
 * Rounds decides how many sheets are made.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/widgets/page.hpp"
#include "modes/tournament_menu.hpp"

namespace snooker {
namespace {

using namespace widgets;
using Labels = std::vector<Ref<Text>>;

// Leaves 24 units at either side and 16 above and below inside the 1200 x 488 board.
constexpr Vec2 kSize{1152, 456};
constexpr float kMiddle = 56;  ///< The radius of the disc in which both halves meet.
constexpr float kStroke = 2;
constexpr Color kLineColor = Color::hex(0x6E6238);

/// Half a bracket: names at the outer edge, and lines that join them pair by pair toward the
/// middle.
class Wing {
public:
    /// `side` is -1 for the left and 1 for the right.
    Wing(Object& panel, float side, int players)
        : panel_(panel),
          side_(side),
          players_(players),
          plate_(players > 2 ? Vec2{260, 48} : Vec2{320, 72}) {}

    // Works from the plates inward and halves the count each time, so `players_` should be a power
    // of two. With 8 players, x starts at 576 - 260 = 316 and the step is (316 - 56) / 4 = 65: the
    // rounds of 8, 4, 2 and 1 start at 316, 251, 186 and 121, and the last line ends at 56, the
    // rim of the disc.
    void build(Labels& labels) const {
        float x = kSize.x / 2 - plate_.x;
        const float step = (x - kMiddle) / (std::log2(static_cast<float>(players_)) + 1);
        for (int count = players_; count >= 1; count /= 2, x -= step) {
            for (int i = 0; i < count; ++i) {
                const float y = heightOf(i, count);
                stroke({x, y}, {x - step, y});
                if (i % 2 == 1) stroke({x - step, y}, {x - step, heightOf(i - 1, count)});
                if (count < players_) winnerSpot({x, y}, step);
            }
        }
        for (int i = 0; i < players_; ++i) labels.emplace_back(namePlate(heightOf(i, players_)));
    }

private:
    // Splits the height into equal bands and returns the middle of one, index 0 being the top. Of
    // 8, the first two lie at 199.5 and 142.5; the first of 4 lies at 171, halfway between, so a
    // winner's line starts at the middle of its pair's upright.
    static float heightOf(int index, int count) {
        return kSize.y * (0.5F - (static_cast<float>(index) + 0.5F) / static_cast<float>(count));
    }

    // A level or upright line has no extent one way, so adding kStroke gives it its thickness and
    // closes the corners where lines meet.
    void stroke(Vec2 from, Vec2 to) const {
        shape(panel_, "Line", {.fill = kLineColor},
              at::center((from + to) / 2.0F * Vec2{side_, 1}, glm::abs(to - from) + kStroke));
    }

    void winnerSpot(Vec2 start, float step) const {
        const Look look = theme::SunkenLook.rounded(kRound).bordered(kLineColor, kStroke);
        shape(panel_, "Winner", look,
              at::center({(start.x - step / 2) * side_, start.y}, {22, 22}));
    }

    [[nodiscard]] Text& namePlate(float y) const {
        const Placement where = at::center({side_ * (kSize.x - plate_.x) / 2, y}, plate_);
        Object& plate = shape(panel_, "Player", theme::RaisedLook.rounded(10), where).object();
        const TextStyle style = players_ > 2 ? theme::Lead.sized(18) : theme::Label.sized(24);
        return label(plate, "Name", {}, style.centered().shrinking(15),
                     at::fill(Insets::axes(14, 0)));
    }

    Object& panel_;
    float side_;
    int players_;
    Vec2 plate_;
};

/// Returns its names from the top left: neighbours play each other.
Labels addBracket(Object& panel, int players) {
    Labels labels;
    Wing(panel, -1, players / 2).build(labels);
    Wing(panel, 1, players / 2).build(labels);
    const Look look = theme::RaisedLook.rounded(kRound).bordered(theme::Accent, kStroke);
    Object& middle = shape(panel, "Trophy", look, at::size(2 * kMiddle, 2 * kMiddle)).object();
    icon(middle, icons::Trophy, 64, theme::Accent);
    return labels;
}

void addRounds(const Page& page, TournamentMenu& menu) {
    constexpr int kMostOnPage = 16;
    Object& board = panel(page.content, "Board", at::center({0, 46}, {1200, 488}));
    for (std::size_t round = 0; round < menu.Rounds.size(); ++round) {
        Object& sheet = group(board, "Round");
        enterWith(sheet, clips::slideIn());
        menu.Rounds[round] = sheet;
        // 32 >> round, capped at 16, gives 16, 16, 8, 4, 2 as `round` counts up from 0. Joining
        // the first two lists below therefore leaves 32 labels in Players[0].
        menu.Players[round] = addBracket(sheet, std::min(2 * kMostOnPage >> round, kMostOnPage));
    }
    // The second round's panel is also the first round's second page.
    menu.Players[0].insert(menu.Players[0].end(), menu.Players[1].begin(), menu.Players[1].end());
}

}  // namespace

void buildTournamentMenu(Scene& scene) {
    using theme::kButtonHeight;
    const Page page = widgets::page(scene, "Tournament");
    auto& menu = page.controller<TournamentMenu>();
    page.back(HANDLER(menu, OnBackClick));
    page.next("Play", HANDLER(menu, OnPlayPress));
    menu.ownColor = theme::Accent;
    menu.titleTxt = page.title;
    menu.roundTxt =
        label(page.corner, "roundTxt", {},
              theme::Label.sized(26).spaced(3).colored(theme::Accent).aligned(Align::End));
    addRounds(page, menu);

    Object& next = group(page.content, "Opponent", at::bottomLeft({0, 0}, {400, kButtonHeight}));
    label(next, "Caption", "YOUR NEXT OPPONENT", theme::Caption, at::topBand(24));
    menu.opponentTxt = label(next, "Name", {}, theme::Label.sized(26), at::bottomBand(40));

    Object& pager = group(page.content, "Pager", at::bottom({0, 0}, {224, kButtonHeight}));
    menu.pager = pager;
    // The insets keep the figure clear of the two arrows, which are kButtonHeight wide.
    Object& number = group(pager, "Page", at::fill(Insets::axes(kButtonHeight, 0)));
    label(number, "Caption", "PAGE", theme::Caption.centered(), at::topBand(24));
    menu.pageTxt = label(number, "pageTxt", {}, theme::Label.centered(), at::bottomBand(40));
    menu.PrevBtn =
        iconButton(pager, icons::Left, HANDLER(menu, OnPrevClick), at::leftBand(kButtonHeight))
            .object();
    menu.NextBtn =
        iconButton(pager, icons::Right, HANDLER(menu, OnNextClick), at::rightBand(kButtonHeight))
            .object();
}

}  // namespace snooker
