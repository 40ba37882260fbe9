/*
 * Builds the parts that both revolver modes share: the guns, the open cylinder, the supply buttons
 * and the overlays. Each builder makes its widgets, mostly hidden, and stores references to them
 * in the RevolverMode it is given, which is how the mode reaches them later. What a tap does comes
 * from the caller's handlers, except on the pause panel, which has a script of its own. The lists
 * stored in the mode are parallel and ordered by gun number or by chamber.
 */
#include "content/scenes/revolver/gun_range.hpp"

#include "content/art/revolver_sounds.hpp"
#include "sidegames/pause_panel.hpp"
#include "sidegames/torch.hpp"
#include "sidegames/turning_flutes.hpp"

namespace snooker::saloon {
namespace {

namespace pictures = art::western;
using widgets::group;
using widgets::hidden;
using widgets::label;
using widgets::picture;
using widgets::shape;

// Where the gun picture lies, from the middle of the screen. Cylinder and trigger are children of
// the gun, so this is subtracted from their screen positions: the cylinder, at (-19, 102) on the
// screen, is at (-59, 72) within the gun. Moving the gun alone thus leaves both where the tutorial
// points.
constexpr Vec2 kGunCenter{40, 30};
constexpr Vec2 kGunSize{800, 420};
constexpr float kChamberCircle = 98;

Image& addCylinder(Object& gun, int number, const Handler& spin) {
    Image& image = picture(gun, "Cylinder", pictures::cylinder(number, pictures::Cylinder::Still),
                           at::center(kCylinderCenter - kGunCenter, {146, 146}));
    Object& cylinder = image.object();
    cylinder.add<Button>(spin);
    // The pose of the swung-out cylinder. It ends RollerDown and begins RollerUp, so the two
    // animations join without a jump; a change here reaches both.
    const Keyframe open{.move = {0, -26, 0}, .turn = {0, 0, -6}, .scale = 1.08F};
    Keyframe opened = open;
    opened.time = 0.3F;
    cylinder.add<Animator>()
        .add("RollerDown", {{{}, opened}})
        .add("RollerUp", {{open, {.time = 0.25F, .ease = Ease::Overshoot}}});

    auto& turning = cylinder.add<TurningFlutes>();
    turning.cylinder = image;
    turning.rolling = pictures::cylinder(number, pictures::Cylinder::Rolling);
    const Look flute =
        Look{.fill = pictures::fluteColor(number), .radius = kRound}.bordered(Outline, 3);
    // All the flutes are built at the same place, one over the other; spreading them around the
    // cylinder is not done here.
    for (int i = 0; i < TurningFlutes::kShown; ++i) {
        turning.flutes.emplace_back(
            shape(cylinder, "Flute", flute, at::center({18, 0}, {82, 30})).object());
    }
    return image;
}

// Called with the numbers 1 to kGuns in order. It adds one entry to each of the mode's four gun
// lists, so gun 2 is at index 1 in all of them. Skipping a number or changing the order would pair
// a gun with another one's cylinder.
void addGun(Object& parent, RevolverMode& mode, int number, const GunHandlers& handlers) {
    Object& gun =
        hidden(picture(parent, fmt::format("Gun{}", number), pictures::gunWithoutCylinder(number),
                       at::center(kGunCenter, kGunSize)))
            .object();
    widgets::blankButton(gun, handlers.pull, {.fill = Paper.withAlpha(0.14F), .radius = kRound},
                         at::center(kTriggerCenter - kGunCenter, {132, 112}));
    Image& cylinder = addCylinder(gun, number, handlers.spin);

    mode.gunImage.emplace_back(gun);
    mode.GunRoolerImage.emplace_back(cylinder);
    // The texture is still the resting one that addCylinder set, so it can serve as the default
    // and as the first of the two rolling frames.
    mode.DefaultCylinderSprite.push_back(cylinder.texture);
    mode.GunRollerSprite.push_back(
        {{cylinder.texture, pictures::cylinder(number, pictures::Cylinder::Rolling)}});
}

void addOpenCylinder(Object& parent, RevolverMode& mode, const GunHandlers& handlers) {
    const auto round = [](std::uint32_t top, std::uint32_t bottom) {
        return Look{.fill = Color::hex(top), .fillEnd = Color::hex(bottom), .radius = kRound}
            .bordered(Outline, 4);
    };
    // The face is centred one circle radius below the top chamber, at (270, -126), so that chamber
    // 1 comes out exactly at kTopChamberCenter, where the tutorial's hand points.
    Object& face =
        hidden(shape(parent, "OpenCylinder", round(0xC3CBD1, 0x7B8791).bordered(Outline, 6),
                     at::center(kTopChamberCenter - Vec2(0, kChamberCircle), {310, 310})))
            .object();
    widgets::enterWith(face, {{{.turn = {0, 0, 90}, .scale = 0.3F, .opacity = 0},
                               {.time = 0.35F, .ease = Ease::Out}}})
        .add("RollerBoxOutAnim", {{{},
                                   {.time = 0.4F,
                                    .move = {-260, 200, 0},
                                    .turn = {0, 0, -120},
                                    .scale = 0.3F,
                                    .opacity = 0,
                                    .ease = Ease::In}}});
    shape(face, "Axle", round(0x87929B, 0x5C666E), at::size(52, 52));
    mode.RollerObject = face;

    for (int i = 0; i < revolver::kChambers; ++i) {
        // Sine for x and cosine for y put chamber 1 at the top and the others clockwise after it.
        // With six chambers, i = 1 would be at 60 degrees, about (85, 49) from the axle.
        const float radians = 2 * kPi * static_cast<float>(i) / revolver::kChambers;
        const Placement where =
            at::center(Vec2(std::sin(radians), std::cos(radians)) * kChamberCircle, {86, 86});
        // Lists count from 0 and handlers from 1, so the hole at index 0 calls load(1).
        mode.InsertedInActiveBullet.at(i) =
            widgets::blankButton(face, handlers.load(i + 1), round(0x120A07, 0x3A2A24), where)
                .object();

        // The bullet has the same place and size as its hole and is added after it, so a shown
        // bullet covers the hole completely.
        Object& loaded = hidden(shape(face, "Bullet", round(0xF7D774, 0xC8962E), where)).object();
        shape(loaded, "Primer", round(0xE09A62, 0xB5683A), at::size(32, 32));
        widgets::enterWith(loaded, widgets::clips::popIn());
        // Calling an empty std::function throws, so a mode that sets no unload gets bullets
        // without a button.
        if (handlers.unload) loaded.add<Button>(handlers.unload(i + 1));
        mode.InsertedActiveBullet.at(i) = loaded;
    }
}

void addPausePanel(Object& root, RevolverMode& mode) {
    const Board panel = board(root, "GamePause", "PAUSED", {680, 400});
    auto& pause = panel.root.add<GamePause>();
    Object& rows = widgets::column(panel.body, "Switches", {}, 20, Align::Center);
    // Makes one line of the panel and returns its ON and OFF buttons, in that order. Both have the
    // same place on the line, so one covers the other while both are visible. The pair is unpacked
    // straight into the script's fields; swapping the order would cross the two states.
    const auto addSwitch = [&rows](const char* name, Handler whileOn, Handler whileOff) {
        Object& line = group(rows, name, at::size(440, 64));
        label(line, "Name", name, Label.aligned(Align::Start));
        const Placement where = at::rightBand(150);
        const Look green = painted(Color::hex(0x5E9E4A), Color::hex(0x417A36));
        return std::pair<Ref<Object>, Ref<Object>>(
            button(line, "ON", std::move(whileOn), green, where),
            button(line, "OFF", std::move(whileOff), WoodLook, where));
    };
    std::tie(pause.vibrationOn, pause.vibrationOff) =
        addSwitch("VIBRATION", HANDLER(pause, OnVibrateClick), HANDLER(pause, OffVibrateClick));
    std::tie(pause.FlashLightOn, pause.FlashLightOff) =
        addSwitch("TORCH", HANDLER(pause, OnflashLightClick), HANDLER(pause, OffFlashLightClick));

    button(panel.buttons, "QUIT", HANDLER(pause, OnQuitClick), PlankLook);
    button(panel.buttons, "RESTART", HANDLER(pause, OnClickReStart), PlankLook);
    button(panel.buttons, "RESUME", HANDLER(pause, OnBackClick), RedLook);
    mode.GamePause = panel.root;
}

}  // namespace

void addGuns(Object& parent, RevolverMode& mode, const GunHandlers& handlers) {
    mode.FlashObject = hidden(picture(parent, "Flash", pictures::muzzleFlash(),
                                      at::center({500, 136}, {260, 260})))
                           .object();
    // The handlers are passed by reference and copied into each gun's buttons, so they must not be
    // moved from: the next gun needs them too.
    for (int number = 1; number <= revolver::kGuns; ++number)
        addGun(parent, mode, number, handlers);
    addOpenCylinder(parent, mode, handlers);
}

Supply addSupply(Object& parent, std::string caption, Handlers onClick, int slot) {
    // Buttons are 96 high and 136 apart, which leaves 40 between them for the caption. Slots 0, 1
    // and 2 lie 44, 180 and 316 above the bottom edge.
    const Vec2 offset = kLatchOffset + Vec2(0, 136 * slot);
    Object& made =
        plate(parent, std::move(onClick), (slot == 0 ? RedLook : PlankLook).rounded(kRound),
              at::bottomRight(offset, {96, 96}));
    // Uses get and not add: the plate already has an Animator, and this animation joins the ones
    // on it.
    made.get<Animator>().add("FreeSpinScal", {{{},
                                               {.time = 0.15F, .scale = 1.25F},
                                               {.time = 0.3F},
                                               {.time = 0.45F, .scale = 1.15F},
                                               {.time = 0.6F}}});
    label(made, "Caption", std::move(caption), Caption, at::bottom({0, -28}, {150, 20}));
    Object& tag =
        shape(made, "Tag", WoodLook.rounded(kRound), at::topLeft({-30, -6}, {60, 34})).object();
    return {made,
            label(tag, "Count", "0", Caption.sized(17).spaced(0), at::fill(Insets::axes(6, 0)))};
}

Object& addSupplies(Object& parent, RevolverMode& mode, const GunHandlers& handlers) {
    const Supply bullets = addSupply(parent, "BULLETS", handlers.latch, 0);
    picture(bullets.button, "Picture", pictures::cartridge(), at::fill(14));
    // Replaces the plain "0" that addSupply writes; the charm's count keeps it.
    bullets.count.text = "X :0";
    mode.BulletCountText = bullets.count;

    const Supply charms = addSupply(parent, "LUCKY CHARM", handlers.charm, 1);
    picture(charms.button, "Picture", pictures::horseshoe(), at::fill(18));
    mode.LuckyCharm = charms.button;
    mode.LuckyCharmCountText = charms.count;
    // The bullet button has no field in RevolverMode, so it is returned. The level scene keeps it,
    // and the endless scene lets it go.
    return bullets.button;
}

// Has to come after the guns and the supplies, since what is added later is drawn on top. Within
// it the same rule puts the flash's backdrop over the alert and the pause panel over both.
void addOverlays(Object& root, RevolverMode& mode) {
    Object& alert =
        hidden(shape(root, "Alert", WoodLook, at::bottom({100, 28}, {720, 130}))).object();
    widgets::enterWith(alert, widgets::clips::popIn());
    mode.FreeSpinAndChammsgBox = alert;
    mode.Alertmsg =
        label(alert, "Text", "", Prose.shadowed(Outline), at::fill(Insets::axes(24, 12)));
    mode.FlashBg = hidden(shape(root, "FlashBg", {.fill = Color::hex(0xFFF3C0, 0.8F)})).object();
    addPausePanel(root, mode);

    // The torch is a component of the root, not of a hidden overlay, so hiding an overlay does not
    // switch it off.
    mode.LightOnShoot = root.add<FlashLightOnOff>();
    mode.shuffleSound = sounds::western::Roll;
    mode.FireSound = sounds::western::Shot;
    mode.BulletFill = sounds::western::Load;
    mode.ChamberClose = sounds::western::Latch;
}

}  // namespace snooker::saloon
