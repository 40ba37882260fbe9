// What goes by the calendar clock: the daily bonus, the mailbox and the rate-us reminder.
#include "engine/platform/calendar.hpp"
#include "engine/ui/animator.hpp"
#include "online/mailbox.hpp"
#include "rules/match_flow.hpp"
#include "support/menu_game.hpp"

namespace snooker::test {
namespace {

constexpr std::int64_t kHour = 3600;

class DailyBonus : public testing::Test {
protected:
    // Collects the first day, so each test starts from "c......." with a countdown running.
    DailyBonus() { game.walk({"OnBonusClick", "OnCollectClick", "OnCloseClick"}); }

    /// Whether the calendar has opened by itself; if so, collects.
    bool collectsAfter(std::int64_t hours) {
        game.comeBackAfter(hours * kHour);
        // Nothing was pressed since coming back, so a collect button that can be pressed means the
        // calendar opened unasked.
        const bool isOffered = game.canPress("OnCollectClick");
        if (isOffered) game.walk({"OnCollectClick", "OnCloseClick"});
        return isOffered;
    }

    /// A letter a day: collected, missed or open.
    static std::string days() {
        std::string marks;
        // Days count from 1. The collected mark is looked at first, so a day with both marks reads
        // as collected.
        for (int day = 1; day <= 8; ++day) {
            marks += isOn(keys::BonusCollected[day]) ? 'c'
                     : isOn(keys::BonusMissed[day])  ? 'x'
                                                     : '.';
        }
        return marks;
    }

