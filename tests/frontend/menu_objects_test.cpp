/*
 * Points at objects that stand in a 3D menu and checks what a mere hover does and what needs a
 * touch. The fixture turns an object's place in the world into a screen point through the menu's
 * camera, so that camera must be in the loaded scene when pointOf() or hover() is called. A second
 * test watches a showcase change over time.
 */
#include "engine/render/camera.hpp"
#include "engine/ui/animator.hpp"
#include "shared/scenes.hpp"
#include "support/played_game.hpp"

namespace snooker::test {
namespace {

class MenuObjects : public testing::Test {
protected:
    Vec2 pointOf(std::string_view name) {
        return game.object("MenuCamera").get<Camera>().worldToScreen(game.object(name).position());
    }
    void hover(std::string_view name) {
        // A move without a touch down; the wait gives the object time to answer.
        game.post(TouchEvent{TouchEvent::Kind::Move, pointOf(name)});
        game.wait(0.3);
    }

    PlayedGame game{"MenuObjects"};
};

TEST_F(MenuObjects, CreditsNeedATouchAndStartOnlyThePointer) {
    const Animator& camera = game.object("MenuCamera").get<Animator>();
    hover("Credits");
    EXPECT_FALSE(camera.isPlaying());
    game.tap(pointOf("Credits"));
    EXPECT_TRUE(camera.isPlaying());
    hover("Start");
    EXPECT_FALSE(camera.object().isActive() || game.object("Start").isActive());

    // Loads the scene afresh, since Start has switched off the camera that hover() needs.
    game.load("MenuObjects");
    hover("Play");
    EXPECT_TRUE(game.isLoaded(scenes::GamePlay));
    EXPECT_FALSE(game.object("MenuCamera").isActive());
}

TEST_F(MenuObjects, TheShowcaseShowsOneBallAtATime) {
    const std::string balls[] = {"Main ball", "Demonstration 1", "Demonstration 2",
                                 "Demonstration 3"};
    game.wait(1);
    // Looked at after 1, 4, 7, 10, 13 and 16 seconds. The main ball is still there at the second
    // look, each demonstration has one, and then the round begins again.
    for (const int shown : {0, 0, 1, 2, 3, 0}) {
        for (const std::string& ball : balls) {
            EXPECT_EQ(game.object(ball).isActive(), ball == balls[shown]) << ball;
        }
        game.wait(3);
    }
}

}  // namespace
}  // namespace snooker::test
