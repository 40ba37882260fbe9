/*
 * Builds the whole revolver menu as one scene: a main panel, a chain of hidden steps with cards,
 * and boards that give a message. Every panel and nearly every button is stored in MainMenuScript,
 * whose handlers receive the taps; nothing here decides which panel follows which. Steps share one
 * frame and cards one layout, so each builder only supplies words, pictures and handlers. Boards
 * that lead back are made last, because they are given panels that the earlier builders have
 * stored.
 */
#include "content/art/sounds.hpp"
#include "content/scenes/revolver/revolver_scenes.hpp"
#include "content/scenes/revolver/saloon.hpp"
#include "online/ads/service_hooks.hpp"
#include "sidegames/revolver_choices.hpp"
#include "sidegames/revolver_menu.hpp"

namespace snooker::saloon {
namespace {

namespace pictures = art::western;
using widgets::label;
using widgets::picture;

/// A hidden step of the menu: a title, Back, and a row of cards.
struct Step {
    // The panel to show or hide as a whole. The three references stay good only as long as the
    // objects remain in the scene.
    Object& root;
    Object& cards;
    Object& back;
};

// The title serves as both the object's name and the heading, so changing the words also renames
// the object. The root blocks touches, which keeps taps beside the cards from reaching whatever
// lies under the step.
Step step(Object& parent, const std::string& title, Handlers onBack) {
    Object& root = widgets::hidden(widgets::group(parent, title));
    root.get<Widget>().blocksTouches = true;
    widgets::enterWith(root, widgets::clips::slideIn({60, 0}));
    label(root, "Title", title, Poster.sized(52), at::center({0, 215}, {900, 70}));
    // A braced list is evaluated from left to right, so the row of cards is always added before
    // the Back button.
    return {root, widgets::row(root, "Cards", at::center({0, -20}, {1160, 340}), 28),
            cornerButton(root, icons::Back, std::move(onBack))};
}

// The plain card, on which the two others build. Its texts are placed from the bottom: the detail
// fills 18 to 84 and the title 90 to 134. In a row 340 high that leaves the top 206 free for the
// paper, which ends at 190.
Object& card(const Step& on, std::string title, std::string detail, Handlers onClick) {
    Object& made = plate(on.cards, std::move(onClick), WoodLook, at::size(330, 0));
    label(made, "Title", std::move(title), Poster.sized(30).colored(Gold),
          at::bottomBand(44, {16, 0, 16, 90}));
    label(made, "Detail", std::move(detail), Prose.sized(18).atTop(),
          at::bottomBand(66, {24, 0, 24, 18}));
    return made;
}

Object& card(const Step& on, const Texture& shown, std::string title, std::string detail,
             Handlers onClick) {
    Object& made = card(on, std::move(title), std::move(detail), std::move(onClick));
    Object& paper =
        widgets::shape(made, "Paper", PaperLook, at::topBand(172, Insets::all(18))).object();
    // Contain keeps the picture's proportions, so a long gun and a round badge both fit the same
    // paper.
    picture(paper, "Picture", shown, at::fill(14)).fit = Image::Fit::Contain;
    return made;
}

// Takes the pictured card with an empty texture, then draws the glyph on its paper. The paper is
// found by name and the result is used unchecked, so the name given in the card above must stay
// "Paper".
Object& card(const Step& on, Icon glyph, std::string title, std::string detail, Handlers onClick) {
    Object& made = card(on, Texture{}, std::move(title), std::move(detail), std::move(onClick));
    widgets::icon(*made.findChild("Paper"), glyph, 120, Color::hex(0x86492A));
    return made;
}

/// A board that says one thing, and leads back.
Object& deadEnd(Object& root, const std::string& title, std::string message,
                Ref<Object> back = nullptr) {
    const Board panel = notice(root, title, title, std::move(message));
    auto& exit = panel.root.add<DeadEnd>();
    // The panel to return to. It is null for the two connection messages, which name none.
    exit.back = std::move(back);
    exit.BtnClick = sounds::Button;
    button(panel.buttons, "BACK", HANDLER(exit, OnCloseClick), RedLook, at::size(280, 0));
    return panel.root;
}

void addMainPanel(Object& root, MainMenuScript& menu) {
    Object& panel = widgets::group(root, "MainPanel");
    menu.mainMenuPanel = panel;
    widgets::enterWith(panel, widgets::clips::slideIn());
    logo(panel, at::center({0, 180}, {640, 260}));
    picture(panel, "Host", pictures::host(pictures::Mood::Calm), kHostPlace);
    cornerButton(panel, icons::Close, HANDLER(menu, QuitGame));

    menu.playBtn = button(panel, "PLAY", HANDLER(menu, PlaySelected), RedLook,
                          at::center({0, -50}, {360, 96}));
    // Relies on button() having put a Text inside; the whole style is replaced, not just its size.
    menu.playBtn->findInChildren<Text>()->style = Poster;
    Object& more = widgets::row(panel, "More", at::center({0, -170}, {680, 64}));
    menu.profileBtn = button(more, "PROFILE", HANDLER(menu, ProfileMenu), PlankLook);
    menu.shopBtn = button(more, "SHOP", HANDLER(menu, ShopMenu), PlankLook);
    menu.bonusBtn = button(more, "BONUS", HANDLER(menu, BonusMenu), PlankLook);
    menu.moreBtn = button(more, "MORE", HANDLER(menu, MoreGames), PlankLook);
}

void addPlayersStep(Object& root, MainMenuScript& menu) {
    const Step players = step(root, "WHO'S PLAYING?", HANDLER(menu, BackButtonMenuSelec));
    // Two fields of the script refer to this one panel, so showing or hiding it through either
    // also changes what the other one sees.
    menu.menuModePanel = menu.singleOrMulti = players.root;
    menu.BackBtnMenusel = players.back;
    // Only the single player card goes through MenuSelected; multiplayer has a handler of its own
    // and passes no number.
    menu.SinglePlayerBtn = card(players, icons::Person, "SINGLE PLAYER", "Just you and your luck",
                                HANDLER(menu, MenuSelected, 1));
    menu.MultiPlayerBtn = card(players, icons::People, "MULTIPLAYER", "Over Wi-Fi, for 100 coins",
                               HANDLER(menu, Multiplayer));
}

void addModeStep(Object& root, MainMenuScript& menu) {
    const Step modes = step(root, "PICK A GAME", HANDLER(menu, BackButtonModeSelec));
    menu.gameModePanel = modes.root;
    menu.BackBtnModesel = modes.back;
    // The type of the second argument picks the overload: a texture gives a pictured card, an icon
    // gives a glyph.
    menu.ChallengeSel =
        card(modes, pictures::badge(5), "CHALLENGE", "Five levels, up to the sheriff's badge",
             HANDLER(menu, ModeSelected, revolver::Challenge));
    menu.EndlessSel =
        card(modes, pictures::cartridge(), "ENDLESS", "One bullet. How long does your nerve hold?",
             HANDLER(menu, ModeSelected, revolver::Endless));
    menu.RapidSel = card(modes, icons::Bolt, "RAPID", "Against other players",
                         HANDLER(menu, ModeSelected, revolver::Rapid));
}

void addHandsStep(Object& root, MainMenuScript& menu) {
    const Step hands = step(root, "HOW DO YOU HOLD IT?", HANDLER(menu, BackButtonHandSel));
    menu.handSelectionPanel = hands.root;
    menu.BackBtnHandSel = hands.back;
    menu.Hand1Sel =
        card(hands, icons::Touch, "ONE HAND", "Like a gunslinger", HANDLER(menu, HandSelected, 1));
    menu.Hand2Sel =
        card(hands, icons::Hands, "TWO HANDS", "Nice and steady", HANDLER(menu, HandSelected, 2));
}

void addGunStep(Object& root, MainMenuScript& menu) {
    const Step guns = step(root, "CHOOSE YOUR IRON", HANDLER(menu, BackButtonWeapomSel));
    menu.weaponSelection = guns.root;
    menu.BackBtnWeaponSel = guns.back;
    // Listed in the order of the gun numbers, one entry for each gun. Fewer entries would still
    // compile, but the rest would be null pointers, from which no std::string can be made.
    const std::array<std::pair<const char*, const char*>, revolver::kGuns> names = {
        {{"OLD FAITHFUL", "10 points a pull in the endless game"},
         {"NIGHT RIDER", "15 points a pull in the endless game"},
         {"GOLD DIGGER", "20 points a pull in the endless game"}}};
    // The counter starts at 1 because pictures and handler both number the guns from 1: "NIGHT
    // RIDER" is the second entry and sends GunSelected a 2. These cards are not stored in the
    // script, unlike those of the other steps.
    for (int gun = 1; const auto& [name, detail] : names) {
        card(guns, pictures::gun(gun), name, detail, HANDLER(menu, GunSelected, gun));
        ++gun;
    }
}

void addConfirmation(Object& root, MainMenuScript& menu) {
    const Board rules = notice(root, "Confirmation", "THE CHALLENGE",
                               "Load one bullet for each level, then spin and pull six times. "
                               "Survive all five levels to take the sheriff's badge.");
    menu.Confirmation = rules.root;
    menu.ConfirmOkBtn =
        button(rules.buttons, "OK", HANDLER(menu, OkBtnClick), RedLook, at::size(280, 0));
}

void addMultiplayerSteps(Object& root, MainMenuScript& menu) {
    const Step roles = step(root, "MULTIPLAYER", HANDLER(menu, BackBtnMultiPlayerSel));
    menu.multiMenu = roles.root;
    menu.BackBtnMultiSele = roles.back;
    menu.HostBtn = card(roles, icons::Wifi, "HOST", "Start a game", HANDLER(menu, Host));
    menu.JoinBtn = card(roles, icons::AddPerson, "JOIN", "Find a game", HANDLER(menu, Join));

    const Board info =
        notice(root, "MultiInfo", "MULTIPLAYER", "All players must be on the same Wi-Fi network.");
    menu.multiInfo = info.root;
    menu.backBtnMulti = button(info.buttons, "BACK", HANDLER(menu, backBtnMultiPlayer), PlankLook);
    menu.OkBtnMulti = button(info.buttons, "OK", HANDLER(menu, OkBtnMultiPlayer), RedLook);

    const Board broke =
        notice(root, "NoCoins", "EMPTY POCKETS", "You need 100 coins to play against others.");
    // One board under two names again, as with the players step.
    menu.noCoinsForMulti = menu.noCoinsPanel = broke.root;
    menu.BuyCoinBtnMulti =
        button(broke.buttons, "SHOP", HANDLER(menu, BuyCoinBtnMultiPlayer), PlankLook);
    menu.NoThanksBtnMulti =
        button(broke.buttons, "NO THANKS", HANDLER(menu, NoThanksBtnMultiPlayer), RedLook);
}

}  // namespace

void buildMenu(Scene& scene) {
    Object& root = street(scene, 1).root;
    auto& menu = root.add<MainMenuScript>();
    menu.BtnClick = sounds::Button;

    // The purse hangs on the root and not on the main panel, so coins and boosters do not vanish
    // when that panel is hidden.
    Object& purse = widgets::row(root, "Purse", at::topRight({32, 22}, {260, 76}), 12);
    menu.coinsText = counter(purse, "COINS", "0", {});
    menu.boostersText = counter(purse, "BOOSTERS", "0", {});

    addMainPanel(root, menu);
    addPlayersStep(root, menu);
    addModeStep(root, menu);
    addHandsStep(root, menu);
    addGunStep(root, menu);
    addConfirmation(root, menu);
    addMultiplayerSteps(root, menu);

    // These boards copy the reference to their way back at once. mainMenuPanel is set by
    // addMainPanel and multiMenu by addMultiplayerSteps; moved above those calls, the boards would
    // get an empty one.
    menu.profileMenu = deadEnd(root, "PROFILE", "Profiles are not available.", menu.mainMenuPanel);
    menu.shopMenu = deadEnd(root, "SHOP", "The shop is not available.", menu.mainMenuPanel);
    menu.bonusMenu = deadEnd(root, "BONUS", "Bonuses are not available.", menu.mainMenuPanel);
    menu.joinPanel = deadEnd(root, "JOIN", "Joining a game is not available.", menu.multiMenu);
    menu.noConnectionPanel = deadEnd(root, "NO WI-FI", "Connect to a Wi-Fi network and try again.");
    menu.NoInternetMsg = deadEnd(root, "NO CONNECTION", "You don't have an internet connection.");

    // Switched off, the receiver still hears the menu's message but does not act on taps.
    Object& ads = scene.add("MoreApps");
    ads.add<TapToMenuRoom>().setEnabled(false);
    // All three entries refer to the same object, so it makes no difference which of them the menu
    // uses.
    menu.AdSupport.assign(3, ads);
}

}  // namespace snooker::saloon
