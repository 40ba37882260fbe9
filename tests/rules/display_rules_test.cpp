// What the display decides from the set-up and the player's state.
#include "rules/display_rules.hpp"
#include "rules/match_rules.hpp"

#include <gtest/gtest.h>

namespace snooker::test {
namespace {

constexpr float kTurn = 30;

TEST(DisplayRules, TheClockRunsOutOutsidePracticeAndShowsWholeSeconds) {
    struct Case {
        float share;
        bool practice;
        bool isUp;
        int seconds;
    };
    const Case cases[] = {
        {1, false, false, 30},
        {0.5F, false, false, 15},
        {0.02F, false, false, 1},
        {0.0099F, false, true, 1},
        {0.0099F, true, false, 1},
        {1.0F / kTurn, false, false, 1},
        {29.5F / kTurn, false, false, 30},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(isTurnTimeUp(each.share, each.practice), each.isUp);
        EXPECT_EQ(clockSeconds(each.share, kTurn), each.seconds);
    }
}

TEST(DisplayRules, TheClothIsTheChosenTableOrTheFirst) {
    struct Case {
        int chosen, cloths;
        bool network;
        int index;
    };
    const Case cases[] = {{1, 4, false, 0}, {4, 4, false, 3},  {5, 4, false, 0},
                          {0, 4, false, 0}, {-2, 4, false, 0}, {3, 4, true, 0}};
    for (const Case& each : cases) {
        EXPECT_EQ(clothIndex(each.chosen, each.cloths, each.network), each.index) << &each - cases;
    }
}

TEST(DisplayRules, ARestartCostsAVideoNothingOrCoins) {
    struct Case {
        bool legend;
        int level;
        bool practice;
        RestartWay way;
    };
    const Case cases[] = {
        {false, 0, false, RestartWay::Paid},    {false, 3, false, RestartWay::Paid},
        {false, 0, true, RestartWay::Practice}, {true, 1, false, RestartWay::Legend},
        {true, 2, false, RestartWay::Video},    {true, 3, true, RestartWay::Video},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(restartWay(each.legend, each.level, each.practice), each.way) << &each - cases;
    }
    EXPECT_EQ(coinsForWin(false), kWinCoins);
    EXPECT_EQ(coinsForWin(true), 0);
}

TEST(DisplayRules, ThePauseMenuOffersARestartWhereOneIsAllowed) {
    struct Case {
        bool tournament, trial, network;
        PauseChoice choice;
    };
    const Case cases[] = {
        {false, false, false, PauseChoice::WithRestart}, {true, false, false, PauseChoice::Plain},
        {false, true, false, PauseChoice::Plain},        {false, false, true, PauseChoice::None},
        {true, false, true, PauseChoice::Plain},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(pauseChoice(each.tournament, each.trial, each.network), each.choice)
            << &each - cases;
    }
}

TEST(DisplayRules, TheAimAssistSpendsAUseOncePerShot) {
    struct Case {
        int uses;
        bool trial, on;
        AimAssistPress press;
    };
    const Case cases[] = {
        {3, false, false, AimAssistPress::Spend},     {1, true, false, AimAssistPress::Spend},
        {3, false, true, AimAssistPress::Ignored},    {0, true, false, AimAssistPress::Ignored},
        {0, false, false, AimAssistPress::OfferShop}, {-1, false, true, AimAssistPress::OfferShop},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(aimAssistPress(each.uses, each.trial, each.on), each.press) << &each - cases;
    }
    // Shown in the modes that sell it, and in the trial match that teaches it.
    EXPECT_TRUE(showsAimAssist(false, false, false));
    EXPECT_FALSE(showsAimAssist(true, false, false));
    EXPECT_FALSE(showsAimAssist(false, true, false));
    EXPECT_TRUE(showsAimAssist(true, true, true));
}

}  // namespace
}  // namespace snooker::test
