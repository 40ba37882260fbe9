/*
 * Builds the quick play page with six cards, a small tip on the last one and a popup. The cards
 * lead to handlers of the controller. The popup is created without title or text and with three
 * buttons, and the controller receives its message and the buttons, so one popup can serve several
 * messages.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/widgets/page.hpp"
#include "modes/quick_play_menu.hpp"

namespace snooker {

void buildQuickPlayMenu(Scene& scene) {
    using namespace widgets;
    const Page page = widgets::page(scene, "Quick play");
    auto& menu = page.controller<QuickPlayUIController>();
    page.back(HANDLER(menu, OnBackClick));
    page.balance();
    const auto cards = page.cards({
        {icons::Computer, "Computer", HANDLER(menu, OnAgainstAIClick),
         "A match against the house player", Kind::Accent},
        {icons::People, "Hotseat", HANDLER(menu, OnHotseatClick),
         "Two players take turns on this device"},
        {icons::Wifi, "Wi-Fi", HANDLER(menu, OnWifiClick), "Two devices on one network"},
        {icons::Trophy, "Tournament", HANDLER(menu, OnTournamentClick),
         "32 players, five rounds, one trophy"},
        {icons::Premium, "Pro tournament", HANDLER(menu, OnProTournamentClick),
         "No aim assist, twice the ranking points"},
        {icons::Star, "Legends", HANDLER(menu, OnLegendClick), "Three famous comebacks"},
    });
    // The tip belongs to the last card in the list, which is Legends, so a card added after it
    // would take the tip over. The negative offsets push it 10 past the right edge and 12 past the
    // top.
    Object& tip =
        button(cards.back().object(),
               {"More open daily", HANDLER(menu, OnCloseClick), Kind::Plain, icons::Close},
               at::topRight({-10, -12}, {156, 32}))
            .object();
    // The look and the text style replace what `button` has just set, so both lines must follow
    // its call.
    tip.get<Image>().look = theme::SunkenLook.rounded(kRound).bordered(theme::Accent);
    tip.findInChildren<Text>()->style = theme::Caption.spaced(0).centered().colored(theme::Accent);
    menu.LengendBonus = tip;

    const Popup popup = page.popup("Popup", {}, {}, {560, 340});
    popup.message.style = popup.message.style.sized(24);
    popup.message.style.lineHeight = 1.55F;
    popup.closeButton(HANDLER(menu, OnOkClick));
    menu.Popup = popup.root;
    menu.MsgText = popup.message;
    menu.OkBtn = popup.button({"Close", HANDLER(menu, OnOkClick)}).object();
    menu.YesBtn = popup.button({"Enter", HANDLER(menu, OnYesClick), Kind::Accent}).object();
    // Runs the same handler as "Enter"; the two buttons differ in wording alone. In the same way,
    // the cross and "Close" share OnOkClick.
    menu.ContinueBtn = popup.button({"Continue", HANDLER(menu, OnYesClick), Kind::Accent}).object();
}

}  // namespace snooker
