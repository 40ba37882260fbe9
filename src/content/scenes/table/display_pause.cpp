// The pause menus, and the questions that the display asks with the game stopped.
#include "content/scenes/table/display_kit.hpp"

namespace snooker::display {
namespace {

using namespace widgets;

// Builds one menu and returns its root, the object to show or hide. The two menus differ only in
// whether Restart is offered, and the card's height follows from the number of actions.
Object& pauseMenu(const Site& site, std::string name, bool canRestart) {
    GUIManager& gui = site.gui;
    std::vector<Action> actions{{"Resume", HANDLER(gui, OnResumePress), Kind::Accent, icons::Play}};
    if (canRestart) {
        actions.push_back({"Restart", HANDLER(gui, OnRestartPress), Kind::Plain, icons::Replay});
    }
    actions.push_back({"Quit", HANDLER(gui, OnQuitPress), Kind::Plain, icons::Home});

    // Gaps lie only between buttons, so the last one is taken off again: three actions need three
    // heights and two gaps. The card adds 124 for the title and the margins.
    const float listHeight =
        static_cast<float>(actions.size()) * (theme::kButtonHeight + theme::kGap) - theme::kGap;
    const Popup menu = popup(site.canvas, std::move(name), "Paused", {}, {400, listHeight + 124});
    Object& list = column(menu.card, "Actions", at::bottomBand(listHeight, Insets::all(32)));
    // The actions are moved out one by one, so the list must not be read after this loop. Its size
    // was needed before it, for the height.
    for (Action& action : actions) {
        button(list, std::move(action), at::size(0, theme::kButtonHeight));
    }
    return menu.root;
}

}  // namespace

void addPausePopups(const Site& site) {
    GUIManager& gui = site.gui;
    gui.InGameMenu = pauseMenu(site, "InGameMenu", true);
    gui.PauseMenu = pauseMenu(site, "PauseMenu", false);

    // The two that open over another popup are tall enough to cover it.
    const Popup restart = popup(site.canvas, "CoinsDeductMessage", "Restart", {}, {560, 360});
    gui.CoinsDeductMessage = restart.root;
    // The message starts empty, and this field is the way to fill it in.
    gui.coinsPopupText = restart.message;
    // The slots do not follow the order of creation: 0 is OK, 1 is Restart and 2 is Cancel. OK and
    // Cancel share the handler that declines, so only slot 1 agrees to the restart. Keep the
    // indices when the buttons are reordered.
    gui.CoinsPopupBtns[0] = restart.button({"OK", HANDLER(gui, CoinsMsgNo), Kind::Accent}).object();
    gui.CoinsPopupBtns[2] = restart.button({"Cancel", HANDLER(gui, CoinsMsgNo)}).object();
    gui.CoinsPopupBtns[1] =
        restart.button({"Restart", HANDLER(gui, coinsMsgYes), Kind::Accent}).object();

    const Popup quit =
        popup(site.canvas, "QuitPopup", "Quit the game?",
              "The frame on the table ends here, and counts as a lost match.", {560, 360});
    gui.quitPopupMsg = quit.root;
    // No field keeps these two buttons, since the popup asks the same question with the same
    // answers each time.
    quit.button({"Quit", HANDLER(gui, quitPopupYes), Kind::Danger});
    quit.button({"Keep playing", HANDLER(gui, quitPopupNo), Kind::Accent});

    const Popup assist = popup(site.canvas, "MessageBox", "No aim assist left",
                               "Do you want to get more in the booster shop?", {560, 280});
    gui.MessageBox = assist.root;
    assist.button({"No", HANDLER(gui, OnNoClick)});
    assist.button({"Yes", HANDLER(gui, OnYesClick), Kind::Accent});
}

}  // namespace snooker::display
