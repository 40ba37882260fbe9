// A canvas in a bare engine, and a finger to touch it with.
#pragma once

#include "drive/temporary_folder.hpp"
#include "engine/runtime/engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

// Keeps what its handlers were called with, in call order, so that a test can check which buttons
// fired.
struct Recorder : Component {
    std::vector<std::string> calls;

    void Note(std::string what) { calls.push_back(std::move(what)); }
    void Fail() { throw std::runtime_error("broken handler"); }
};

struct UiBox : ::testing::Test {
    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.frame();
    }
    void post(InputEvent event) {
        // Runs a frame after posting, so the event has been through the engine when the helper
        // returns; a tap therefore takes two frames.
        input().post(std::move(event));
        frames();
    }
    void down(Vec2 point) { post(TouchEvent{TouchEvent::Kind::Down, point}); }
    void move(Vec2 point) { post(TouchEvent{TouchEvent::Kind::Move, point}); }
    void up(Vec2 point) { post(TouchEvent{TouchEvent::Kind::Up, point}); }
    void tap(Vec2 point) {
        down(point);
        up(point);
    }
    void type(const std::string& key) {
        post(KeyEvent{key, true});
        post(KeyEvent{key, false});
    }

    /// A button that notes its name.
    Button& button(Object& parent, const std::string& name, const Placement& where = {}) {
        return addWidget(parent, name, where).object().add<Button>(HANDLER(recorder, Note, name));
    }
    // Empties the record while handing it over, so each check sees just the calls since the one
    // before.
    std::vector<std::string> takeCalls() { return std::exchange(recorder.calls, {}); }

    static constexpr Vec2 kMiddle{640, 360};

    snooker::TemporaryFolder folder;
    // Declared after the folder because its options read the folder's path, and so destroyed
    // before the folder goes. The scene, canvas and recorder below each need the member above
    // them, so the order of these declarations must stay.
    Engine engine{[this] {
                      Engine::Options options;
                      options.dataFolder = folder.path();
                      return options;
                  }(),
                  {}};
    Scene& scene = world().build("Test", [](Scene& built) { built.add("Anchor"); });
    Object& canvas = addCanvas(scene, "Canvas").object();
    Recorder& recorder = canvas.add<Recorder>();
};

}  // namespace engine::test
