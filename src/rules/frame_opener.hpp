// The opening of a frame: the reds in play, who breaks, and the cue ball's placing in the D.
#pragma once

#include "shared/game.hpp"

#include <array>
#include <vector>

namespace engine {
class Text;
}

namespace snooker {

class CueBall;
class GUIManager;

class _GAMESTART_TRIGGER : public Component {
public:
    // The table.
    /// The reds beyond the sixth; the first five are those beyond the tenth.
    std::vector<Ref<Object>> redCount;
    Ref<CueBall> WhiteBall;
    std::vector<Ref<Object>> D_Balls;      ///< Held still while the cue ball is in hand.
    std::vector<Ref<Object>> D_Colliders;  ///< Active while the cue ball is in hand.

    // The display.
    Ref<GUIManager> GuiManager;
    Ref<Object> BallPlaceButton;
    Ref<Object> GameStartInfo;
    Ref<Text> FrameInfo;
    Ref<Object> FrameInfoBg;
    Ref<Object> breakMessage;
    Ref<Text> txtMessage;
    std::array<Ref<Object>, 3> actionButton;  ///< Yes, no, and the acknowledgement of a message.
    std::array<Ref<Object>, 2> hintsSprite;   ///< Each side's marker of the turn.
    Ref<Object> ShootButton;
    Ref<Object> YourTurn;
    Ref<Object> LeftPanel;
    Ref<Object> RightPanel;
    Ref<Object> PauseBtn;
    Ref<Object> BottomPanel;  ///< Of challenge matches only.

    // The hints of the trial match.
    Ref<Object> Cuetutorial;
    Ref<Object> PowerTutorial;
    Ref<Object> PowerHighlight;
    Ref<Object> BlackBg;

    /// Commits the cue ball's place. The first call starts the frame.
    void OnStartGame();
    void askWhoBreaks() { showBreakPanel("Do you want to break?", true); }
    void breakYes();
    void breakNo();
    void letNoneHostBreak();

    void enableCuePlacing();
    void disableCuePlacing();
    void setBallSelectionSet(int selectedBallCount);

private:
    void onCreate() override;
    void onStart() override;

    void hideSpareReds(int redsInPlay);
    void holdBallsInD(bool hold);
    Routine decideBreak();
    void showBreakPanel(const char* message, bool isQuestion);
    void announceOpponentsBreak(const char* message, bool byHand);
    void offerPlacing();
    void showStartInfo();
    void markTurn(int side);
    void showControls(bool show);
    void startFrame();
    Routine startLegendFrame();
    Routine playComputersBreak();
    Routine showPowerHint();

    bool isGameStarted = false;
    bool isOpponentHotseat = false;  ///< The second player breaks.
};

}  // namespace snooker
