// The display over the table: scores, banners, the shot's controls, and pause, restart and quit.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class GUIManager : public Component {
public:
    // The side control that is chosen.
    bool isSpinTaken = false;
    bool isSwerveTaken = false;

    [[nodiscard]] bool AllowGUI() const { return _allowGUI; }
    void setAllowGUI(bool allow);
    [[nodiscard]] bool isEyeOn() const { return _isEye; }

    void ShowFoulMessage();
    /// Shows, records and pays achievement 1..31, whether or not it was earned before.
    void ShowAchievement(int number);
    /// ShowAchievement, unless the profile has that achievement. True if it was shown.
    bool awardOnce(int number);

private:
    bool _allowGUI = false;
    bool _isEye = false;
};

}  // namespace snooker
