// The tournament's bracket: shows the round that is next, and starts its match.
#pragma once

#include "engine/ui/text.hpp"
#include "frontend/menu_overlay.hpp"
#include "shared/tournament.hpp"

#include <array>
#include <vector>

namespace snooker {

class TournamentMenu : public MenuOverlay {
public:
    /// By the rounds won. The first round's 32 players take two pages: the first two panels.
    std::array<Ref<Object>, kFinalRound + 1> Rounds;
    /// The labels of each round: 32, 16, 8, 4 and 2.
    std::array<std::vector<Ref<Text>>, kFinalRound + 1> Players;
    Color ownColor;  ///< Of the player's name.
    Ref<Text> titleTxt;
    Ref<Text> roundTxt;
    Ref<Text> pageTxt;
    Ref<Object> pager;  ///< The page buttons and their caption: only the first round has pages.
    Ref<Text> opponentTxt;
    Ref<Object> NextBtn;
    Ref<Object> PrevBtn;

    void OnPlayPress();
    void OnBackClick();
    void OnNextClick() { showPage(2); }
    void OnPrevClick() { showPage(1); }

    void onCreate() override;

private:
    void showPanel(int panel);
    void showPage(int page);
};

}  // namespace snooker
