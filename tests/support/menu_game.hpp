// The game as a player finds it who has a profile and has been to the menus before.
#pragma once

#include "frontend/countdown.hpp"
#include "frontend/landing_panel.hpp"
#include "frontend/stored_defaults.hpp"
#include "shared/scenes.hpp"
#include "shared/wallet.hpp"
#include "support/played_game.hpp"

namespace snooker::test {

class MenuGame : public PlayedGame {
public:
    static constexpr int kCountry = 12;

    /// Profile 1, "Ann", stands before that scene.
    explicit MenuGame(std::string_view scene = scenes::MenuRoom, int coins = 200)
        : PlayedGame(scene) {
        writeFirstRunDefaults();
        for (const IntKey& key : {keys::IsFirstProfile, keys::IsStart, keys::CurrentProfile})
            store().set(key, 1);
        for (const IntKey& key : {keys::CurrentCountry, keys::Country[0]})
            store().set(key, kCountry);
        store().set(keys::ProfileName, "Ann");
        store().set(keys::ProfileName[0], "Ann");
        store().set(keys::TotalCoins[1], coins);
        // She has had the legends' gift, and has put the rate-us reminder off.
        for (const IntKey& key : {keys::isFirstLegend, keys::LegendDay, keys::RateBonusReceived})
            store().set(key, 1);
        store().set(keys::Ratetime, 2 * kDaySeconds);
    }

    /// Quits, and stands in the first scene again that much later, past the landing panel.
    void comeBackAfter(std::int64_t seconds) {
        restart(seconds);
        wait(0.5);
        passLanding();
    }

    /// Presses these buttons one after another, each once it is there.
    void walk(std::initializer_list<std::string_view> handlers) {
        for (const std::string_view handler : handlers) pressWhenShown(handler);
    }

    /// Taps the input field that is shown, and types.
    void typeText(std::string text) {
        for (const ShownWidget& widget : widgets()) {
            if (widget.kind == "input") tap(widget.rect.center());
        }
        post(TextEvent{std::move(text)});
    }
};

}  // namespace snooker::test
