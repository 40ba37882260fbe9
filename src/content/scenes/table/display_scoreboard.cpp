// The scoreboard along the top: names, scores, frames, the turn's timer and the ball on.
#include "content/art/ball_model.hpp"
#include "content/scenes/online/adverts.hpp"
#include "content/scenes/table/display_kit.hpp"

namespace snooker::display {
namespace {

using namespace widgets;

constexpr Vec2 kBoardSize{800, 64};
constexpr float kMiddleWidth = 124;
constexpr float kSideWidth = (kBoardSize.x - kMiddleWidth) / 2;
/// With less than this share of the turn left, the timer turns red.
constexpr float kHurryShare = 0.25F;

/// One side's half of the board.
struct Side {
    Text& name;
    Text& score;
    Text& bestBreak;
    Object& turnMark;  ///< The underline and the ball on.
    FoulManager::Hints icons;
};

/// On a plate of its own, since the low cameras put bright cloth behind it. Returns the figure.
Text& addBestBreak(Object& half, std::string name, const Placement& where) {
    Object& plate =
        shape(half, "BestBreak", {.fill = theme::Panel.withAlpha(0.8F), .radius = kRound}, where)
            .object();
    label(plate, "Caption", "BEST BREAK", theme::Caption, at::fill({14, 0, 0, 0}));
    return label(plate, std::move(name), "0", theme::Caption.colored(theme::Ink).centered(),
                 at::rightBand(36, {0, 0, 4, 0}));
}

/// The right half mirrors the left: offsets count inward from a half's outer edge.
Side addSide(Object& board, int side) {
    const bool isLeft = side == 0;
    const auto outer = isLeft ? at::left : at::right;
    const auto inner = isLeft ? at::right : at::left;
    const Align outward = isLeft ? Align::Start : Align::End;
    const Align inward = isLeft ? Align::End : Align::Start;
    const std::string prefix = isLeft ? "P1" : "P2";

    Object& half = group(board, prefix, outer({0, 0}, {kSideWidth, kBoardSize.y}));
    Side made{
        label(half, prefix + "NameLabel", {}, theme::Label.aligned(outward).shrinking(16),
              outer({62, 0}, {180, 40})),
        label(half, prefix + "ScoreLabel", "0",
              theme::Heading.sized(36).aligned(inward).shrinking(22), inner({22, 0}, {72, 48})),
        addBestBreak(half, prefix + "BreakScore", outer({4, -48}, {140, 22})),
        group(half, prefix + "Turn"),
        {}};

    shape(made.turnMark, "Underline", {.fill = theme::Accent, .radius = kRound},
          at::bottomBand(4, Insets::axes(10, -1)));
    // A pale well, on which the black shows.
    const Placement well = outer({16, 0}, {36, 36});
    shape(made.turnMark, "Well", {.fill = theme::Ink.withAlpha(0.16F), .radius = kRound}, well);
    for (int i = 0; i < std::ssize(made.icons); ++i) {
        const int number = kLastRed + i;
        made.icons[i] = ball(made.turnMark, fmt::format("{}Hint{}", prefix, i),
                             art::ballColor(number), outer({20, 0}, {28, 28}))
                            .object();
        made.icons[i]->setActive(isRed(number));
    }
    made.turnMark.setActive(isLeft);

    // A side for which no name is stored goes by its role.
    Text& role = label(made.name.object(), "Role", isLeft ? "Player 1" : "CPU", made.name.style);
    eachFrame(half, [&role, &name = made.name, &score = made.score, &mark = made.turnMark] {
        role.object().setActive(name.text.empty());
        role.style.color = name.style.color = mark.isActive() ? theme::Ink : theme::Quiet;
        score.style.color = mark.isActive() ? theme::Accent : theme::Ink;
    });
    return made;
}

void addFramesAndTimer(const Site& site, Object& board) {
    Object& middle = shape(board, "Middle", theme::SunkenLook.rounded(0),
                           at::center({0, 0}, {kMiddleWidth, kBoardSize.y}))
                         .object();
    Object& counters = group(middle, "Counters");
    const TextStyle frames = theme::Lead.weighted(FontWeight::SemiBold).shrinking(14);
    site.gui.txtPlayerWonFrame = label(counters, "PlayerFrames", "0", frames.aligned(Align::End),
                                       at::center({-38, 10}, {30, 26}));
    site.gui.txtTotalFrame =
        label(counters, "TotalFrames", "(1)", frames.centered().colored(theme::Quiet),
              at::center({0, 10}, {42, 26}));
    site.gui.txtAIWonFrame =
        label(counters, "OpponentFrames", "0", frames, at::center({38, 10}, {30, 26}));
    site.gui.TimerLabel = label(counters, "TimerLabel", "00:30", theme::Note.sized(14).centered(),
                                at::center({0, -15}, {100, 20}));
    eachFrame(counters, [&timer = *site.gui.TimerLabel, &gui = site.gui] {
        timer.style.color = gui.TurnTimer() < kHurryShare ? theme::Bad : theme::Quiet;
    });
    if (site.isPractice) {
        hidden(counters);
        label(middle, "Mode", "PRACTICE", theme::Caption.sized(14).centered());
    }
}

/// Beside the board: the banners take the place under it.
void addLegendClock(const Site& site, Object& board) {
    Object& clock = hidden(shape(board, "LegendClock", theme::PanelLook.rounded(kRound),
                                 at::right({-kMiddleWidth - 8, 0}, {kMiddleWidth, 40}))
                               .object());
    const TextStyle digits = theme::Label.sized(18).colored(theme::Accent).centered();
    icon(clock, icons::Timer, 20, theme::Accent, at::left({12, 0}, {24, 24}));
    site.flow.minLabel = label(clock, "Minutes", "06", digits, at::center({-6, 0}, {30, 24}));
    label(clock, "Colon", ":", digits, at::center({12, 1}, {10, 24}));
    site.flow.secLabel = label(clock, "Seconds", "09", digits, at::center({30, 0}, {30, 24}));
    site.flow.LegendTimerObj = clock;
}

}  // namespace

void addScoreboard(const Site& site) {
    Object& board = shape(site.canvas, "Scoreboard", theme::PanelLook,
                          at::top({0, adverts::kBannerHeight}, kBoardSize))
                        .object();
    addFramesAndTimer(site, board);
    addLegendClock(site, board);
    const Side first = addSide(board, 0);
    const Side second = addSide(board, 1);

    site.gui.P1NameLabel = first.name;
    site.gui.P2NameLabel = second.name;
    site.gui.P1ScoreLabel = first.score;
    site.gui.P2ScoreLabel = second.score;
    site.flow.P1BreakScore = first.bestBreak;
    site.flow.P2BreakScore = second.bestBreak;
    site.judge.P1_Hints = first.icons;
    site.judge.P2_Hints = second.icons;
    site.judge.ballHintSprite = site.opener.hintsSprite[0] = first.turnMark;
    site.judge.P2ballHintSprite = site.opener.hintsSprite[1] = second.turnMark;

    if (!site.isPractice) return;
    // Practice has no opponent and keeps no breaks: the second score is what fouls have cost.
    for (const Side* side : {&first, &second}) hidden(*side->bestBreak.object().parent());
    label(*hidden(second.name).object().parent(), "Fouls", "Foul points", second.name.style,
          at::right({24, 0}, {180, 40}))
        .style.color = theme::Quiet;
}

}  // namespace snooker::display
