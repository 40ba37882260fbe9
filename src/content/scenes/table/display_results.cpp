// The popups that follow a frame: its result, a level, a tournament round, a trophy, a legend.
#include "content/scenes/table/display_kit.hpp"
#include "frontend/rate_reminder.hpp"
#include "rules/match_rules.hpp"
#include "shared/pages.hpp"

namespace snooker::display {
namespace {

using namespace widgets;

constexpr Vec2 kResultSize{680, 360};
// The row in the end popup and the tiles in it both take this height, so a change keeps them in
// step.
constexpr float kTileHeight = 112;

/// A large glyph in a glowing disc.
void emblem(Object& parent, Icon glyph, Color color, const Placement& where, float size) {
    // `where` places the disc, while `size` is that of the glyph alone, so it has to be the
    // smaller: 56 in a disc of 96, for instance. The disc is always named "Emblem", and the trophy
    // popup looks it up by that name.
    const Look disc{.fill = theme::Raised,
                    .fillEnd = theme::Sunken,
                    .radius = kRound,
                    .borderWidth = 2,
                    .border = color,
                    .shadow = color.withAlpha(0.3F),
                    .shadowBlur = 28};
    icon(shape(parent, "Emblem", disc, where).object(), glyph, size, color);
}

// Fills the flow's fields for the end of a frame. It has to run before `addRateUs`, which attaches
// a component to `GameOverPopup`.
void addEndPopup(const Site& site) {
    GameDefination& flow = site.flow;
    const Popup end = popup(site.canvas, "GameOverPopup", "TABLE CLEARED", {}, kResultSize);
    flow.GameOverPopup = site.gui.GameOver = end.root;
    flow.PlayerStatus = end.title;

    // Practice has no opponent's score to repeat, since its second figure counts foul points.
    if (!site.isPractice) addFinalScore(site.gui, end.body);
    Object& tiles = row(end.body, "Stats", at::bottomBand(kTileHeight, {0, 0, 0, 4}));
    flow.FrameText = statTile(tiles, "Frame", "FRAMES", {});
    flow.PointsText = statTile(tiles, "Points", "POINTS", {});
    flow.CoinsText = statTile(tiles, "Coins", "COINS", {});
    flow.LevelText = statTile(tiles, "Level", "LEVEL", {});
    // These three fields hold whole tiles, not captions: the parent of a figure is its tile.
    // Showing one brings up caption and figure together. The frames tile has no such field and is
    // visible from the start.
    flow.PointsNameText = hidden(*flow.PointsText->object().parent());
    flow.CoinsNameText = hidden(*flow.CoinsText->object().parent());
    flow.LevelNameText = hidden(*flow.LevelText->object().parent());
    // The tiles are hidden and not left out, so the text fields above stay valid in practice too.
    // The message moves to the bottom to make room for the emblem.
    if (site.isPractice) {
        hidden(tiles);
        emblem(end.body, icons::Check, theme::Accent, at::center({0, 20}, {96, 96}), 56);
        end.message.object().get<Widget>().place(at::bottomBand(40));
        end.message.text = "That was the last ball. Rack them up again?";
    }

    flow.QuitBtn =
        end.button({"Quit", HANDLER(site.gui, OnQuitPress), Kind::Plain, icons::Home}).object();
    // Only Restart starts out hidden. Quit and Continue are there as soon as the popup opens.
    flow.RestartBtn = hidden(
        end.button({"Restart", HANDLER(site.gui, OnRestartPress), Kind::Accent, icons::Replay})
            .object());
    flow.ContinueBtn =
        end.button({"Continue", HANDLER(flow, OnContinueClick), Kind::Accent, icons::Play})
            .object();
    // It hangs on the root and not on the card, so it shares the popup's life but stays out of the
    // card's row of buttons.
    button(end.root, {"More from us", HANDLER(flow, OnAdClick), Kind::Bare, icons::Apps},
           at::bottomRight({24, 16}, {220, 56}));
}

/// It covers the end popup, which may be open under it.
void addLegendPopup(const Site& site) {
    GameDefination& flow = site.flow;
    const Popup end = popup(site.canvas, "LegendGameOver", {}, {}, {kResultSize.x, 420});
    flow.LegendGameOver = end.root;
    // Makes one of the two endings, hidden and with its title in the top 44 units. Both lie over
    // the same body, so only one may be shown at a time.
    const auto outcome = [&end](const char* name, const char* title) -> Object& {
        Object& side = hidden(group(end.body, name));
        label(side, "Title", title, theme::Heading.centered(), at::topBand(44));
        return side;
    };

    Object& won = outcome("WinBg", "A LEGEND IS BORN");
    // The insets keep the row clear of the title's 44 units above and of the question's 40 below.
    Object& prize = row(won, "Prize", at::fill({0, 44, 0, 40}));
    // The prize is a constant, the same for points and coins, so these figures are written once
    // and no field keeps them.
    statTile(prize, "LegendPoints", "POINTS", std::to_string(kLegendPrize));
    emblem(prize, icons::Premium, theme::Accent, at::size(128, 128), 72);
    statTile(prize, "LegendCoins", "COINS", std::to_string(kLegendPrize));
    flow.WinBg = won;

    Object& lost = outcome("LoseBg", "HISTORY STANDS");
    emblem(lost, icons::Flag, theme::Quiet, at::center({0, -2}, {128, 128}), 72);
    flow.LoseBg = lost;

    // The question belongs to the popup and not to an ending, so it is asked after a win and after
    // a loss alike.
    end.message.text = "Do you want to play this match again?";
    end.message.object().get<Widget>().place(at::bottomBand(40));
    end.button({"No", HANDLER(flow, OnLegNoClick)});
    end.button({"Yes", HANDLER(flow, OnLegYesClick), Kind::Accent});
    iconButton(end.card, icons::Close, HANDLER(flow, OnLegCloseClick),
               at::topRight({16, 20}, {56, 56}), Kind::Bare);
    iconButton(end.card, icons::Share, HANDLER(flow, OnLegFBClick), at::topLeft({16, 20}, {56, 56}),
               Kind::Bare);
}

void addTournamentPopups(const Site& site) {
    GameDefination& flow = site.flow;
    const Popup round = popup(site.canvas, "TGameOverPopup", "Congratulations!", {}, {560, 280});
    flow.TGameOverPopup = round.root;
    flow.TitleText = round.title;
    flow.RoundText = round.message;
    // Quit starts hidden beside the visible Play later and Next. Each of the three has its own
    // field, so the set can be changed for the round's outcome.
    flow.TQuitBtn = hidden(
        round.button({"Quit", HANDLER(site.gui, OnQuitPress), Kind::Accent, icons::Home}).object());
    flow.PlayLaterBtn = round.button({"Play later", HANDLER(flow, OnPlayLaterClick)}).object();
    flow.NextBtn =
        round.button({"Next", HANDLER(flow, OnNextClick), Kind::Accent, icons::Play}).object();

    const Popup trophy = popup(site.canvas, "TrophyScreen", "CHAMPION", {}, {kResultSize.x, 520});
    trophy.title.style = theme::Title.sized(40).centered().colored(theme::Accent);
    emblem(trophy.body, icons::Trophy, theme::Accent, at::center({0, 20}, {220, 220}), 144);
    // `emblem` returns nothing, so its disc is found by name. This must follow the call above, as
    // the result is used without a check.
    enterWith(*trophy.body.findChild("Emblem"), clips::pulse());
    trophy.message.text = "Five rounds, five wins. The trophy is yours.";
    trophy.message.object().get<Widget>().place(at::bottomBand(48));
    trophy.button({"Finish", HANDLER(flow, OnCompleteClick), Kind::Accent, icons::Check});
    flow.TrophyScreen = trophy.root;
}

void addLevelUp(const Site& site) {
    const Popup level = popup(site.canvas, "LevelUp", "Level up!", {}, {kResultSize.x, 400});
    emblem(level.body, icons::Star, theme::Accent, at::center({0, 24}, {112, 112}), 64);
    level.message.object().get<Widget>().place(at::bottomBand(56));
    level.message.style = theme::Label.centered().spaced(1);
    level.button({"Close", HANDLER(site.flow, OnCloseClick), Kind::Accent});
    site.flow.LevelUp = level.root;
    // The popup is built without a message, so the text has to be set through this field.
    site.flow.LevelUpText = level.message;
}

void addRateUs(const Site& site) {
    constexpr int kStars = 5;
    GameDefination& flow = site.flow;
    const Popup rate = popup(site.canvas, "RateUsMessage", "Enjoying the game?",
                             "A rating helps other players to find it.", kResultSize);
    rate.message.object().get<Widget>().place(at::bottomBand(48));
    // One clear button lies under all five stars, so a tap on any of them calls the same handler,
    // and which star was hit is not passed on.
    Object& stars = blankButton(rate.body, HANDLER(flow, OnRateClick), {.fill = colors::Clear},
                                at::top({0, 20}, {320, 72}))
                        .object();
    Object& line = row(stars, "Stars", {}, 0);
    for (int i = 0; i < kStars; ++i) icon(line, icons::Star, 56, theme::Accent);
    rate.button({"Later", HANDLER(flow, OnLaterClick)});
    rate.button({"Rate now", HANDLER(flow, OnRateNowClick), Kind::Accent});
    flow.RateUsMessage = rate.root;
    // The counter lives on the flow's own object and not on the popup, so hiding the popup does
    // not switch it off.
    flow.DTC = flow.object().add<DailyTimerCount>();
    // The component sits on the end popup and is handed the rating popup. Practice and matches use
    // different types for this, each with the same field to fill.
    if (site.isPractice) {
        flow.GameOverPopup->add<PracticeGameOverCount>().RatusPopup = rate.root;
    } else {
        flow.GameOverPopup->add<GameOverActive>().RatusPopup = rate.root;
    }
    flow.NoPageNotice = notice(site.canvas, std::string(kNoPageNotice));
}

}  // namespace

// The figure must stay a direct child of the tile: callers reach the tile through the figure's
// parent in order to hide it. Long figures shrink from 36 down to 20.
Text& statTile(Object& tiles, const std::string& name, std::string caption, std::string figure) {
    Object& tile = shape(tiles, name, theme::SunkenLook, at::size(142, kTileHeight)).object();
    label(tile, "Caption", std::move(caption), theme::Caption.centered(),
          at::topBand(20, {0, 18, 0, 0}));
    return label(tile, name + "Text", std::move(figure),
                 theme::Heading.sized(36).centered().colored(theme::Accent).shrinking(20),
                 at::fill({8, 36, 8, 8}));
}

void addFinalScore(const GUIManager& gui, Object& body) {
    Text& line = label(body, "FinalScore", {},
                       theme::Lead.centered().colored(theme::Quiet).shrinking(14), at::topBand(40));
    // A side without a stored name goes by the role that the scoreboard shows under its name.
    const auto shownName = [](const Text& name) {
        // The scoreboard puts a "Role" text under each name. With an empty name the line reads
        // "Player 1" or "CPU"; if there is no such child, the name stays empty.
        const Object* role = name.object().findChild("Role");
        return name.text.empty() && role != nullptr ? role->get<Text>().text : name.text;
    };
    // The line is rebuilt in each frame in which it is active, for example "Player 1   42 – 17
    // CPU". `shownName` is a local and so is copied, while the label and `gui` must outlive the
    // callback. The four labels are read without a check, so the scoreboard has to exist by then.
    eachFrame(line.object(), [&line, &gui, shownName] {
        line.text =
            fmt::format("{}   {} – {}   {}", shownName(*gui.P1NameLabel), gui.P1ScoreLabel->text,
                        gui.P2ScoreLabel->text, shownName(*gui.P2NameLabel));
    });
}

// The order matters twice: the legend popup has to come after the end popup that it covers, and
// the rating needs the end popup's field filled.
void addResultPopups(const Site& site) {
    addEndPopup(site);
    addLegendPopup(site);
    addTournamentPopups(site);
    addLevelUp(site);
    addRateUs(site);
}

}  // namespace snooker::display
