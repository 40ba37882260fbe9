// Keeps the Text of its object at the active profile's coins.
#pragma once

#include "engine/ui/text.hpp"
#include "shared/game.hpp"
#include "shared/wallet.hpp"

namespace snooker {

class BalanceLabel : public Component {
public:
    void onEnable() override { show(); }

private:
    void onLateFrame() override { show(); }
    void show() { object().get<Text>().text = std::to_string(Wallet().coins()); }
};

}  // namespace snooker
