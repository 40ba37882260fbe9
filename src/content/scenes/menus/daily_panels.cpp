/*
 * Builds the main menu's daily extras: the bonus calendar, the mailbox and the legend days. Each
 * of the three builders adds its component to `root`, creates the popups for it, and stores
 * references to the parts in the component, whose handlers the buttons call. The calendar and the
 * legend days share addDay for their plates, tick for the collected marks and addClock for the
 * countdown. Nothing here decides which day it is: the day marks, and the note that all legends
 * are open, start hidden.
 */
#include "content/scenes/menus/daily_panels.hpp"

#include "content/art/cloths.hpp"
#include "content/widgets/page.hpp"
#include "frontend/daily_bonus.hpp"
#include "modes/legend_bonus.hpp"
#include "online/ads/video_ads.hpp"
#include "online/mailbox.hpp"

namespace snooker {
namespace {

using namespace widgets;

const Placement kTab = at::size(80, 80);

/// Dims its parent and stamps a disc on it. It starts hidden.
Object& stamp(Object& parent, std::string name, Icon glyph, const Look& disc, Color ink) {
    // Callers put the reward in first and the stamp after it, so that the cover lies over the
    // picture.
    Object& cover =
        shape(parent, std::move(name), {.fill = {0, 0, 0, 0.5F}, .radius = 10}).object();
    icon(shape(cover, "Stamp", disc.rounded(kRound), at::size(52, 52)).object(), glyph, 34, ink);
    enterWith(cover, clips::popIn());
    return hidden(cover);
}

Object& tick(Object& parent, std::string name) {
    return stamp(parent, std::move(name), icons::Check, theme::AccentLook, theme::OnAccent);
}

/// A plate with the day's number over a well for its reward. Returns the well.
Object& addDay(Object& days, int day, std::string reward) {
    Object& plate = shape(days, fmt::format("Day{}", day), theme::RaisedLook).object();
    label(plate, "Caption", fmt::format("DAY {}", day),
          theme::Caption.centered().colored(theme::Accent), at::topBand(30));
    label(plate, "Reward", std::move(reward), theme::Body.centered().shrinking(12),
          at::bottomBand(34, {6, 0, 6, 2}));
    // The insets follow the two bands: 30 for the caption above, and 34 + 2 for the reward below.
    return group(plate, "Well", at::fill({8, 30, 8, 36}));
}

// Frees the rest of the popup's body for the caller's own content, which has to start below
// `height`: at 48 under a message of 32 in the calendar, and at 84 under one of 64 on the legend
// panel.
void putMessageOnTop(const Popup& popup, float height) {
    popup.message.object().get<Widget>().place(at::topBand(height));
    popup.message.style = popup.message.style.sized(18).colored(theme::Quiet);
}

void addCalendarPopup(Object& screen, TimeManager& calendar) {
    const Popup sheet = popup(screen, "BonusPopup", "Daily bonus",
                              "Come back every day: each day opens another table.", {840, 580});
    putMessageOnTop(sheet, 32);
    Object& days = group(sheet.body, "Days", at::fill({0, 48, 0, 0}));
    // Four cells of 185 and three gaps of 12 make 776, which has to fit the popup's 840.
    days.add<Grid>(Vec2(185, 162), Vec2(12)).lanes = 4;
    int day = 0;
    for (TimeManager::DayMarks& marks : calendar.tableBtns) {
        // Day 1 goes with table 2, day 2 with table 3 and so on; table 1 is not among the rewards.
        const int table = ++day + 1;
        Object& well = addDay(days, day, std::string(art::clothName(table)));
        picture(well, "Table", art::clothPreview(table)).fit = Image::Fit::Contain;
        marks.collected = tick(well, fmt::format("Collected{}", day));
        marks.missed =
            stamp(well, fmt::format("Missed{}", day), icons::Close, theme::DangerLook, theme::Ink);
    }
    sheet.button({"Close", HANDLER(calendar, OnCloseClick)});
    calendar.CollectBtn =
        sheet.button({"Collect", HANDLER(calendar, OnCollectClick), Kind::Accent, icons::Gift});
    calendar.BonusPopup = sheet.root;
}

// Swings one way, then the other, and rests: the movement ends at 0.5 in a cycle of 2, so the icon
// is still for three quarters of each loop.
AnimationClip jiggle() {
    constexpr float kSwing = 14;
    return {.keys = {{},
                     {.time = 0.12F, .turn = {0, 0, kSwing}, .scale = 1.2F},
                     {.time = 0.3F, .turn = {0, 0, -kSwing}, .scale = 1.2F},
                     {.time = 0.5F},
                     {.time = 2}},
            .loops = true};
}

// The insets make three columns: 104 for the icon, the texts, and 220 for a button of 180 that
// stands 20 from the edge, which leaves a gap of 20. The title ends at 18 + 32 = 50, and the text
// starts at 52.
void addLetter(Object& letters, Icon glyph, std::string title, std::string text, Action link) {
    Object& plate = shape(letters, "Letter", theme::RaisedLook).object();
    icon(plate, glyph, 52, theme::Accent, at::leftBand(104));
    label(plate, "Title", std::move(title), theme::Label, at::topBand(32, {104, 18, 220, 0}));
    label(plate, "Text", std::move(text), theme::Note.wrapped().atTop(),
          at::fill({104, 52, 220, 8}));
    button(plate, std::move(link), at::right({20, 0}, {180, theme::kButtonHeight}));
}

}  // namespace

CountdownLabels addClock(Object& parent, const Placement& where) {
    const TextStyle style = theme::Heading.centered();
    Object& face = row(parent, "Clock", where, 0);
    const auto figure = [&](const char* name) -> Text& {
        // Every figure but the first puts a colon before itself; an empty row marks the first.
        if (!face.children().empty()) label(face, "Colon", ":", style, at::size(20, 0));
        return label(shape(face, "Figure", theme::SunkenLook).object(), name, "00", style);
    };
    // Items in braces are evaluated from left to right, so hours, minutes and seconds are added to
    // the row in that order. Plain function arguments would not promise it.
    return {figure("hoursLabel"), figure("minLabel"), figure("secLabel")};
}

void addCalendar(Object& root, Object& screen, Object& buttons) {
    auto& calendar = root.add<TimeManager>();
    calendar.BtnClick = sounds::Button;
    const ButtonParts bonus =
        tabButton(buttons, {icons::Gift, "BONUS", HANDLER(calendar, OnBonusClick)}, kTab);
    bonus.icon.style.color = theme::Accent;
    bonus.object().add<Animator>().add(TimeManager::kBonusClip, clips::pulse());
    calendar.BonusBtn = bonus.button;

    const Popup wait = popup(screen, "BonusReceivedPopup", "Daily bonus",
                             "You have today's bonus. The next one comes in", {560, 340});
    putMessageOnTop(wait, 48);
    calendar.clock = addClock(wait.body, at::bottom({0, 24}, {280, 64}));
    // OnCloseClick serves both of the calendar's popups, this one and BonusPopup.
    wait.button({"OK", HANDLER(calendar, OnCloseClick), Kind::Accent});
    calendar.BonusReceivedPopup = wait.root;
    addCalendarPopup(screen, calendar);
}

void addMailbox(Object& root, Object& screen, Object& buttons) {
    auto& mailbox = root.add<SampleScript>();
    const ButtonParts mail =
        tabButton(buttons, {icons::Mail, "MAIL", HANDLER(mailbox, OnEmailButtonClick)}, kTab);
    mailbox.MailObj = enterWith(mail.icon.object(), jiggle());

    // This popup and the notice below hang on `root`, because the panel replaces `screen`: as
    // children of `screen` they would vanish with it.
    const Popup inbox = popup(root, "MailBoxPanle", "Mailbox", {}, {800, 460});
    Object& letters = column(inbox.body, "Letters", at::fill({0, 12, 0, 0}), 12);
    addLetter(letters, icons::Target, "Dustwheel",
              "Six chambers, one sunset town. How far will your luck carry you?",
              {"More info", HANDLER(mailbox, MoreInfoClick), Kind::Plain, icons::Info});
    addLetter(letters, icons::Apps, "More from our workshop",
              "Something for between frames: our newest game is in the store.",
              {"Download", HANDLER(mailbox, DownloadClick), Kind::Plain, icons::Cart});
    inbox.button({"Back", HANDLER(mailbox, OnBackClick), Kind::Accent});
    mailbox.MailBoxPanle = inbox.root;
    mailbox.MenuPanle = screen;
    mailbox.noPageNotice = notice(root, std::string(kNoPageNotice));
    mailbox.noPageNotice->get<Widget>().place(at::bottom({0, 48}, {560, 60}));
}

void addLegendPanel(Object& root, Object& screen, RewardedVideoButton& video) {
    auto& bonus = root.add<LegendaryBonus>();
    // Ties the bonus and the video button to each other. CoinsText is taken from the button here,
    // so the button needs its coin label before this call.
    bonus.VideoAd = video.object();
    bonus.CoinsText = video.CoinsCount;
    video.LegendObj = root;

    const Popup panel = popup(screen, "LegendBonus", "Unlock the legends",
                              "Four legend days open both locked matches.\n"
                              "Wait for the next day, or watch a video to have it now.",
                              {840, 580});
    putMessageOnTop(panel, 64);
    Object& days = row(panel.body, "Days", at::topBand(180, {0, 84, 0, 0}), 12);
    // The text above says four days, while the plates follow the size of Bonus. A change in the
    // number of days has to reach the text as well. Counting starts at 1, also for coinsFor.
    int day = 0;
    for (Ref<Object>& mark : bonus.Bonus) {
        ++day;
        Object& well = addDay(days, day, fmt::format("{} coins", LegendaryBonus::coinsFor(day)));
        coin(well, at::size(64, 64));
        mark = tick(well, fmt::format("LegendDay{}", day));
    }
    Object& timer = group(panel.body, "TimerObj", at::bottomBand(112));
    label(timer, "Caption", "NEXT DAY IN", theme::Caption.centered(), at::topBand(28));
    bonus.clock = addClock(timer, at::top({0, 30}, {280, 64}));
    bonus.TimerObj = timer;
    // Takes the same bottom band as TimerObj, so only one of the two should be visible at a time.
    Text& note = label(panel.body, "Unlocked", "All legends are open",
                       theme::Heading.centered().colored(theme::Accent), at::bottomBand(112));
    note.icon = icons::Unlock;
    bonus.unlockedNote = hidden(note.object());
    panel.button({"Close", HANDLER(bonus, OnCloseClick)});
    bonus.UnlockBtn =
        panel.button({"Watch video", HANDLER(bonus, UnlockLegendClick), Kind::Accent, icons::Video})
            .object();
    bonus.LegendBonus = panel.root;

    const Popup message = popup(screen, "LegendMessage", "No connection", {}, {560, 280});
    message.button({"OK", HANDLER(bonus, OnPopUpCloseClick)});
    bonus.Popup = message.root;
    bonus.PopupText = message.message;
}

}  // namespace snooker
