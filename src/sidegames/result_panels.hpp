// The panels that end a revolver level or an endless game. Each does its work when first shown.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "sidegames/revolver_choices.hpp"

#include <vector>

namespace snooker {

class ArcadeManager;

/// The ways on after the bullet has fired.
class LostPanel : public Component {
public:
    void OnClickReStart();
    void OnQuitClick() { revolver::quitToMenu(); }
};

class DWL_GameOver : public LostPanel {
public:
    Ref<Text> level;

    void onStart() override;
};

class GameOverScript : public LostPanel {
public:
    Ref<ArcadeManager> Acd;
    Ref<Text> CurrentScore;
    Ref<Text> Bestscore;
    Ref<Text> CurrentCoins;
    Ref<Text> TotalCoins;
    Ref<Image> GunImage;
    std::vector<Texture> GunSprite;

    void onStart() override;
};

class LevelWin : public Component {
public:
    Ref<Text> Points;
    Ref<Text> WinMessagesText;

    void OnNextClick();

    void onStart() override;

private:
    void PointsCalculations();

    int levelno = 1;
};

}  // namespace snooker
