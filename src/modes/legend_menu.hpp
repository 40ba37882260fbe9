// The legend menu: choose a scenario, read its story, and take the table.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frontend/menu_overlay.hpp"

#include <array>
#include <vector>

namespace snooker {

class LegendManager : public MenuOverlay {
public:
    struct Story {
        std::string title;
        std::string objective;
        std::string history;
        Texture picture;
    };

    std::vector<Story> info;  ///< Scenario 1 first.
    Ref<Object> LevelMenu;
    Ref<Object> ObjectiveMenu;
    Ref<Text> titleText;
    Ref<Text> objText;
    Ref<Text> histText;
    Ref<Image> infoImg;
    std::array<Icon, 2> StarImg{};  ///< Of a locked scenario, and of an open one.
    Ref<Text> Level2;
    Ref<Text> Level3;

    /// Scenarios count from 1. A locked one leads to the main menu's offer to unlock it.
    void SelectLevel(int level);
    void onAcceptClick();
    void onObjBackClick() { showObjective(false); }
    void onBackClick();

    void onCreate() override;

private:
    void showObjective(bool show);
    void leaveToUnlock(int level);
};

}  // namespace snooker
