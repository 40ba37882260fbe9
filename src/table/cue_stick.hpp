// The visible cue: shown and hidden, together with the guide, by the table's events.
#pragma once

#include "shared/game.hpp"

namespace snooker {

class GameDefination;
class ListenerManager;

/// A child of the cue's pivot. Its own x axis runs from the tip to the butt.
class Cue : public Component {
public:
    Ref<GameDefination> GameDef;
    Ref<ListenerManager> ListenerMgr;
    Ref<Object> cueHelp;
    Vec3 helpPos{0, -0.233477F, 19.35851F};  ///< Where `cueHelp` rests...
    Vec3 helpRot{0, 270, 20};                ///< ...and how it is turned there.

    float Strength = 0;
    /// The stick itself is held, so a press arms the swipe detector.
    bool IsCueDragged = false;

    void AddListners();
    void RemoveListners();
    void RenderCue(bool show);
    /// Draws the stick back from its rest; 1 is five units.
    void PullBackCue(float percent);
    void Reset();
    void ResetCueHelp();
    Routine WaitForShoot(float stime);
    void OnRestartFinished() { RenderCue(_isGameStarted); }

    [[nodiscard]] const MessageTable& messages() const override;

private:
    void onCreate() override;
    void onFrame() override;

    void hide() { RenderCue(false); }
    void OnStartGame();
    void OnEndGame();
    void OnCueBallRestart();

    Vec3 localPos = kZero;
    bool _isGameStarted = false;
    RoutineId restart_ = RoutineId::None;
};

}  // namespace snooker
