// The challenge table's own controls. Under MPGAMEPLAY the table leaves these to its scene: aiming,
// the break, the place control, the banners, the prize and the way out.
#pragma once

#include "shared/game.hpp"

#include <array>

namespace snooker {

class _GAMESTART_TRIGGER;
class GameDefination;
class MultiplayerUIManager;

/// The table reads a match's options when it is built, so the scene is loaded once under the panels
/// on which they are chosen, and then once for each frame.
class ChallengeMatch : public Component {
public:
    Ref<GameDefination> flow;
    Ref<_GAMESTART_TRIGGER> opener;
    Ref<MultiplayerUIManager> wayBack;
    Ref<Object> panels;
    Ref<Object> display;  ///< The table's canvas.

    /// Starts the match with the stored options.
    void OnPlayClick();
    void OnContinueClick();
    /// Asks first, unless the match is over.
    void OnQuitPress();
    void OnStayClick();

    [[nodiscard]] const MessageTable& messages() const override;

private:
    static inline RunStatic<bool> isFrameDue_{false};  ///< The load that is coming is a frame's.

    void onStart() override;
    void onLateFrame() override;

    static void loadFrame();
    Routine openFrame();
    void OnCueBallAim();
    void announceTurnAndFouls();
    void flash(const Ref<Object>& banner);
    void keepPrize();

    int side_ = -1;  ///< At the table when it was last looked at.
    std::array<int, 2> scores_{};
    bool isSettled_ = false;    ///< The result of the match has been shown.
    bool isPrizeKept_ = false;  ///< And what it pays has been paid.
    float timeScaleBeforeAsking_ = 1;
};

}  // namespace snooker
