// Components that show one panel the first time and another ever after.
#pragma once

#include "shared/game.hpp"

namespace snooker {

/// Shows the profile panel if no scene has yet marked the installation as used.
class UIManager : public Component {
public:
    Ref<Object> MainMenu;
    Ref<Object> ProfileMenu;

    void onStart() override;
};

/// Shows the star panel once in an installation's life.
class FirstLoad : public Component {
public:
    Ref<Object> MainMenu;
    Ref<Object> StarMenu;
    Ref<Object> FbshareMsg;

    void OnShareClick();
    void onLaterClick() { FbshareMsg->setActive(false); }

    void onCreate() override;
};

}  // namespace snooker
