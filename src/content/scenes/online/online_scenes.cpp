/*
 * Builds two development scenes and registers them, with the leaderboard overlay, in the caller's
 * list. Both start from the same backdrop canvas and put their components on scene objects beside
 * it. Registration only stores the builder functions, so none of these scenes is built until
 * something calls its builder with a Scene.
 */
#include "content/scenes/online/online_scenes.hpp"

#include "content/scenes/online/adverts.hpp"
#include "content/scenes/online/leaderboard_scene.hpp"
#include "content/widgets/page.hpp"
#include "online/ads/service_hooks.hpp"
#include "online/leaderboard/registration_form.hpp"
#include "shared/scenes.hpp"

namespace snooker {

namespace {

// Returns the canvas and not the cloth, so what a caller adds becomes a later sibling of the cloth
// and is drawn over it.
Object& addBackdrop(Scene& scene) {
    Object& canvas = addCanvas(scene, "Backdrop").object();
    widgets::shape(canvas, "Cloth",
                   {.fill = theme::Raised, .fillEnd = theme::Sunken, .gradient = Gradient::Radial});
    return canvas;
}

void buildRegistrationForm(Scene& scene) {
    // The form draws itself from the top left corner, so a sheet there holds it. The sheet is only
    // drawn: touches go through it to the form.
    widgets::shape(addBackdrop(scene), "Sheet", theme::PanelLook,
                   at::topLeft({-24, -24}, {660, 408}));
    scene.add("Registration").add<Registration>();
    widgets::sceneCaption(scene,
                          "The old registration form. Type a name and a country, then Continue.");
}

void buildServiceHooks(Scene& scene) {
    Object& canvas = addBackdrop(scene);
    widgets::icon(canvas, icons::Touch, 96, theme::Accent, at::center({0, 60}, {120, 120}));
    widgets::label(canvas, "Prompt", "Tap to go to the menu", theme::Heading.centered(),
                   at::center({0, -40}, {600, 48}));
    widgets::sceneCaption(
        scene,
        "The analytics hits go to the log. With a banner unit set, a banner shows at the top.");

    // The components get an object of their own, apart from the canvas that holds the prompt.
    Object& services = scene.add("Services");
    services.add<TapToMenuRoom>();
    services.add<TestPushNotification>();
    adverts::addTableBanner(services);
    adverts::addAnalytics(services);
}

}  // namespace

void addOnlineScenes(SceneList& list) {
    // Sets only the name and the builder; the summary keeps its default.
    list.push_back({scenes::LeaderBoard, buildLeaderBoard});
    list.push_back({.name = "RegistrationForm",
                    .build = buildRegistrationForm,
                    .summary = "The old leaderboard registration form"});
    list.push_back({.name = "ServiceHooks",
                    .build = buildServiceHooks,
                    .summary = "Analytics hits, a banner, and a tap that returns to the menu"});
}

}  // namespace snooker
