#include "shared/legends.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/assets.hpp"
#include "modes/legend_layout.hpp"
#include "rules/match_flow.hpp"
#include "rules/match_rules.hpp"
#include "rules/scorer.hpp"
#include "support/menu_game.hpp"
#include "support/played_table.hpp"
#include "support/scripted_player.hpp"

namespace snooker::test {
namespace {

constexpr std::int64_t kHour = 3600;

void chooseLegend(MenuGame& game, int level) {
    game.pressWhenShown("OnLegendClick");
    game.pressWhenShown("SelectLevel", level);
}

TEST(LegendUnlock, TheGiftIsPaidOnceAndFourVideosOpenBothScenarios) {
    MenuGame game;
    store().zero(keys::isFirstLegend, keys::LegendDay);
    chooseLegend(game, 3);
    network().fixReachability(Reachability::None);
    game.pressWhenShown("UnlockLegendClick");
    EXPECT_TRUE(game.shows("Please check your internet connection."));
    game.pressWhenShown("OnPopUpCloseClick");
    network().fixReachability(Reachability::Mobile);

    for (const int coins : {500, 800, 1200, 1700}) {
        EXPECT_TRUE(isLegendLocked(2) && isLegendLocked(3));
        game.pressWhenShown("UnlockLegendClick");
        game.wait(8);
        EXPECT_EQ(Wallet().coins(), coins);
    }
    EXPECT_FALSE(isLegendLocked(2) || isLegendLocked(3) || game.canPress("UnlockLegendClick"));
    EXPECT_EQ(store().get(keys::LegendDay), 1);
}

TEST(LegendUnlock, DaysPassOnlyForAPlayerWhoHasChosenALockedScenario) {
    MenuGame game;
    store().set(keys::BonusMissed[8], 1);  // No calendar opens.
    game.wait(0.5);
    game.comeBackAfter(30 * kHour);
    chooseLegend(game, 2);
    game.pressWhenShown("OnCloseClick");
    EXPECT_EQ(Wallet().coins(), 200);

    // She comes twice a day, so no quit lies a whole day back.
    for (const int coins : {400, 700, 1100, 1600}) {
        EXPECT_TRUE(isLegendLocked(2));
        game.comeBackAfter(12 * kHour);
        EXPECT_TRUE(game.shows("Unlock the legends"));
        EXPECT_EQ(Wallet().coins(), coins);
        game.comeBackAfter(13 * kHour);
        EXPECT_FALSE(game.shows("Unlock the legends"));
    }
    EXPECT_FALSE(isLegendLocked(2) || isLegendLocked(3));
    game.comeBackAfter(30 * kHour);
    EXPECT_EQ(Wallet().coins(), 1600);
}

TEST(LegendUnlock, AFirstWaitThatCompletesTheDaysOpensTheChosenScenarioNextTime) {
    MenuGame game;
    store().set(keys::LegendDay, 4);
    store().set(keys::CurrentMatchLevel, 3);
    game.wait(0.5);
    game.comeBackAfter(25 * kHour);
    EXPECT_EQ(Wallet().coins(), 700);
    EXPECT_TRUE(isLegendLocked(3));
    game.comeBackAfter(kHour);
    EXPECT_TRUE(isLegendLocked(2) && !isLegendLocked(3));
    EXPECT_EQ(store().get(keys::LegendDay), 1);
}

bool isClear(const TableState& table, Vec3 from, Vec3 to, const std::string& target) {
    return std::ranges::none_of(table.balls, [&](const auto& ball) {
        const Vec3 way = normalized(to - from);
        const float along =
            std::clamp(glm::dot(ball.second - from, way), 0.0F, glm::distance(from, to));
        return ball.first != target && ball.first != kCueBallName &&
               glm::distance(from + way * along, ball.second) < 1.1F;
    });
}

class Legend : public testing::TestWithParam<int> {
protected:
    Legend() {
        for (const IntKey& key : {keys::IsLegendUnlocked, keys::IsLegendUnlocked2})
            store().set(key, 1);
        chooseLegend(game, GetParam());
        game.pressWhenShown("onAcceptClick");
        awaitFrame();
    }

    void awaitFrame() {
        ASSERT_TRUE(game.reaches(scenes::GamePlay));
        game.wait(1);
    }

    /// Pots a ball that is on from where it lies, as a player with perfect position would: only
    /// the cue ball is put in place. False if no such ball has a way to a pocket.
    bool potNext() {
        const TableState state = tableState();
        for (const auto& [name, place] : state.balls) {
            const int number = name == kCueBallName ? 0 : ballNumber(name);
            if (number == 0 || !isBallOn(number, state.ballOn)) continue;
            if (state.ballOn == E_COLOR_BALL && number != kBlack) continue;
            for (int pocket = 1; pocket <= 6; ++pocket) {
                const Vec3 way = normalized(pocketPoint(pocket) - place);
                const Vec3 behind = place - way * 3.0F;
                const float length = glm::distance(place, pocketPoint(pocket));
                if (length > 23 || angleBetween(way, layout::kPockets[pocket - 1].outward) > 36 ||
                    !isClear(state, behind, pocketPoint(pocket), name)) {
                    continue;
                }
                table.putWhite(behind);
                table.aimToSend(number, pocketPoint(pocket));
                table.shoot(0.5F + length / 200);
                return true;
            }
        }
        return false;
    }

