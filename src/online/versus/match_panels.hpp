// The panels before a challenge or a Wi-Fi match: its options, the lobby, and the ways back.
#pragma once

#include "modes/match_options.hpp"

namespace snooker {

class CreateMenuScript : public MatchOptions {
public:
    Ref<Object> MP_MainMenu;   ///< This panel...
    Ref<Object> MP_TableMenu;  ///< ...and the one that follows it.

    void OnNextClick();

    void onCreate() override;
};

/// Shows the terms of the match as they are stored when it opens.
class LobbyMenuScript : public Component {
public:
    Ref<Text> MatchName;
    Ref<Text> Frames;
    Ref<Text> Clothe;
    Ref<Text> reds;
    Ref<Object> MP_LobbyMenu;
    Ref<Object> MP_MultiplayerMenu;  ///< Holds all the panels.

    void OnStartClick();

    void onStart() override;
};

/// Opens the first panel of the challenge table.
class MultiplayerMenu : public Component {
public:
    Ref<Object> CreateMenu;
    Ref<Object> QuickPlayMenu;  ///< Of a challenge.
    Ref<Object> OnlineMenu;     ///< Of a quick game.

    void OnCreateMenu();
    void OnOkClick();

    void onStart() override;
};

class MultiplayerUIManager : public Component {
public:
    /// Back to the challenge menu.
    void OnMultiBack();
};

}  // namespace snooker
