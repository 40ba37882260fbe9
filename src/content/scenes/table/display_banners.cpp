// What is said over the table: the opening of a frame, turns, fouls and achievements.
#include "content/scenes/table/display_kit.hpp"
#include "modes/achievement_banner.hpp"
#include "rules/match_rules.hpp"

namespace snooker::display {
namespace {

using namespace widgets;

// Banners stand side by side between the scoreboard and the cloth, where they hide no ball.
constexpr float kBannerTop = 94;
constexpr float kBannerHeight = 44;
constexpr float kWordWidth = 140;
constexpr float kPhraseWidth = 212;
constexpr float kPraiseSeconds = 1.5F;

/// Hides its object again a moment after it was shown.
class Passing : public Component {
    // Runs at every activation, so a praise that is shown a second time goes away by itself again.
    void onEnable() override {
        after(kPraiseSeconds, [this] { object().setActive(false); });
    }
};

/// Returns its text, which is a child of the banner. It blocks no touch.
Text& banner(Object& line, std::string name, std::string text, Color color, float width) {
    // Starts hidden, and its entrance plays when it is shown. The text is returned rather than the
    // plate, because some callers change the words; the others get the plate through plateOf.
    const Look look = theme::PopupLook.rounded(kRound).bordered(color, 2);
    Object& plate =
        hidden(shape(line, std::move(name), look, at::size(width, kBannerHeight)).object());
    enterWith(plate, clips::popIn());
    return label(plate, "Text", std::move(text),
                 theme::Heading.sized(20).centered().spaced(1).colored(color).shrinking(14),
                 at::fill(Insets::axes(14, 0)));
}

// Holds only for a text that is a direct child of its plate, as banner makes it. A layer put
// between them would make this return the wrong object.
Object& plateOf(const Text& text) {
    return *text.object().parent();
}

/// A small accent label in the line of hints under the table.
Object& hintTag(Object& line, std::string name, std::string text) {
    Object& plate =
        hidden(shape(line, std::move(name), theme::AccentLook.rounded(kRound), at::size(148, 36))
                   .object());
    label(plate, "Text", std::move(text),
          theme::Caption.sized(14).weighted(FontWeight::Bold).centered().colored(theme::OnAccent));
    return plate;
}

void addPlacing(const Site& site) {
    _GAMESTART_TRIGGER& opener = site.opener;
    // Well away from SHOOT, so that a double tap plays no shot.
    Object& place =
        hidden(mainButton(site.canvas, "PLACE", HANDLER(opener, OnStartGame), -32).object());
    enterWith(place, clips::popIn());
    // The opener and the display's parts share this one button, so either can show or hide it.
    opener.BallPlaceButton = site.parts.placeButton = place;

    Object& line = row(site.canvas, "PlacingHints", at::bottomBand(36, {0, 0, 0, 14}), 8);
    Object& yourBreak = hintTag(line, "GameStartInfo", "YOUR BREAK");
    opener.GameStartInfo = yourBreak;
    site.parts.inHandMessage = hintTag(line, "StartMessage", "BALL IN HAND");
    Object& how = hidden(
        shape(line, "HowToPlace", theme::PanelLook.rounded(kRound), at::size(440, 36)).object());
    label(how, "Text", "Drag the cue ball inside the D, then press PLACE", theme::Body.centered());
    // The function outlives this call and the Site, so it refers to the scene's objects and
    // components directly and not to `site`. The achievement panel is read through gui because it
    // is made only later, though before the first frame.
    eachFrame(line, [&how, &place, &yourBreak, &line, &flow = site.flow, &gui = site.gui] {
        // An achievement takes the same place.
        line.get<Widget>().opacity = gui.AchievementPanel->isActive() ? 0 : 1;
        how.setActive(place.isActive());
        // Only ever hides the tag; showing it is left to those who hold GameStartInfo.
        if (flow.IsGameStarted()) yourBreak.setActive(false);
    });
}

void addBreakQuestion(const Site& site) {
    _GAMESTART_TRIGGER& opener = site.opener;
    const Popup question = popup(site.canvas, "BreakMessage", {}, {}, {560, 224});
    question.message.style = theme::Heading.sized(28).centered().wrapped().shrinking(20);
    opener.breakMessage = question.root;
    opener.txtMessage = question.message;
    // The order of the calls places the buttons, with No before Yes, while the index gives the
    // role: 0 is yes, 1 is no and 2 is OK. Sorting these lines by index would swap the buttons on
    // the screen. OK calls the same handler as No.
    opener.actionButton[1] = question.button({"No", HANDLER(opener, breakNo)}).object();
    opener.actionButton[0] =
        question.button({"Yes", HANDLER(opener, breakYes), Kind::Accent}).object();
    opener.actionButton[2] =
        question.button({"OK", HANDLER(opener, breakNo), Kind::Accent}).object();
}

}  // namespace

void addOpening(const Site& site) {
    addPlacing(site);
    addBreakQuestion(site);
}

void addBanners(const Site& site) {
    GUIManager& gui = site.gui;
    Object& banners =
        row(site.canvas, "Banners", at::topBand(kBannerHeight, {0, kBannerTop, 0, 0}), 8);
    // Starts empty, and the opener gets both the text and its plate: one to write the frame's
    // number, the other to show it.
    site.opener.FrameInfo = banner(banners, "FrameInfo", {}, theme::Ink, kWordWidth);
    site.opener.FrameInfoBg = plateOf(*site.opener.FrameInfo);
    gui.TimeoutSprite = plateOf(banner(banners, "Timeout", "TIME OUT", theme::Bad, kWordWidth));
    gui.FoulLabel = plateOf(banner(banners, "FoulLabel", "FOUL", theme::Bad, kWordWidth));

    const auto turn = [&banners](const char* name, const char* text, Color color) -> Text& {
        return banner(banners, name, text, color, kPhraseWidth);
    };
    // One plate with two holders, the display and the opener. Hiding it through one hides it for
    // the other, and the computer player is given it as well.
    gui.PlayerTurnSprite = site.opener.YourTurn =
        plateOf(turn("PlayerTurn", "YOUR TURN", theme::Accent));
    gui.Player1TurnSprite = plateOf(turn("Player1Turn", "PLAYER 1's TURN", theme::Accent));
    gui.Player2TurnSprite = plateOf(turn("Player2Turn", "PLAYER 2's TURN", theme::Accent));
    gui.OppTurnSprite = plateOf(turn("OpponentTurn", "OPPONENT's TURN", theme::Ink));
    // Here the text is kept too, so that the words can change. The plate is found from it, so the
    // text must be set first.
    gui.AITurnText = turn("AITurn", "CPU's TURN", theme::Ink);
    gui.AITurnSprite = plateOf(*gui.AITurnText);

    const auto praise = [&banners](const char* text) -> Object& {
        // The banner is already hidden when Passing is added, so the countdown begins when a
        // praise is first shown and not while the scene is built.
        return plateOf(banner(banners, "Praise", text, theme::Good, kPhraseWidth))
            .add<Passing>()
            .object();
    };
    // All of these objects are named "Praise", so they can be told apart only through these
    // references, not by name.
    gui.GoodText = {praise("GOOD SHOT"), praise("WELL PLAYED"), praise("SUPERB"),
                    praise("GREAT POT"), praise("BRILLIANT")};
    gui.RowText = praise("ON A ROLL");
}

void addAchievementPanel(const Site& site) {
    Object& plate = hidden(
        shape(site.canvas, "AchievementPanel", theme::PopupLook, at::bottom({0, 12}, {400, 68}))
            .object());
    // The clips are stored under AchBehaviour's own names, and a renamed clip would no longer
    // match them. They run on real time, so the panel still moves when the game's clock stands
    // still.
    plate.add<Animator>()
        .add(AchBehaviour::kDownClip, clips::slideIn({0, -40}))
        .add(AchBehaviour::kUpClip, clips::slideOut({0, -40}))
        .realTime = true;
    plate.add<AchBehaviour>();
    icon(plate, icons::Medal, 40, theme::Accent, at::leftBand(76));
    // The left inset of 76 is the icon's band, and the 90 on the right is for the coins, which
    // leaves 234 of the 400 units for the words. The caption and the mission's name are centred at
    // heights 20 and 44, so their boxes overlap but their lines do not.
    label(plate, "Caption", "MISSION COMPLETE", theme::Caption, at::fill({76, 0, 90, 28}));
    site.gui.AchievementLabel =
        label(plate, "AchievementLabel", {}, theme::Label.shrinking(16), at::fill({76, 20, 90, 0}));
    // Its far side is 58 + 24 = 82 units from the right edge, inside the 90 kept free, and the
    // amount has the last 52 to itself.
    coin(plate, at::right({58, 0}, {24, 24}));
    label(plate, "Coins", fmt::format("+{}", kAchievementCoins), theme::Label, at::rightBand(52));
    site.gui.AchievementPanel = plate;
}

}  // namespace snooker::display
