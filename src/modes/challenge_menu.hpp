// The overlay that starts the two matches of the challenge mode.
#pragma once

#include "engine/ui/text.hpp"
#include "frontend/menu_overlay.hpp"

namespace snooker {

inline constexpr int kChallengeReds = 10;
inline constexpr int kChallengePrize = 80;  ///< Coins, for a win by player 1.

/// The values of the key Challenge.
enum class ChallengeKind { Challenge = 1, QuickGame };

/// Two players at this device, on the challenge table.
void storeChallengeMode(ChallengeKind kind);

class ChallengeMenuUIController : public MenuOverlay {
public:
    Ref<Object> Popup;
    Ref<Text> MsgText;
    Ref<Object> OkBtn;
    Ref<Object> YesBtn;

    void OnChallengeClick() { offer(ChallengeKind::Challenge, "Challenge"); }
    void OnQuickGameClick() { offer(ChallengeKind::QuickGame, "Quick Game"); }
    void OnYesClick();
    void OnOkClick();
    void OnBackClick() { leaveTo(scenes::MainMenu); }

    void onStart() override;

private:
    void offer(ChallengeKind kind, std::string_view title);
    /// If the match cannot be played now, says why and returns true.
    bool refuse();
    /// A button that has been shown stays, so Yes can try again once the connection is back.
    void showPopup(std::string_view message, Object& answer);

    int profile = 0;
};

}  // namespace snooker
