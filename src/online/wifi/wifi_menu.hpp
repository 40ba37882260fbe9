// The Wi-Fi overlay: host a game, or find one and join it.
#pragma once

#include "engine/platform/local_network.hpp"
#include "frontend/menu_overlay.hpp"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace snooker {

class MenuManager : public MenuOverlay {
public:
    Ref<Object> StartMenu;
    Ref<Object> SearchMenu;

    void onCreateClick();
    void onJoinClick();
    /// From the search to the first panel, and from there to the quick play menu.
    void OnBackClick();
};

/// Searches while its object is active. Once a host has admitted this device, it loads the lobby.
class GameSearch : public Component {
public:
    Ref<Object> rows;
    /// Adds a row to `rows`, whose button calls OnGameClick with the game's address.
    std::function<void(const std::string& name, const std::string& detail, std::string address)>
        addRow;
    Ref<Text> status;  ///< Shown in place of the rows while there are none.
    Ref<InputField> address;
    Ref<Object> popup;
    Ref<Text> popupText;

    void OnGameClick(std::string hostAddress);
    void OnAddressClick();
    /// Closes the popup, gives up joining and searches again, unless the port setting forbids it.
    void OnOkClick();

private:
    void onEnable() override { search(); }
    void onDisable() override;
    void onFrame() override;

    void search();
    void showGames();

    std::vector<FoundGame> shown_;
    float searchSeconds_ = 0;
    bool hasJoined_ = false;
    bool isPortSettingBad_ = false;  ///< Then only an address with its own port can be joined.
};

}  // namespace snooker