    void playOutWithALead(int side) {
        constexpr int kLead = 500;
        GameManager& scorer = *GameManager::find();
        side == 0 ? scorer.AddScore(kLead) : scorer.AddFoulScore(kLead);
        ASSERT_TRUE(ScriptedPlayer(game).playFrame().isFinished);
    }

    /// Answers the popups up to the next frame, or to the scenario's end.
    void goOn() {
        game.wait(0.5);
        passLevelUp();
        if (game.canPress("OnLegYesClick")) return;
        game.press("OnContinueClick");
        awaitFrame();
        passLevelUp();
    }
    /// The prize of a won scenario may be worth a level.
    void passLevelUp() {
        if (game.canPress("OnCloseClick")) game.press("OnCloseClick");
    }

    const LegendScenario& scenario = kLegendScenarios[GetParam() - 1];
    MenuGame game;
    TablePlayer table{game};
};

TEST_P(Legend, IsLaidOutAndCanBeWon) {
    const TableState start = tableState();
    const LegendLayout layout = readLegendLayout(readAsset(kLegendLayoutAsset), GetParam());
    ASSERT_EQ(std::ssize(layout), kLayoutBallCount);
    EXPECT_EQ(std::ssize(start.balls), scenario.stagedReds + 7);
    EXPECT_EQ(start.scores, scenario.scores);
    for (const auto& [name, place] : start.balls) {
        const int entry = name == kCueBallName ? kLayoutBallCount : ballNumber(name);
        EXPECT_LT(glm::distance(Vec2(place.x, place.z), layout[entry - 1].value()), 0.01F) << name;
    }

    while (tablePhase() != TablePhase::Over) {
        ASSERT_EQ(tableState().side, 0);
        ASSERT_TRUE(potNext()) << "at a score of " << tableState().scores[0];
    }
    EXPECT_EQ(tableState().scores[0], scenario.scores[0] + 8 * scenario.stagedReds + 27);
    if (isMaximumBreakLegend()) {
        constexpr float kSecondsToAim = 4;
        constexpr int kShots = 36;
        EXPECT_GT(GameDefination::Instance->legendTimer, kShots * kSecondsToAim);
    }
    for (goOn(); !game.canPress("OnLegYesClick") && !HasFailure(); goOn()) {
        EXPECT_EQ(std::ssize(tableState().balls), scenario.laterReds + 7);
        EXPECT_GT(glm::distance(table.white().position(), start.balls.at("white")), 1);
        playOutWithALead(0);
    }
    EXPECT_TRUE(game.object("WinBg").isActiveInHierarchy());
    EXPECT_GE(Wallet().coins(), kLegendPrize);
}

TEST_P(Legend, IsLostAndLaidOutAgainForARetry) {
    const TableState start = tableState();
    playOutWithALead(1);
    goOn();
    EXPECT_TRUE(game.object("LoseBg").isActiveInHierarchy());
    game.press("OnLegYesClick");
    awaitFrame();
    EXPECT_EQ(tableState().balls, start.balls);
}

INSTANTIATE_TEST_SUITE_P(Scenario, Legend, testing::Values(1, 2, 3));

std::string level(std::string_view third, std::string_view more = {}) {
    return fmt::format(
        R"(<level><name>A</name><object name="1pos">0.5/-1.25</object>)"
        R"(<object name="2pos">AB</object>{}<object name="4pos">9/-3</object>{}</level>)",
        third.empty() ? "" : fmt::format(R"(<object name="3pos">{}</object>)", third), more);
}

TEST(LegendLayout, ABrokenAssetMovesTheBallsBeforeItsFaultOrNone) {
    const struct {
        std::string levels;
        int moved;
    } cases[] = {
        {level(" 3 / -5 ", R"(<note/><object name="23pos"/><object name="23pos"/>)"), 4},
        {"<group>" + level("3/-5") + "</group>", 4},
        {level(""), 2},
        {level("3"), 2},
        {level("3/x"), 2},
        {level("nan/1"), 2},
        {level("3/-5", "<name>B</name>"), 0},
        {level("3/-5") + level("3/-5", R"(<object name="1pos">AB</object>)"), 0},
        {level("3/-5") + "<open>", 0},
        {"", 0},
    };
    for (const auto& each : cases) {
        PlayedTable table(TableMode::Computer);
        store().set(keys::IsLegend, 1);
        store().set(keys::CurrentMatchLevel, 1);
        const TableState racked = (table.frames(2), tableState());
        findComponent<LevelManager>()->GameAsset = "<any>" + each.levels + "</any>";
        table.wait(1);
        for (int red = 1; red <= 5; ++red) {
            const bool hasMoved =
                table.ball(red).position() != racked.balls.at(std::to_string(red));
            EXPECT_EQ(hasMoved, red <= each.moved) << red << " in " << each.levels;
        }
        if (each.moved > 0) {
            EXPECT_EQ(table.ball(1).position(), Vec3(0.5F, 2, -1.25F));
        }
    }
}

}  // namespace
}  // namespace snooker::test
