/*
 * Shows, hides and draws back the stick as table events arrive. The message table leads each event
 * to a method that ends in RenderCue(), which switches the stick and the guide line together. An
 * aim brings the stick back only while a game is running, and a restart does so after a delay.
 */
#include "table/cue_stick.hpp"

#include "engine/core/screen.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "rules/game_display.hpp"
#include "rules/match_flow.hpp"
#include "table/aiming_guide.hpp"
#include "table/event_bus.hpp"

#include <array>

namespace snooker {
namespace {

constexpr float kFullPullBack = 5;
constexpr float kRestingStrength = 0.5F;
constexpr float kRestartSeconds = 1;

// Registering and unregistering both walk this list, so the two stay matched.
constexpr std::array kEvents{
    &events::OnCueBallShoot,
    &events::OnCueBallAim,
    &events::OnCueBallReset,
    &events::OnStartGame,
    &events::OnEndGame,
    &events::OnCueBallRestart,
    &events::OnCueBallRestartFinished,
    &events::OnCueDrag,
};

/// The screen less a margin.
Rect inputArea() {
    return {32, 40, screen().width() - 75, screen().height() - 60};
}

}  // namespace

const MessageTable& Cue::messages() const {
    static const MessageTable table{
        {events::OnCueBallAim, &Cue::OnRestartFinished},
        {events::OnCueBallShoot, &Cue::hide},
        {events::OnCueBallShootAgain, &Cue::hide},  // At the strike, as at the commit.
        {events::OnCueBallReset, &Cue::hide},
        {events::OnStartGame, &Cue::OnStartGame},
        {events::OnEndGame, &Cue::OnEndGame},
        {events::OnCueBallRestart, &Cue::OnCueBallRestart},
    };
    return table;
}

void Cue::onCreate() {
    // Every pull-back is measured from this rest position, so repeated calls do not add up.
    localPos = object().localPosition();
}

void Cue::onFrame() {
    if (IsCueDragged && input().pointer().began &&
        inputArea().contains(input().pointerPosition()) &&
        GameDef->object().get<GUIManager>().AllowGUI()) {
        GameDef->SetCueTouched(true);
    }
}

void Cue::AddListners() {
    for (const Event* event : kEvents) ListenerMgr->RegisterListener(object(), *event);
}

void Cue::RemoveListners() {
    for (const Event* event : kEvents) ListenerMgr->UnRegisterListener(object(), *event);
}

void Cue::RenderCue(bool show) {
    stopRoutine(restart_);
    GameDef->lineRender->setIsCueEnable(show);
    object().get<Visual>().setEnabled(show);
}

void Cue::PullBackCue(float percent) {
    // Moves along the stick's own x axis, towards the butt: 0.5 gives 0.5 * 5 = 2.5 units.
    object().setLocalPosition(localPos +
                              object().localRotation() * kRight * (percent * kFullPullBack));
}

void Cue::Reset() {
    Strength = kRestingStrength;
    IsCueDragged = false;
    PullBackCue(0);
    // Raised last, so listeners find the strength and position already reset.
    ListenerMgr->RaiseEvent(events::OnCueReset);
}

void Cue::ResetCueHelp() {
    cueHelp->setLocalPosition(helpPos);
    cueHelp->setLocalEuler(helpRot);
}

Routine Cue::WaitForShoot(float stime) {
    co_await seconds(stime);
    hide();
}

void Cue::OnStartGame() {
    _isGameStarted = true;
    RenderCue(true);
}

void Cue::OnEndGame() {
    _isGameStarted = false;
    hide();
}

/// Any later showing or hiding overrules the return, which would otherwise come in mid-shot.
void Cue::OnCueBallRestart() {
    // Must precede the timer, because RenderCue() stops whatever routine restart_ names.
    hide();
    restart_ = after(kRestartSeconds, [this] {
        // Cleared first, or RenderCue() would try to stop the very routine that is calling it.
        restart_ = RoutineId::None;
        OnRestartFinished();
    });
}

}  // namespace snooker
