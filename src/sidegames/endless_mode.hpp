// The revolver game's endless mode: one bullet, and points for every pull that misses it.
#pragma once

#include "sidegames/revolver_mode.hpp"

namespace snooker {

class ArcadeManager : public RevolverMode {
public:
    Ref<Object> GamePlayMessage;  ///< The help panel.
    Ref<Object> gameHud;
    Ref<Text> Status;
    Ref<Text> Score;
    Ref<Text> BestScore;
    Ref<Text> RoundText;
    Ref<Object> Gameoverbject;

    Ref<Image> BackGroundbg;
    Ref<Image> EmotionImage1;
    Ref<Image> EmotionImage2;
    std::vector<Texture> EmotionSprite;

    Clip statusUP;
    std::vector<Clip> MisSound;
    std::vector<Clip> EmoSound;

    int ScoreCount = 0;

    /// Moves the bullet to a chamber, numbered from 1.
    void BulletInsert(int chamber);
    /// Closes the cylinder, or opens it again.
    void OnclickBullet();
    void Shuffle();
    void OnTriggerGun();
    void OnLuckyCharmClick();
    void OnPauseClick();

    void onStart() override;

private:
    void onFrame() override;
    Routine WaitForGameStart(bool showsHelp);
    void survive();
    void BGandEmotion();
    void playerStatus();
    void announceStatus();

    bool IsLuckyCharm = false;  ///< The next pull is safe.
    int BestScoreCount = 0;
    int RoundCount = 0;  ///< Pulls survived; two make a round.
};

}  // namespace snooker
