// The revolver game's level mode: load as many bullets as the level's number, and survive six
// pulls, each after a spin of its own. The first visit is a tutorial.
#pragma once

#include "sidegames/revolver_mode.hpp"

namespace snooker {

class GamaPlayManager : public RevolverMode {
public:
    static constexpr int kTutorialSteps = 4;

    Ref<Image> BgImage;
    Ref<Image> BadgeStar;
    std::vector<Texture> BadgeStarSprite;  ///< The badges earned on levels 1 to 4.
    Ref<Object> LevelUpAnimation;
    Ref<Image> LevelUpimage;
    Texture ShreiffSprite;

    Ref<Object> Character_Image;
    Ref<Object> Character_MsgBox;
    Ref<Object> Character_WaitImage;
    Ref<Text> BulletInsertInfoMsg;  ///< What the host says.

    Ref<Object> PlayerGameInfo;
    Ref<Text> level;
    Ref<Text> ShootCount;
    Ref<Object> PasueButton;
    Ref<Object> BulletButonObject;
    Ref<Object> freespin;
    Ref<Text> FreeSpinCountText;

    Ref<Object> Tutorial;
    Ref<Text> TutorialMsgText;
    std::array<Ref<Object>, kTutorialSteps> TutorialHandAnim;

    Ref<Object> GameOver;
    Ref<Object> LevelWin;

    Clip BadgeAllot;
    std::vector<Clip> shootMisSound;

    // Chambers are numbered from 1.
    void BulletInsert(int chamber);
    void BulletRemove(int chamber);
    void OnclickBullet();
    void Shuffle();
    void OnTriggerGun();
    void OnFreeSpinClick();
    void OnLuckyCharmClick();
    void OnPauseClick();

    void onStart() override;

private:
    enum TutorialStep { Loading, Closing, Spinning, Firing };

    void onFrame() override;
    void OnGamePlayStart();
    Routine presentBadge();
    void countBullets(int change);
    void hostSays();
    void hostWaits();
    void miss();
    void showShot(bool endsLevel);
    void win();
    Routine fadeAlert();

    // level_mode_tutorial.cpp
    void OnTutorialStart();
    void enterStep(TutorialStep step, int line);
    void leaveStep(TutorialStep step);
    void tutorialLoad(int chamber);
    void tutorialClose();
    void tutorialSpin();
    void tutorialPull();

    static constexpr float kRecoilDegrees = -3;

    int BelletInsertCount = 0;
    int fireCount = 6;           ///< Pulls left.
    int buletMisCount = 0;       ///< Empty pulls so far.
    int FreeSpinEnbleCount = 0;  ///< Spins paid for and not yet made.
    bool NowShoot = false;       ///< The trigger is armed.
    RoutineId fadingAlert_ = RoutineId::None;

    bool IsTutorial = false;
    std::array<bool, kTutorialSteps> IsRunTutorial{};
    int TutorialFireCount = 0;
};

}  // namespace snooker
