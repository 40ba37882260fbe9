// A test bench, opened and running.
#pragma once

#include "engine/render/debug_view.hpp"
#include "support/played_game.hpp"

#include <gmock/gmock.h>

namespace snooker::test {

struct BenchGame : PlayedGame {
    explicit BenchGame(std::string_view scene) : PlayedGame(scene) { frames(2); }

    void hit(const std::string& key, int times = 1) {
        for (int i = 0; i < times; ++i) hold(key, 0);
    }
    void hold(const std::string& key, double seconds) {
        post(KeyEvent{key, true});
        wait(seconds);
        post(KeyEvent{key, false});
    }

    /// The texts logged since the last call, none of which may be an error.
    std::vector<std::string> logged() {
        std::vector<std::string> texts;
        for (const LogLine& line : takeLog()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
            texts.push_back(line.text);
        }
        return texts;
    }

    float gap(std::string_view a, std::string_view b) {
        return glm::distance(object(a).position(), object(b).position());
    }

    /// The length of this frame's debug line from that object; 0 when there is none.
    float lineFrom(std::string_view name) {
        for (const auto& stroke : DebugView::drawing()->strokes) {
            if (glm::distance(stroke.from, object(name).position()) < 1e-3F) {
                return glm::distance(stroke.from, stroke.to);
            }
        }
        return 0;
    }
};

}  // namespace snooker::test
