// The screens on which a match's reds, frames, cloth and cue are chosen. Each writes its defaults
// when it opens and one key at each choice, so the store always holds what the screen shows.
#pragma once

#include "engine/ui/text.hpp"
#include "frontend/match_setup.hpp"
#include "frontend/menu_overlay.hpp"

#include <vector>

namespace snooker {

/// The labels of one choice: the chosen one is white and the others are black.
using LabelGroup = std::vector<Ref<Text>>;

void markChosen(const LabelGroup& group, int chosen);

class MatchOptions : public MenuOverlay {
public:
    LabelGroup BallCount;
    LabelGroup Frames;  ///< Empty on a screen without that choice.
    LabelGroup Clothe;
    LabelGroup CueLevels;

    void OnBall5Click() { choose(keys::REDCOUNT, kShortRack, BallCount, 0); }
    void OnBall10Click() { choose(keys::REDCOUNT, 10, BallCount, 1); }
    void OnBall15Click() { choose(keys::REDCOUNT, kFullRack, BallCount, 2); }
    void OnFrame1Click() { chooseFrames(1); }
    void OnFrame3Click() { chooseFrames(3); }
    void OnFrame5Click() { chooseFrames(5); }
    void OnFrame7Click() { chooseFrames(7); }
    void OnFrame9Click() { chooseFrames(9); }
    void OnSmoothClick() { choose(keys::CURRENT_CLOTH_TYPE, 0, Clothe, 0); }
    void OnRoughClick() { choose(keys::CURRENT_CLOTH_TYPE, 1, Clothe, 1); }
    void OnCueLevel1Click() { chooseCue(0); }
    void OnCueLevel2Click() { chooseCue(1); }
    void OnCueLevel3Click() { chooseCue(2); }
    void OnCueLevel4Click() { chooseCue(3); }

    void onCreate() override;

protected:
    void choose(const IntKey& key, int value, const LabelGroup& group, int label);
    /// `power` is the stored value, 0 to 3.
    virtual void chooseCue(int power) { choose(keys::CuePowerUp, power, CueLevels, power); }

private:
    void chooseFrames(int frames) { choose(keys::CURRENT_FRAME, frames, Frames, frames / 2); }
};

/// Options among which the stronger cues must be bought.
class PaidMatchOptions : public MatchOptions {
public:
    std::vector<Ref<Object>> LockIcon;  ///< Of cue levels 2 to 4.
    Ref<Object> PopUp;
    Ref<Text> CoinsText;
    Ref<Object> BuyBtn;

    void OnBuyClick();
    void OnCloseClick();

    void onCreate() override;

private:
    void chooseCue(int power) override;
    [[nodiscard]] bool owns(int power) const;
    void showLocks();
    /// Offers the cue at `index`, or says that it costs too much.
    void showPrice();

    int profile = 0;
    int index = 0;  ///< The power of the cue on offer.
};

class SinglePlayerMenu : public PaidMatchOptions {
public:
    void OnSinglePlayerPress();
    /// The way back from practice's tables also leads through here, and Quick play is no practice.
    void OnSinglePlayerBack() { leaveTo(scenes::QuickPlayMenu, storeStandardTable); }

    void onCreate() override;
};

class TournamentOptions : public PaidMatchOptions {
public:
    void OnNextPress() { leaveTo(scenes::SelectionMenu); }
    void OnBackClick() { leaveTo(scenes::QuickPlayMenu); }
};

class PracticeOptionsMenu : public MatchOptions {
public:
    LabelGroup AimAssist;

    void OnAimOnClick() { choose(keys::CURRENT_AIM_ASSIST_TYPE, 1, AimAssist, 0); }
    void OnAimOffClick() { choose(keys::CURRENT_AIM_ASSIST_TYPE, 0, AimAssist, 1); }
    void OnSinglePlayerPress();
    void OnBackClick() { leaveTo(scenes::MainMenu); }

    void onCreate() override;
};

}  // namespace snooker
