/*
 * Builds the scenes around the launch: the opening pictures, two loading screens, the club room
 * behind the menus and the first-time panels. They share a few helpers for backdrops, the wordmark
 * and signs. A builder adds a component to an object in the scene and then hands it the objects
 * that it works with. The loading screens come from one template and differ in their loader and
 * caption.
 */
#include "content/scenes/menus/menu_scenes.hpp"

#include "content/art/ball_model.hpp"
#include "content/art/cloths.hpp"
#include "content/art/club_room.hpp"
#include "content/scenes/online/adverts.hpp"
#include "content/widgets/page.hpp"
#include "engine/audio/audio_source.hpp"
#include "frontend/first_time_panels.hpp"
#include "frontend/menu_room.hpp"
#include "frontend/startup.hpp"
#include "shared/balls.hpp"

namespace snooker {
namespace {

using namespace widgets;

constexpr Color kNight = Color::hex(0x060908);

/// A pool of light on the cloth.
Object& backdrop(Object& parent, std::string name, Color light) {
    // The light fades into the same dark colour for all callers, so a scene chooses just the tint
    // of its pool.
    return shape(parent, std::move(name),
                 {.fill = light,
                  .fillEnd = kNight,
                  .gradient = Gradient::Radial,
                  .focus = {0.5F, 0.62F}})
        .object();
}

// Draws a triangle of five rows, 15 balls in all, with the apex at the given point and the rows
// growing downwards.
void addRack(Object& parent, Vec2 apex, float diameter) {
    constexpr int kRows = 5;
    // One unit is added so that neighbours don't quite touch. 0.866 is about half the root of 3,
    // the height of a triangle with equal sides of 1, so balls in adjoining rows are as far apart
    // as those in one row. A diameter of 46 gives steps of 47 across and about 40.7 down.
    const Vec2 step{diameter + 1, (diameter + 1) * 0.866F};
    for (int line = 0; line < kRows; ++line) {
        for (int place = 0; place <= line; ++place) {
            // Subtracting half the row's number centres it: row 1 has offsets of -0.5 and 0.5
            // steps, row 2 has -1, 0 and 1. The 2.0 matters, since whole-number division would
            // push the odd rows half a step to the right.
            const Vec2 offset = step * Vec2(place - line / 2.0, -line);
            ball(parent, "Red", art::ballColor(1), at::center(apex + offset, Vec2(diameter)));
        }
    }
}

void addWordmark(Object& parent, float y) {
    label(parent, "Title", "SNOOKER", theme::Title.sized(84).spaced(12).centered(),
          at::center({0, y}, {800, 110}));
    // The rule is tied to the title's height, so both move together when a caller passes another
    // y.
    shape(parent, "Rule", theme::AccentLook.rounded(kRound), at::center({0, y - 62}, {120, 4}));
}

Object& addLicense(Object& canvas) {
    Object& picture = backdrop(canvas, "License", Color::hex(0x15201B));
    Object& balls = row(picture, "Colours", at::center({0, 70}, {600, 44}), 18);
    // Counts through the colours, which relies on their numbers being consecutive from yellow to
    // black.
    for (int number = kYellow; number <= kBlack; ++number) {
        ball(balls, "Colour", art::ballColor(number), at::size(44, 44));
    }
    label(picture, "Heading", "Welcome to the club", theme::Heading.centered(),
          at::center({0, -10}, {800, 48}));
    label(picture, "Motto", "Chalk your cue, and mind the cloth", theme::Note.centered(),
          at::center({0, -56}, {800, 28}));
    return picture;
}

Object& addSplash(Object& canvas) {
    // Starts hidden, unlike the licence picture on the same canvas, so the two don't show together
    // from the start.
    Object& picture = hidden(backdrop(canvas, "Splash", Color::hex(0x17653A)));
    addRack(picture, {0, 200}, 46);
    addWordmark(picture, -80);
    label(picture, "Motto", "ONE MORE FRAME", theme::Caption.sized(16).spaced(5).centered(),
          at::center({0, -182}, {600, 28}));
    enterWith(picture, clips::slideIn());
    return picture;
}

// Works with any component that has a LoadingBg member able to take the result of progressBar. The
// loader goes on the canvas, while the bar is part of the picture beneath it.
template <class Loader>
void buildLoading(Scene& scene, std::string caption) {
    Canvas& canvas = addCanvas(scene, scene.name(), theme::depth::Loading);
    canvas.isModal = true;
    Object& picture = backdrop(canvas.object(), "Backdrop", Color::hex(0x124A2C));
    coin(picture, at::center({0, 140}, {56, 56})).object().add<_SpiningLoader>().speed = 360;
    addWordmark(picture, 30);
    label(picture, "Caption", std::move(caption), theme::Note.centered(),
          at::center({0, -140}, {600, 28}));
    canvas.object().add<Loader>().LoadingBg =
        progressBar(picture, "LoadingBg", at::center({0, -104}, {420, 10}));
}

// Returns a plate that is already hidden. Signs share a height and differ in x: at -260 and 260,
// with a width of 480, two of them leave 40 between them.
Object& sign(Object& parent, std::string name, Icon glyph, std::string text, float x) {
    Object& plate = hidden(panel(parent, std::move(name), at::center({x, 60}, {480, 260})));
    icon(plate, glyph, 64, theme::Accent, at::center({0, 44}, {80, 80}));
    label(plate, "Text", std::move(text), theme::Label.centered(), at::center({0, -44}, {440, 40}));
    return plate;
}

}  // namespace

void buildStartup(Scene& scene) {
    Object& canvas = addCanvas(scene, "Startup").object();
    auto& preload = canvas.add<PreloadScript>();
    // Both pictures are built before the scene runs, and the component gets them to switch
    // between.
    preload.License = addLicense(canvas);
    preload.Splash = addSplash(canvas);
}

void buildMenuLoading(Scene& scene) {
    buildLoading<MenuLoading>(scene, "Opening the club room");
}
void buildMatchLoading(Scene& scene) {
    buildLoading<IngameLoading>(scene, "Racking the balls");
}

void buildMenuRoom(Scene& scene) {
    const art::Showroom room = art::addShowroom(scene);
    Object& camera = room.camera.object();
    // The camera takes the name kMusicObject because it carries the music; code that looks for the
    // music by that name depends on it.
    camera.name = kMusicObject;
    auto& music = camera.add<AudioSource>();
    music.clip = sounds::MenuMusic;
    music.loop = true;
    camera.add<SoundScript>();

    // The hub is an object of its own and gets the cloth of the room, along with the texture for
    // cloth 1, so it can dress the table without searching the scene.
    auto& hub = scene.add("LoadMenu").add<LoadMenu>();
    hub.TableMat = room.cloth;
    hub.TableTex = art::clothTexture(1);
    adverts::addMenuServices(scene.add("Services"));
}

void buildFirstTimePanels(Scene& scene) {
    Object& canvas = backdrop(addCanvas(scene, "Panels").object(), "Backdrop", theme::Raised);
    auto& manager = canvas.add<UIManager>();
    // The two signs of this component lie in the same place on the left, so they are readable only
    // one at a time.
    manager.ProfileMenu = sign(canvas, "ProfileMenu", icons::AddPerson, "A new installation", -260);
    manager.MainMenu = sign(canvas, "MainMenu", icons::Home, "The game has run before", -260);

    auto& first = canvas.add<FirstLoad>();
    // The second pair shares the right side in the same way. Its MainMenu is a different member
    // from the one above, and the object is called "Return" so that the names on the canvas stay
    // distinct.
    first.StarMenu = sign(canvas, "StarMenu", icons::Star, "A star for your first visit", 260);
    first.MainMenu = sign(canvas, "Return", icons::Replay, "Welcome back", 260);
    Object& share = row(canvas, "FbshareMsg", at::center({0, -150}, {520, theme::kButtonHeight}));
    button(share, {"Later", HANDLER(first, onLaterClick)}, {});
    button(share, {"Share", HANDLER(first, OnShareClick), Kind::Accent, icons::Share}, {});
    first.FbshareMsg = share;
    sceneCaption(scene,
                 "Each side shows one panel on the first visit and another on every later one.");
}

}  // namespace snooker
