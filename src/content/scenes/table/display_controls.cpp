// The controls round the table: views and aim assist on the left, power and the shot on the right.
#include "content/scenes/table/display_kit.hpp"

namespace snooker::display {
namespace {

using namespace widgets;

constexpr Vec2 kRoundSize{64, 64};
constexpr float kLeftInset = 34;
/// The side panels keep this height, and the table's level, on a taller screen.
constexpr float kPanelHeight = 720;
// Both panels slide by this distance, the left one with a minus sign so that it leaves to the
// left. It has to exceed the reach of the controls from the screen's edge: the left buttons end at
// 34 + 64 = 98, the power read-out at 40 + 80 = 120.
constexpr float kPanelTravel = 140;

/// Slides in whenever it is shown; `clip` + "Rev" slides it out.
Object& sidePanel(Object& parent, std::string name, const Placement& where, const std::string& clip,
                  float away) {
    Object& side = group(parent, std::move(name), where);
    auto& animator = side.add<Animator>();
    // Both clips get the same offset, so the way out mirrors the way in. The sign of `away` picks
    // the side: negative for the left edge, positive for the right.
    animator.add(clip, clips::slideIn({away, 0})).add(clip + "Rev", clips::slideOut({away, 0}));
    animator.entryClip = clip;
    return side;
}

// The buttons of the left panel share inset and size, so only `top` tells them apart. VIEW, LOOK
// and ASSIST stand at 170, 274 and 378, a step of 104, which leaves 40 between two buttons of 64.
ButtonParts leftButton(Object& side, Entry entry, float top) {
    return roundButton(side, std::move(entry), at::topLeft({kLeftInset, top}, kRoundSize));
}

void addAimAssist(const Site& site, Object& side) {
    const ButtonParts assist =
        leftButton(side, {icons::Target, "ASSIST", HANDLER(site.gui, OnAimAssistClick)}, 378);
    // The booster shop finds the button and its count by these names.
    assist.object().name = "AimAssistButton";
    // The negative offsets push the badge past the button's top right corner, so it covers little
    // of the icon.
    Object& badge = shape(assist.object(), "AimAssistText",
                          theme::RaisedLook.rounded(kRound).bordered(theme::Accent, 2),
                          at::topRight({-10, -8}, {30, 30}))
                        .object();
    Text& count = badge.add<Text>("0", theme::Label.sized(14).centered().shrinking(8));
    // `assist` is a local, so the callback keeps a copy. Its members refer to the real plate and
    // icon, which is why writing through the copy still recolours the button.
    eachFrame(assist.object(), [assist] {
        // The plate's colour is the only sign of whether the assist can be used: exact white
        // counts as lit, and any other tint, however close, fades the icon to half strength.
        const bool isLit = assist.plate.color == colors::White;
        assist.icon.style.color = isLit ? theme::Ink : theme::Quiet.withAlpha(0.5F);
    });
    // Practice switches the button off but still builds it, so the fields below are filled in both
    // modes.
    assist.object().setActive(!site.isPractice);

    site.gui.ChalkButton = assist.object();
    // Three owners share one Text, so a count written through one field is what the others read.
    site.gui.AimAssistText = site.flow.AimAssistText = site.parts.aimAssistCount = count;
    site.parts.aimAssistButton = assist.plate;
}

void addLeftPanel(const Site& site, Object& controls) {
    GUIManager& gui = site.gui;
    Object& side = sidePanel(controls, "LeftPanel", at::left({0, 0}, {132, kPanelHeight}),
                             "LeftPanelAnim", -kPanelTravel);
    leftButton(side, {icons::Camera, "VIEW", HANDLER(gui, OnPressTopViewButton)}, 170);
    gui.EyeButton =
        leftButton(side, {icons::Eye, "LOOK", HANDLER(gui, OnPressEyeButton)}, 274).object();
    addAimAssist(site, side);
    gui.SpinButton =
        leftButton(side, {Icon::None, "SPIN", HANDLER(gui, OnPressSpinButton)}, 542).object();
    // The trial hints hang their aim card on `LeftPan` and a ring on `ChalkButton`, so this panel
    // has to be built before them.
    gui.LeftPan = site.opener.LeftPanel = site.parts.leftPanel = side;
}

Slider& addPowerSlider(Object& side) {
    constexpr Look kFill{.fill = Color::hex(0xF2B544), .fillEnd = theme::Good, .radius = kRound};
    constexpr Look kHandle{.fill = theme::Ink,
                           .radius = 9,
                           .shadow = {0, 0, 0, 0.5F},
                           .shadowBlur = 6,
                           .shadowOffset = {0, -2}};
    Object& plate = shape(side, "PowerSlider", theme::PanelLook.rounded(kRound),
                          at::topRight({48, 150}, {64, 388}))
                        .object();
    // The insets leave a track of 64 - 46 = 18 by 388 - 56 = 332. The handle, 48 wide, overhangs
    // it by 15 on each side and still fits within the plate.
    Object& track =
        shape(plate, "Track", theme::SunkenLook.rounded(kRound), at::fill(Insets::axes(23, 28)))
            .object();
    // The slider sits on the plate and not on the track, so whatever is attached to the slider's
    // object, such as the trial's highlight ring, surrounds the whole plate.
    auto& slider = plate.add<Slider>();
    slider.direction = Direction::Up;
    slider.track = track.get<Widget>();
    slider.fill = shape(track, "Fill", kFill);
    slider.handle = shape(track, "Handle", kHandle, at::size(48, 28)).object().get<Widget>();
    // The caller attaches `onChange` only after this, so no handler is in place yet when the
    // resting power goes in.
    slider.setValue(GUIManager::kRestingPower);
    return slider;
}

void addRightPanel(const Site& site, Object& controls) {
    GUIManager& gui = site.gui;
    Object& side = sidePanel(controls, "RightPanel", at::right({0, 0}, {160, kPanelHeight}),
                             "RightPanelAnim", kPanelTravel);
    Slider& power = addPowerSlider(side);
    power.onChange = HANDLER(gui, OnPowerSliderChange);

    // The read-out is also the button that puts the power back to the middle.
    Object& readout = blankButton(side, HANDLER(gui, OnPressResetCueButton), theme::PanelLook,
                                  at::topRight({40, 84}, {80, 56}))
                          .object();
    label(readout, "Caption", "POWER", theme::Caption.centered(), at::topBand(26, {0, 4, 0, 0}));
    Text& percent = label(readout, "Percent", "50%", theme::Label.sized(18).centered(),
                          at::bottomBand(26, {0, 0, 0, 5}));
    // Reading the slider in each frame keeps the figure right whether a drag or the reset moved
    // it. The value is a share of one, rounded to a whole percent: 0.456 shows as 46%.
    eachFrame(readout, [&percent, &power] {
        percent.text = std::to_string(std::lround(power.value() * 100)) + "%";
    });

    gui.PowerSlider = site.flow.PowerSlider = site.parts.powerSlider = power;
    gui.RightPan = site.opener.RightPanel = site.parts.rightPanel = side;
}

void addCornerButtons(const Site& site, Object& controls) {
    GUIManager& gui = site.gui;
    // The button gets a group of its own, so that the panel can be hidden as a whole while
    // `gui.ShootButton` still addresses the button alone. The opener's `ShootButton` is this
    // panel, not the button.
    Object& shoot = group(controls, "ShootPanel");
    enterWith(shoot, clips::slideIn());
    gui.ShootButton = mainButton(shoot, "SHOOT", HANDLER(gui, OnCueBallShoot), -250).object();
    // The opener hides the whole panel, which only a person's next turn brings back.
    gui.ShootPan = site.opener.ShootButton = site.parts.shootPanel = shoot;

    gui.PauseButton = site.opener.PauseBtn = site.parts.pauseButton =
        hidden(roundButton(controls, {icons::Pause, {}, HANDLER(gui, OnPausePress)},
                           at::topLeft({kLeftInset, 24}, kRoundSize))
                   .object());
    // One press does what Pause and then Quit in the menu would do, so the pause handler is listed
    // first. The offset of 80 is the pause button's width of 64 plus a gap of 16.
    gui.LeaveGameButton = hidden(
        roundButton(controls,
                    {icons::Home, {}, {HANDLER(gui, OnPausePress), HANDLER(gui, OnQuitPress)}},
                    at::topLeft({kLeftInset + 80, 24}, kRoundSize))
            .object());
}

// Its parent is the canvas and not "UIPanel", so it can be seen while the other controls are
// hidden. `ResetEyeBtn` holds the whole group, and so the hint comes and goes with the button.
void addEyeViewExit(const Site& site) {
    Object& exit = hidden(group(site.canvas, "EyeView"));
    button(exit,
           {"Back to the shot", HANDLER(site.gui, OnEyeResetClick), Kind::Accent, icons::Back},
           at::bottom({0, theme::kTopMargin}, {280, theme::kButtonHeight}));
    Object& hint =
        shape(exit, "Hint", theme::PanelLook.rounded(kRound), at::bottom({0, 104}, {360, 36}))
            .object();
    label(hint, "Text", "Swipe sideways to walk round the table", theme::Body.centered());
    site.gui.ResetEyeBtn = exit;
}

}  // namespace

Button& mainButton(Object& parent, std::string label, Handlers onClick, float level) {
    Button& made = button(parent, {std::move(label), std::move(onClick), Kind::Accent},
                          at::right({30, level}, {100, 100}));
    // The general button brings its own corners and text size, and both are replaced here. The
    // next line needs the Text that `button` puts below the object.
    made.object().get<Image>().look.radius = kRound;
    made.object().findInChildren<Text>()->style.size = 19;
    return made;
}

void addControls(const Site& site) {
    // This is one switch for both side panels and the corner buttons. Children keep their own
    // state under it: the pause button, for one, stays hidden when the panel appears until it is
    // shown itself.
    Object& controls = hidden(group(site.canvas, "UIPanel"));
    site.gui.UIPanel = controls;
    addLeftPanel(site, controls);
    addRightPanel(site, controls);
    addCornerButtons(site, controls);
    addEyeViewExit(site);
    // A challenge match's scene fills it with its own controls.
    site.opener.BottomPanel = site.parts.bottomPanel = hidden(group(site.canvas, "BottomPanel"));
}

}  // namespace snooker::display
