/*
 * Checks that a wallet pays whole amounts or nothing, and that text becomes a ball number or an
 * integer only if the entire string is valid.
 */
#include "shared/balls.hpp"
#include "shared/text.hpp"
#include "shared/wallet.hpp"

#include <gtest/gtest.h>

namespace snooker::test {
namespace {

TEST(Wallet, SpendsAllOrNothingFromOneProfile) {
    engine::Store store;
    store.set(keys::CurrentProfile, 2);
    Wallet().earn(500);
    // The 500 went to profile 2, the current one, so profile 1 has not even one coin to spend.
    EXPECT_FALSE(Wallet(1).trySpend(1));
    EXPECT_FALSE(Wallet().trySpend(501));
    EXPECT_EQ(store.value("TotalCoins2"), engine::StoredValue(500));
    EXPECT_TRUE(Wallet().trySpend(500));
    EXPECT_EQ(Wallet().coins(), 0);
}

TEST(Balls, OnlyAnObjectBallsNameHasANumber) {
    EXPECT_EQ(ballNumber("21"), kBlack);
    for (const char* name : {"", "white", "22", "1a", "99999999999999"})
        EXPECT_EQ(ballNumber(name), 0) << name;
}

// 2147483648 is one more than a 32-bit int holds, so it is refused instead of wrapping round.
TEST(Text, AWholeNumberIsASignAndDigitsThatFit) {
    EXPECT_EQ(wholeNumber("+7"), 7);
    EXPECT_EQ(wholeNumber("-12"), -12);
    for (const char* text : {"", "+", "+-1", "12.5", " 1", "1e3", "2147483648"})
        EXPECT_EQ(wholeNumber(text), std::nullopt) << text;
}

}  // namespace
}  // namespace snooker::test
