// A frame played in a `snooker-drive` of its own, one pot at a time.
#pragma once

#include "rules/match_rules.hpp"
#include "support/drive_process.hpp"
#include "support/played_table.hpp"

#include <nlohmann/json.hpp>

namespace snooker::test {

/// Takes the break if asked, and places the cue ball where it stands.
inline void openDrivenFrame(DriveProcess& game) {
    game.ask("wait 1");
    if (game.canPress("breakYes")) game.pressWhenShown("breakYes");
    if (game.waitUntil([&] { return game.canPress("OnStartGame"); }, 3)) {
        game.pressWhenShown("OnStartGame");
    }
}

/// Lines a ball that is on up with a pocket, and pots it; of the colours that are on, the dearest,
/// or the cheapest. False if the frame is over, which it looks for every `lookEvery` seconds.
inline bool potNextBall(DriveProcess& game, bool dearest = true, double lookEvery = 1) {
    nlohmann::json table;
    do {
        game.ask(fmt::format("wait {}", lookEvery));
        table = game.ask("table");
    } while (table["phase"] == "running");
    if (table["phase"] == "over") return false;
    game.waitForButton("OnCueBallShoot");  // The controls slide in after the shot.

    const auto isOn = [&](int ball) {
        return table["balls"].contains(std::to_string(ball)) && isBallOn(ball, table["ballOn"]);
    };
    int ball = dearest ? kBlack : kFirstRed;
    while (!isOn(ball)) {
        ball += dearest ? -1 : 1;
        if (ball < kFirstRed || ball > kBlack) {
            throw std::runtime_error("no ball is on: " + table.dump());
        }
    }
    const Vec3 way = layout::kPockets[0].outward;
    const auto place = [&](const std::string& name, float distance) {
        const Vec3 at = pocketPoint(1) - way * distance;
        game.ask(fmt::format("place {} {} {} {}", name, at.x, at.y, at.z));
    };
    place(std::to_string(ball), 3);
    place("white", 7);
    game.ask(fmt::format("aim {}", toDegrees(std::atan2(way.x, way.z))));
    for (const char* step :
         {"wait 0.6", "slide PowerSlider 0.5", "wait 0.6", "press OnCueBallShoot"}) {
        game.ask(step);
    }
    // The strike comes a moment after the press.
    const bool struck = game.waitUntil([&] { return game.ask("table")["phase"] != "aiming"; }, 2);
    if (!struck) throw std::runtime_error("no strike");
    return true;
}

}  // namespace snooker::test
