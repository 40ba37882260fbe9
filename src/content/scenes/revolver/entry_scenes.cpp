/*
 * Builds the three small scenes around the revolver games: a splash with the logo, a loading
 * screen with a counter, and a notice for the mode that cannot be played. Each takes the street as
 * its background and adds one script.
 */
#include "content/art/sounds.hpp"
#include "content/scenes/revolver/revolver_scenes.hpp"
#include "content/scenes/revolver/saloon.hpp"
#include "sidegames/revolver_loading.hpp"
#include "sidegames/revolver_menu.hpp"

namespace snooker::saloon {

void buildSplash(Scene& scene) {
    Object& root = street(scene, 1).root;
    root.add<MP_Preload>();
    widgets::enterWith(logo(root, at::center({0, 130}, {640, 260})), widgets::clips::popIn());
}

void buildRelay(Scene& scene) {
    Object& root = street(scene, 2).root;
    Image& star =
        widgets::picture(root, "Star", art::western::badge(3), at::center({0, 170}, {170, 170}));
    // Turns a sixth of a circle in 0.3 seconds, or 200 degrees a second on average.
    widgets::enterWith(star.object(), {{{}, {.time = 0.3F, .turn = {0, 0, -60}}}, true});
    root.add<LoadingText>().LoadingNumber =
        counter(root, "LOADING", "0", at::center({0, 10}, {200, 84}));
}

void buildUnavailableMode(Scene& scene) {
    const Board panel = notice(street(scene, 3).root, "Unavailable", "SORRY, PARDNER",
                               "Games against other players are not available.");
    auto& exit = panel.root.add<DeadEnd>();
    exit.BtnClick = sounds::Button;
    button(panel.buttons, "BACK TO THE MENU", HANDLER(exit, OnMenuClick), RedLook,
           at::size(360, 0));
    // No script in this scene opens the board, so it is switched on here.
    panel.root.setActive(true);
}

}  // namespace snooker::saloon
