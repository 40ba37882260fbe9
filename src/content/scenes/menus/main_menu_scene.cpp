/*
 * Builds the main menu and stores references to its changing parts in the controller. `root` is
 * the canvas and carries the components, while `screen` below it holds what goes away when the
 * mailbox opens. The order in buildMainMenu matters: addCorner makes the coin label that the video
 * button is given, addLinks makes the label whose parent goes to the landing panel, and the video
 * button has to exist before addLegendPanel ties it to the legend days.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/scenes/menus/daily_panels.hpp"
#include "content/scenes/online/adverts.hpp"
#include "content/scenes/online/landing.hpp"
#include "content/widgets/page.hpp"
#include "engine/core/world.hpp"
#include "frontend/main_menu.hpp"
#include "frontend/menu_room.hpp"
#include "shared/pages.hpp"

namespace snooker {
namespace {

using namespace widgets;
using theme::kButtonHeight;
using theme::kMargin;
using theme::kTopMargin;
using Menu = MainMenuUIController;

constexpr float kColumnWidth = 440;
constexpr float kFullCoinBar = 5000;

void addLevelPlate(Object& screen, Menu& menu) {
    Object& plate =
        panel(screen, "Standing", at::topLeft({kMargin, kTopMargin}, {330, kButtonHeight}));
    // The icon and the flag share this frame and lie one over the other. It ends at 14 + 46 = 60,
    // and the texts beside it start at 72.
    const Placement frame = at::left({14, 0}, {46, 33});
    icon(plate, icons::Person, 28, theme::Quiet, frame);
    menu.Flagpriviewimage = flag(plate, "Flag", frame);
    menu.LevelCount = label(plate, "LevelCount", {}, theme::Label.sized(16).spaced(1),
                            at::topBand(24, {72, 10, 20, 0}));
    menu.Level =
        progressBar(plate, "Level", at::bottomBand(9, {72, 0, 20, 16}), Menu::kPointsPerLevel);
}

void addCorner(Object& screen, Menu& menu) {
    const Placement square = at::size(kButtonHeight, kButtonHeight);
    Object& corner = row(screen, "Corner",
                         at::topRight({kMargin, kTopMargin}, {640, kButtonHeight}), 12, Align::End);
    menu.CoinsCount = coinPill(corner, at::size(216, kButtonHeight));
    // coinPill hands back only the figure. The pill is its parent, and takes the bar and the
    // button as further children.
    Object& pill = *menu.CoinsCount->object().parent();
    // The figure gives up room on the right for the button, which needs 4 + 56 = 60, and at the
    // bottom for the bar.
    menu.CoinsCount->object().get<Widget>().place(at::fill({60, 0, kButtonHeight, 10}));
    menu.Coins = progressBar(pill, "CoinsBar", at::bottomBand(5, {60, 0, kButtonHeight + 4, 13}),
                             kFullCoinBar);
    Object& more = blankButton(pill, HANDLER(menu, OnFreeCoinsClick), theme::RaisedLook.rounded(10),
                               at::right({4, 0}, {56, 56}))
                       .object();
    icon(more, icons::Add, 28, theme::Accent);
    iconButton(corner, icons::Settings, HANDLER(menu, OnOptionsClick), square);
}

void addModes(Object& side, Menu& menu) {
    const Placement wide = at::size(0, 76);
    // Four buttons of 76 and three gaps of 12 fill the band exactly: 304 + 36 = 340. It ends at
    // 112 + 340 = 452, and the tabs begin at 560 - 80 = 480, so a fifth button would need a taller
    // side.
    Object& modes = column(side, "Modes", at::topBand(340, {0, 112, 0, 0}), 12);
    menuButton(modes,
               {icons::Play, "Quick play", HANDLER(menu, OnQuickPlayClick),
                "Computer, hotseat, Wi-Fi, tournaments", Kind::Accent},
               wide);
    menuButton(modes,
               {icons::Target, "Practice", HANDLER(menu, OnPracticeClick), "The table to yourself"},
               wide);
    menuButton(modes,
               {icons::Star, "Legends", HANDLER(menu, OnLegendClick), "Three famous comebacks"},
               wide);
    const ButtonParts challenge = menuButton(
        modes, {icons::Lock, "Challenge", HANDLER(menu, OnSeasonClick), "Take on a rival"}, wide);
    // Holds the icon of the button, not the button itself. ChallengeSp has the two glyphs for it,
    // the lock first.
    menu.ChallengeBtn = challenge.icon;
    menu.ChallengeSp = {icons::Lock, icons::Globe};
    menu.challengeDetail = challenge.detail;
}

void addTabs(Object& side, Menu& menu) {
    // Five tabs with four gaps of 10 share the column's 440, which leaves 80 for each.
    Object& tabs = row(side, "Tabs", at::bottomBand(80), 10);
    tabButton(tabs, {icons::Person, "PROFILE", HANDLER(menu, OnProfileClick)}, {});
    tabButton(tabs, {icons::Cart, "SHOP", HANDLER(menu, OnShopClick)}, {});
    tabButton(tabs, {icons::Flag, "MISSIONS", HANDLER(menu, OnMissionClick)}, {});
    tabButton(tabs, {icons::Chart, "RANKING", HANDLER(menu, OnLeaderboardClick)}, {});
    tabButton(tabs, {icons::Help, "TUTORIAL", HANDLER(menu, OnTutorialClick)}, {});
}

void addSide(Object& screen, Menu& menu) {
    Object& side = group(screen, "Side", at::left({kMargin, -44}, {kColumnWidth, 560}));
    label(side, "Title", "SNOOKER", theme::Title.shadowed(), at::topBand(80));
    shape(side, "Rule", theme::AccentLook.rounded(kRound), at::topLeft({2, 80}, {96, 4}));
    addModes(side, menu);
    addTabs(side, menu);
    enterWith(side, clips::slideIn({-24, 0}));
}

void addLinks(Object& screen, Menu& menu) {
    const Placement small = at::size(kButtonHeight, kButtonHeight);
    Object& links =
        row(screen, "Links", at::bottomRight({kMargin, 36}, {320, kButtonHeight}), 10, Align::End);
    // The 0 is only a starting text; the label is kept so that it can be replaced.
    menu.PopularityLabel =
        tabButton(links, {icons::Like, "0", HANDLER(menu, OnFacebookClick)}, small).title;
    menu.FriendsCount =
        tabButton(links, {icons::AddPerson, "0", HANDLER(menu, OnAddFriendClick)}, small).title;
    tabButton(links, {icons::Apps, "MORE", HANDLER(menu, OnMoreGamesClick)}, small);
    // LoadMenu may be absent, so the pointer is tested before its handler is bound. The setting is
    // read once, while the menu is built: if it is empty, there is no NEW tab.
    auto* room = findComponent<LoadMenu>();
    if (room != nullptr && !settings().text(pages::PromotedGame).empty()) {
        tabButton(links, {icons::Gift, "NEW", HANDLER(*room, OnAdClick)}, small);
    }
}

void addPopups(Object& root, Menu& menu) {
    const Popup message = popup(root, "Popup", {});
    // The popup's own message gives way to two lines in different styles, MsgText and NetText.
    hidden(message.message);
    Object& lines = column(message.body, "Lines", {}, 0, Align::Center);
    menu.MsgText =
        label(lines, "MsgText", {}, theme::Heading.sized(26).centered().wrapped(), at::size(0, 76));
    menu.NetText = label(lines, "NetText",
                         fmt::format("Unlock it for {} coins, once for all profiles?\n"
                                     "Its matches need an internet connection.",
                                     Menu::kChallengePrice),
                         theme::Lead.centered().wrapped().colored(theme::Quiet), at::size(0, 72));
    menu.Popup = message.root;
    // The three buttons are kept apart, so that one popup can serve as a notice with OK or as a
    // question with No and Yes. OK and No run the same handler, as does the OK of FBPopUp.
    menu.OkBtn = message.button({"OK", HANDLER(menu, OnOkClick)}).object();
    menu.NoBtn = message.button({"No", HANDLER(menu, OnOkClick)}).object();
    menu.YesBtn = message.button({"Yes", HANDLER(menu, OnYesClick), Kind::Accent}).object();

    const Popup offline =
        popup(root, "FBPopUp", "No connection", "Our page needs an internet connection.");
    offline.button({"OK", HANDLER(menu, OnOkClick)});
    menu.FBPopUp = offline.root;
}

}  // namespace

void buildMainMenu(Scene& scene) {
    Object& root = addCanvas(scene, scene.name()).object();
    auto& menu = root.add<Menu>();
    menu.BtnClick = sounds::Button;

    Object& screen = group(root, "Menu");
    shape(screen, "Shade",
          {.fill = {0, 0, 0, 0.78F}, .fillEnd = colors::Clear, .gradient = Gradient::Rightward},
          at::leftBand(720));
    addLevelPlate(screen, menu);
    addCorner(screen, menu);
    addSide(screen, menu);
    addLinks(screen, menu);
    addLandingPanel(root, screen, *menu.PopularityLabel->object().parent());
    addPopups(root, menu);
    menu.Ads = adverts::addInterstitials(root);
    RewardedVideoButton& video = adverts::addVideo(root, menu.CoinsCount.get());
    menu.Ad = video.object();

    // As high as the 80 x 80 tabs that go in it. Mail comes first, then the bonus; addLegendPanel
    // gets no row, as it has no tab.
    Object& daily = row(screen, "Daily", at::topRight({kMargin, 108}, {320, 80}), 10, Align::End);
    addMailbox(root, screen, daily);
    addCalendar(root, screen, daily);
    addLegendPanel(root, screen, video);
}

}  // namespace snooker
