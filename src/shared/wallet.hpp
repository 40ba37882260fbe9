// A profile's coins.
#pragma once

#include "shared/profile.hpp"

namespace snooker {

/// A view of the stored balance: `if (Wallet().trySpend(kPrice)) ...`.
class Wallet {
public:
    explicit Wallet(int profile = activeProfile()) : key_(keys::TotalCoins[profile]) {}

    [[nodiscard]] int coins() const { return engine::store().get(key_); }
    [[nodiscard]] bool canAfford(int price) const { return coins() >= price; }

    void earn(int amount) const { engine::store().add(key_, amount); }
    /// The one way to spend: takes the price, or takes nothing and returns false.
    [[nodiscard]] bool trySpend(int price) const {
        if (!canAfford(price)) return false;
        engine::store().add(key_, -price);
        return true;
    }

private:
    engine::IntKey key_;
};

}  // namespace snooker
