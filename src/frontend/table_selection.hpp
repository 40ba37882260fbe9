// The last screen before a match or a tournament: choose or buy a table, and pay the entry fee.
#pragma once

#include "frontend/menu_overlay.hpp"
#include "frontend/scroll_hints.hpp"

#include <vector>

namespace snooker {

class SelectionManager : public MenuOverlay {
public:
    static constexpr int kTablePrice = 5000;
    static constexpr float kChosenScale = 1.2F;

    struct TableButton {
        Ref<Object> button;
        Ref<Object> lock;
        Ref<Object> chosenMark;
    };

    std::vector<TableButton> Table;  ///< Table 1 first.
    ScrollHints tableGrid;
    Ref<Object> PlayBtn;
    Ref<Object> NxtBtn;  ///< In place of Play, before a tournament.
    Ref<Object> buyMenu;
    Ref<Object> noCoinsMenu;

    /// Tables count from 1.
    void OnTableClick(int index);
    void OnBuyOkClick();
    void OnBuyCancelClick() { buyMenu->setActive(false); }
    void OnOkClick() { noCoinsMenu->setActive(false); }
    void OnPlayClick();
    void OnNextClick();
    /// To the option screen that led here.
    void OnBackClick();

    void onStart() override;

private:
    void onFrame() override { tableGrid.update(); }
    void showTables();
    /// Names the opponent and takes the fee.
    void enter() const;

    int profile = 0;
    int tableIndex = 0;  ///< Of the table on offer, from 0.
};

}  // namespace snooker
