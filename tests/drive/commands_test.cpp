/*
 * Command lines go in as text and come back as JSON, and the tests check both that answer and the
 * effect on a live game. The fixture lays a modal panel with two buttons and a slider over the
 * game, so presses, touches and slides have known targets. What must outlast a restart goes
 * through the settings store, since the panel's own fields cannot show it.
 */
#include "drive/commands.hpp"

#include "content/widgets/page.hpp"
#include "support/played_game.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace snooker::test {
namespace {

using nlohmann::json;

struct Panel : Component {
    void OnPick(int number) { picked = number; }
    // Pausing and quitting are noted in the store so that the test can still read them after the
    // restart.
    void onPause(bool paused) override { store().setValue("paused", paused); }
    void onQuit() override { store().setValue("quit", 1); }

    int picked = 0;
};

class Commands : public testing::Test {
protected:
    Commands() {
        game.frames(0);
        world().build("Panel", [this](Scene& scene) {
            Canvas& canvas = addCanvas(scene, "Panel", 5000);
            canvas.isModal = true;
            Object& root = canvas.object();
            panel = &root.add<Panel>();
            // The number places the button as well as being its argument: button 1 starts at x 200
            // and button 2 at x 400, both 160 wide.
            for (const int number : {1, 2}) {
                widgets::button(root, {"Pick", HANDLER(*panel, OnPick, number)},
                                at::bottomLeft({200 * number, 100}, {160, 56}));
            }
            slider = &widgets::slider(root, "Level", Direction::Right, at::size(400, 56));
        });
    }

    // Parsing throws on an answer that is not valid JSON, so every command run through here is
    // checked for that too.
    json run(std::string_view line) { return json::parse(runCommand(game, line)); }

    PlayedGame game;
    Panel* panel = nullptr;
    Slider* slider = nullptr;
};

TEST_F(Commands, PressAndSlideAreRealTouches) {
    EXPECT_EQ(run("press OnPick 2")["ok"], true);
    EXPECT_EQ(panel->picked, 2);
    // The point (220, 120) lies within button 1, which spans x 200 to 360 and y 100 to 156.
    run("touch down 220 120");
    run("touch up 220 120");
    EXPECT_EQ(panel->picked, 1);
    // The argument is compared as a number, so 2.0 finds the button whose argument is the integer
    // 2.
    run("press OnPick 2.0");
    EXPECT_EQ(panel->picked, 2);
    EXPECT_EQ(run("object Level")["visible"], true);
    run("slide Level 0.75");
    EXPECT_NEAR(slider->value(), 0.75, 1e-4);

    const json listed = run("widgets")["widgets"];
    EXPECT_THAT(listed, testing::Contains(testing::Truly([](const json& widget) {
                    return widget["handler"] == "OnPick" && widget["arg"] == 2 &&
                           widget["usable"] == true && widget["rect"] == json{400, 100, 160, 56};
                })));
}

TEST_F(Commands, SettingsKeepTheirKindOverARestartAndComponentsHearOfPauseAndQuit) {
    // A bare 7 comes back as a number but a quoted one as a string, and an escaped quote inside a
    // string survives.
    const std::pair<const char*, json> cases[] = {
        {"7", 7}, {"0.3", 0.3}, {"word", "word"}, {R"("7")", "7"}, {R"("a \" b")", "a \" b"}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        run(fmt::format("set k{} {}", i, cases[i].first));
    // Losing the focus triggers onPause(true) and the restart triggers onQuit; the stored true
    // reads back as 1.
    run("focus lost");
    run("restart");

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(run(fmt::format("get k{}", i))["value"], cases[i].second);
    }
    EXPECT_EQ(run("get paused")["value"], 1);
    EXPECT_EQ(run("get quit")["value"], 1);
    // A key that was not set is no error: the answer is ok with a null value.
    EXPECT_EQ(run("get never"), (json{{"ok", true}, {"value", nullptr}}));
}

TEST_F(Commands, ABadLineIsAnsweredWithAnError) {
    // Some lines are well formed but name nothing that exists, such as argument 3 with only
    // buttons 1 and 2; others have missing, negative or oversized values. The byte \xFF is not
    // valid UTF-8, and its answer must still parse as JSON.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait soon", "load Nowhere",
                             "press OnPick 3", "slide Nothing 1", "set k 99999999999", "set k [1]",
                             "set k \"open", "touch sideways 1 1", "place Panel 1e99 0 0",
                             "object \xFF", "network fast", "screenshot /no/such/folder.png"}) {
        const json answer = run(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
}

}  // namespace
}  // namespace snooker::test
