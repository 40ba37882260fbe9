// A frame in which a test dictates what each shot touches and pots, for the rules to judge.
#pragma once

#include "engine/platform/network.hpp"
#include "rules/foul_judge.hpp"
#include "rules/match_flow.hpp"
#include "rules/scorer.hpp"
#include "shared/achievements.hpp"
#include "shared/wallet.hpp"
#include "support/played_table.hpp"

#include <numeric>
#include <vector>

namespace snooker::test {

struct Stroke {
    int hits = 0;                ///< The ball that the cue ball meets first; 0 for none.
    std::vector<int> pots = {};  ///< In the order of their drop; it may name the cue ball.
};

inline Stroke potting(int ball) {
    return {ball, {ball}};
}

/// Six reds unless the test stores another number; the profile has 200 coins and level 1.
class RefereedTable : public PlayedTable {
public:
    explicit RefereedTable(TableMode mode = TableMode::Hotseat) : PlayedTable(mode) {
        store().set(keys::ProfileName, "Zoë");
        store().set(keys::REDCOUNT, 6);
        store().set(keys::TotalCoins[1], 200);
        store().set(keys::CurrentLevel[1], 1);
        store().set(keys::HIGHSCORE, 1000);
        network().fixReachability(Reachability::None);
    }

    static GameDefination& flow() { return **GameDefination::Instance; }

    /// For the tests that count coins, which achievements would add to.
    static void holdEveryAchievement() {
        for (int n = 1; n <= kAchievementCount; ++n) store().set(keys::Ach[1][n], 1);
    }

    /// A real shot, during which the balls that it pots are dropped into pockets.
    void play(const Stroke& stroke) {
        clear();
        putWhite(onTable(-10, 8));
        if (stroke.hits != 0) put(stroke.hits, onTable(-6, 8));
        aimAt(onTable(-6, 8));
        setPower(0.2F);
        strike();
        wait(0.3);
        for (std::size_t i = 0; i < stroke.pots.size(); ++i) drop(stroke.pots[i], i);
        EXPECT_TRUE(waitForShotEnd());
        if (tablePhase() == TablePhase::InHand) confirmPlacing();
    }

    /// All the reds in one shot, and the black after them.
    void clearReds() {
        Stroke reds{kFirstRed, std::vector<int>(store().get(keys::REDCOUNT))};
        std::iota(reds.pots.begin(), reds.pots.end(), kFirstRed);
        play(reds);
        play(potting(kBlack));
    }
    void clearColours() {
        for (int colour = kYellow; colour <= kBlack; ++colour) play(potting(colour));
        wait(0.3);
    }
    /// From the frame's opening to its end popup: player 1 scores 40 with six reds.
    void playFrame(int opponentsScore = 0) {
        if (isOn(keys::IsLegend)) {
            wait(1);
        } else {
            breakOff();
        }
        flow().GameMgr->AddFoulScore(opponentsScore);
        clearReds();
        clearColours();
    }

private:
    void drop(int number, std::size_t turn) {
        const Vec3 hole = atHeight(layout::kPockets[turn % 6].center, kBallHeight);
        if (number == kCueBallNumber) {
            putWhite(hole);
        } else {
            put(number, hole);
        }
        frames(3);
    }
};

}  // namespace snooker::test
