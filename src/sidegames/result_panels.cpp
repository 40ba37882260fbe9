/*
 * Fills in the panels that close a game and pays out what was won. The endless game turns its
 * score into coins, while a won level adds rank points to the stored BestScore, the same key that
 * the endless panel shows. The buttons then store what the next scene needs before they load it.
 */
#include "sidegames/result_panels.hpp"

#include "sidegames/endless_mode.hpp"

namespace snooker {
namespace {

constexpr int kCoinsPerPoint = 2;
constexpr std::array<int, revolver::kLevels> kRankPoints = {1000, 2000, 4000, 10000, 50000};

constexpr std::array<std::string_view, revolver::kLevels> WinMesssage = {
    " Sufferin' rattlesnakes - ya got some luck pardner. here ya go with yer badge! Wanna try yer "
    "luck with 2 bullets?",
    "Dang it... I knew some young 'uns wuz lucky but ya just takes the cake! here ya go with yer "
    "'Prentice badge. Wanna try 3 bullets or ya had 'nuff?",
    "Yeeha! This county here needs sum luck! You is now the new Assistant Deputy! Ya gotta show "
    "dem outlaws what ya got ... go fer 4 bullets now.",
    "Ah'm dyin' here! ya got sum bronco bustin' luck!!! I ain't seen no one but da sheriff dat "
    "good wit a six-shooter. You da Deputy now, wanna beat da sheriff? Here's 5 bullets!",
    "Da sheriff's hightailed it outta here. Ya got da devil's luck!! 'ere's da sheriff's badge for "
    "ya ... Never 'appened in mah life ever... never gonna 'appen again!",
};

}  // namespace

void LostPanel::OnClickReStart() {
    object().setActive(false);
    revolver::reloadSceneOf(*this);
}

void DWL_GameOver::onStart() {
    level->text = fmt::format(" {}", revolver::level());
}

void GameOverScript::onStart() {
    // Two coins a point: a score of 7 pays 14.
    const int coins = kCoinsPerPoint * Acd->ScoreCount;
    CurrentScore->text = fmt::format(" {}", Acd->ScoreCount);
    Bestscore->text = std::to_string(store().get(keys::BestScore));
    CurrentCoins->text = std::to_string(coins);
    // The add stores the new total and returns it, so coins are paid and shown in one step;
    // running this twice would pay twice.
    TotalCoins->text = std::to_string(store().add(keys::CoinsCollection, coins));
    GunImage->texture = GunSprite.at(revolver::gun() - 1);
}

void LevelWin::onStart() {
    // Kept for OnNextClick, so that the level after this one is counted from the level whose
    // message was shown.
    levelno = revolver::level();
    WinMessagesText->text = WinMesssage.at(levelno - 1);
    PointsCalculations();
}

void LevelWin::PointsCalculations() {
    const int points = kRankPoints.at(levelno - 1);
    Points->text = fmt::format(" you got <color=yellow>{}</color> rank points.", points);
    store().add(keys::BestScore, points);
}

void LevelWin::OnNextClick() {
    store().set(keys::BadgeAlloted, 0);
    // After level 5 there is no next level, so the stored level stays as it is and the menu opens.
    if (levelno == revolver::kLevels) {
        revolver::quitToMenu();
        return;
    }
    // Must be stored before the reload, because the level is read back from the store.
    store().set(keys::DWL_LevelNo, levelno + 1);
    object().setActive(false);
    revolver::reloadSceneOf(*this);
}

}  // namespace snooker