    MenuGame game;
};

TEST_F(DailyBonus, ADailyPlayerCollectsEveryDayThoughEachQuitMovesTheStoredTime) {
    for (int day = 2; day <= 8; ++day) {
        // Thirteen hours are too few, and the visit must not start the day over: twelve more make
        // 25 hours since the last collection, and the next day is on offer. If quitting reset the
        // countdown, the second visit would find just twelve hours gone.
        EXPECT_FALSE(collectsAfter(13));
        EXPECT_TRUE(collectsAfter(12));
    }
    EXPECT_EQ(days(), "cccccccc");
    EXPECT_EQ(Wallet().coins(), 200);
    // With all eight days collected another day brings no offer, and the calendar button is no
    // longer there to press either.
    EXPECT_FALSE(collectsAfter(25));
    EXPECT_FALSE(game.canPress("OnBonusClick"));
}

TEST_F(DailyBonus, DaysAwayAreCrossedOutButBoughtTablesAreNot) {
    // Fifty hours are two whole days and two hours: day 2 went by unseen and is crossed out, and
    // day 3 is collected.
    EXPECT_TRUE(collectsAfter(50));
    EXPECT_EQ(days(), "cxc.....");
    // Marks day 5 as owned without the calendar. It has to stay "c" through both later visits,
    // even the one after 80 hours, which leaves crosses around it.
    store().set(keys::BonusCollected[5], 1);
    EXPECT_TRUE(collectsAfter(25));
    EXPECT_EQ(days(), "cxc.cc..");
    EXPECT_TRUE(collectsAfter(80));
    EXPECT_EQ(days(), "cxcxccxx");
    EXPECT_TRUE(game.object("Missed8").isActive() && game.object("Collected5").isActive());
    EXPECT_FALSE(game.canPress("OnBonusClick"));
}

TEST_F(DailyBonus, ACountdownThatEndsInViewOffersTheDayAndKeepsItOnOffer) {
    // Twenty seconds short of a full day, so the hours read "00" and nothing can be collected yet;
    // the 21 seconds waited below run past the end while the calendar is in view.
    game.comeBackAfter(24 * kHour - 20);
    game.pressWhenShown("OnBonusClick");
    EXPECT_EQ(game.object("hoursLabel").get<Text>().text, "00");
    EXPECT_FALSE(game.canPress("OnCollectClick"));
    game.wait(21);
    EXPECT_TRUE(game.canPress("OnCollectClick"));

    // Leaves with day 2 offered but not collected. A minute later it can still be collected
    // through the calendar button, and it is not crossed out.
    game.comeBackAfter(60);
    game.walk({"OnBonusClick", "OnCollectClick"});
    EXPECT_EQ(days(), "cc......");
}

TEST(Countdown, ABadStoredTimeCountsAsNowAndNoTimeShowsAsNegative) {
    MenuGame game(scenes::MainMenu);
    // One text that is not in the stored format and one time 99 hours in the future. Either is
    // taken as the present moment, so no days have passed and a full day is left to wait.
    for (const std::string& stored :
         {std::string("3/9/24 17:05"), formatTimestamp(calendar().now() + 99 * kHour)}) {
        store().set(keys::sysString, stored);
        Countdown countdown(keys::time, keys::sysString);
        EXPECT_EQ(countdown.open(), 0);
        EXPECT_EQ(countdown.secondsLeft(), kDaySeconds);
    }
    Text hours, minutes, seconds;
    // A full day shows as 24 hours and does not wrap to zero. 3725.9 seconds are 1 hour, 2 minutes
    // and 5 seconds, with the fraction dropped, and a negative rest shows as zeros.
    for (const auto& [left, shown] :
         {std::pair{86400.0, "240000"}, {3725.9, "010205"}, {-70.0, "000000"}}) {
        CountdownLabels{hours, minutes, seconds}.show(left);
        EXPECT_EQ(hours.text + minutes.text + seconds.text, shown);
    }
}

TEST(Mailbox, IsUnreadUntilOpenedAndAgainADayLater) {
    MenuGame game;
    // Looks the script up on each call, because coming back after some hours may leave an earlier
    // pointer stale.
    const auto isCalling = [] { return findComponent<SampleScript>()->MailObj->isEnabled(); };
    game.wait(0.5);
    EXPECT_TRUE(isCalling());
    game.walk({"OnEmailButtonClick", "DownloadClick"});
    // With no page to open, the notice takes the place of the menu's own entries until it is
    // backed out of.
    EXPECT_TRUE(game.shows(kNoPageNotice));
    EXPECT_FALSE(game.shows("Quick play"));
    game.pressWhenShown("OnBackClick");
    EXPECT_TRUE(game.shows("Quick play"));

    game.comeBackAfter(23 * kHour);
    EXPECT_FALSE(isCalling());
    // The 25 hours follow the 23 before them, so about two days have gone by since the mailbox was
    // opened.
    game.comeBackAfter(25 * kHour);
    EXPECT_TRUE(isCalling());
}

TEST(RateReminder, ComesWithEveryFifthGameOverButNotForTwoDaysAfterLater) {
    MenuGame game(scenes::GamePlay);
    store().zero(keys::RateBonusReceived);
    // Plays the given number of games to their end and returns the numbers, counted from 1 within
    // this call, of those after which the reminder could be answered.
    const auto remindsAt = [&](int gameOvers, std::string_view table = scenes::GamePlay) {
        std::vector<int> reminders;
        store().set(keys::Practice, table == scenes::PracticeMode);
        for (int number = 1; number <= gameOvers; ++number) {
            // A time scale left over from the round before would otherwise carry into the waits of
            // this one.
            setTimeScale(1);
            game.load(table);
            game.wait(0.3);
            GameDefination::Instance->GameOver();
            game.wait(0.3);
            if (game.canPress("OnLaterClick")) reminders.push_back(number);
        }
        return reminders;
    };
    EXPECT_TRUE(remindsAt(4, scenes::PracticeMode).empty());
    // The four practice games before did not count towards the five, or the reminder would have
    // come after the first game here.
    EXPECT_EQ(remindsAt(5), std::vector{5});
    game.press("OnLaterClick");
    game.wait(0.2);

    // Later was pressed, and 47 hours on five more games bring nothing. Two hours more make 49,
    // past the two days, and the fifth game brings the reminder again.
    game.restart(47 * kHour);
    EXPECT_TRUE(remindsAt(5).empty());
    game.restart(2 * kHour);
    EXPECT_EQ(remindsAt(5), std::vector{5});
    // This time the reminder was left unanswered, and a single practice game is enough to show it.
    EXPECT_EQ(remindsAt(1, scenes::PracticeMode), std::vector{1});
}

}  // namespace
}  // namespace snooker::test
