// Every scene that `--help` lists, played by its row in docs/scenes.md.
#include "content/scenes/build_list.hpp"
#include "engine/render/debug_view.hpp"
#include "shared/scenes.hpp"
#include "support/played_game.hpp"

#include <fstream>
#include <sstream>

namespace snooker::test {
namespace {

std::vector<std::string> developmentScenes() {
    std::vector<std::string> names;
    for (const SceneEntry& entry : snookerScenes()) {
        if (!entry.summary.empty()) names.emplace_back(entry.name);
    }
    return names;
}

/// What stands in backticks in the last column of the scene's row; nothing without a row.
std::optional<std::vector<std::string>> documentedKeys(const std::string& scene) {
    std::ifstream page(SNOOKER_DOCS "/scenes.md");
    for (std::string row; std::getline(page, row);) {
        if (!row.starts_with("| " + scene + " |")) continue;
        std::istringstream controls(row.substr(row.rfind(" | ")));
        std::vector<std::string> keys;
        for (std::string key;
             std::getline(controls, key, '`') && std::getline(controls, key, '`');) {
            keys.push_back(key);
        }
        return keys;
    }
    return std::nullopt;
}

struct DevelopmentScene : testing::TestWithParam<std::string> {};

TEST_P(DevelopmentScene, SaysWhatItShowsTakesItsKeysAndDraws) {
    const auto keys = documentedKeys(GetParam());
    ASSERT_TRUE(keys) << "docs/scenes.md has no row for it";
    PlayedGame game(Options{.scene = GetParam(), .engine = {.size = {320, 180}}});
    game.wait(0.6);
    EXPECT_NE(findObject("Caption"), nullptr);

    for (const std::string& key : *keys) {
        game.post(KeyEvent{key, true});
        game.frames(5);
        game.post(KeyEvent{key, false});
        game.wait(0.3);
    }
    const std::vector<Pixel> pixels = game.picture().pixels();
    EXPECT_LT(std::ranges::count(pixels, pixels.front()), std::ssize(pixels) * 9 / 10);

    game.drag({600, 300}, {700, 400});
    game.post(WheelEvent{1});
    game.wait(2);
}

struct WayOut {
    std::string_view scene;
    std::string_view handler = "OnMenuClick";
    std::string_view leadsTo = scenes::MenuRoom;
    std::string_view before = {};  ///< What has to be pressed first; the caption waits for it.
};

/// No menu leads to a development scene, so its caption has the way to the menu; these are the
/// others. The two old pages keep their own Back, and in a match the caption gives way to the hints
/// until the ball is placed.
constexpr std::array kOtherWaysOut{
    WayOut{"MultiplayerOptions", "OnSinglePlayerBack", scenes::QuickPlayMenu},
    WayOut{"UnlockModeMenu", "OnBackClick", scenes::ShopMenu},
    WayOut{.scene = "TableExtras", .before = "OnStartGame"},
    WayOut{.scene = "DebugOverlays", .before = "OnStartGame"},
};

WayOut wayOutOf(std::string_view scene) {
    const auto* other = std::ranges::find(kOtherWaysOut, scene, &WayOut::scene);
    return other != kOtherWaysOut.end() ? *other : WayOut{scene};
}

TEST_P(DevelopmentScene, HasAWayOutThatTakesItsCaptionAlong) {
    const WayOut out = wayOutOf(GetParam());
    PlayedGame game(Options{.scene = GetParam(), .engine = {.size = {320, 180}}});
    game.wait(0.6);
    if (!out.before.empty()) {
        EXPECT_FALSE(game.canPress(out.handler)) << "the caption lies over the hints";
        game.pressWhenShown(out.before);
        game.wait(1);
    }
    const Ref<Object> caption = findObject("Caption");
    game.press(out.handler);
    EXPECT_TRUE(game.waitUntil([&] { return game.isLoaded(out.leadsTo); }, 5));
    game.wait(1);
    EXPECT_FALSE(caption && caption->isActiveInHierarchy()) << "its caption stays on";
}
INSTANTIATE_TEST_SUITE_P(Each, DevelopmentScene, testing::ValuesIn(developmentScenes()),
                         [](const auto& scene) { return scene.param; });

TEST(DebugDrawing, EndsWithItsScene) {
    PlayedGame game("DebugRays");
    game.frames(2);
    ASSERT_NE(DebugView::drawing(), nullptr);
    game.load(scenes::GamePlay);
    EXPECT_EQ(DebugView::drawing(), nullptr);
}

}  // namespace
}  // namespace snooker::test
