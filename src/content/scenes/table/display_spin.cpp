// The spin panel: the cue ball's face with its dot, and the switch between spin and swerve.
#include "content/scenes/table/display_kit.hpp"
#include "content/scenes/table/table_kit.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "table/cue_ball.hpp"
#include "table/spin_camera.hpp"
#include "table/spin_control.hpp"

namespace snooker::display {
namespace {

using namespace widgets;

constexpr Vec2 kPanelSize{372, 528};
constexpr float kFaceSize = 200;
constexpr float kDotSize = 30;
constexpr float kPadding = 24;
constexpr float kFaceLift = 14;
constexpr float kFaceTop = kFaceLift + kFaceSize / 2;
/// Beside the face's upper right, clear of the panel's edge.
constexpr float kCloseUpSize = 56;
constexpr float kCloseUpX = kPanelSize.x / 2 - kPadding - kCloseUpSize / 2;

constexpr Look kFaceLook{.fill = colors::White,
                         .fillEnd = Color::hex(0xB4B0A0),
                         .gradient = Gradient::Radial,
                         .focus = {0.4F, 0.64F},
                         .radius = kRound};
constexpr Look kDotLook{.fill = Color::hex(0xCC2229), .radius = kRound};

void addFace(const Site& site, Object& panel) {
    constexpr Look kLine{.fill = {0, 0, 0, 0.13F}};
    constexpr float kGuideRing = 2 * kSpinTravel;
    Object& face =
        shape(panel, "SpinIcon", kFaceLook, at::center({0, kFaceLift}, Vec2(kFaceSize))).object();
    shape(face, "Across", kLine, at::size(kFaceSize - 24, 1.5F));
    shape(face, "Upright", kLine, at::size(1.5F, kFaceSize - 24));
    shape(face, "Ring", Look{.fill = colors::Clear, .radius = kRound}.bordered(kLine.fill, 1.5F),
          at::size(kGuideRing, kGuideRing));
    Object& dot = shape(face, "SpinDot", kDotLook, at::size(kDotSize, kDotSize)).object();

    site.gui.SpinSprite = dot.add<SpinDirEventReceiver>();
    site.gui.SpinIcon = site.parts.spinFace = face;
    site.parts.spinDot = dot;
}

/// Lets a tap or a drag on the face put the dot there. A swerve takes its strength from swipes
/// alone, so it goes without.
void addTouchPad(const Site& site) {
    GUIManager& gui = site.gui;
    Object& face = *site.parts.spinFace;
    SpinDirEventReceiver& marker = *gui.SpinSprite;
    marker.RectWidth = kEndless;  // The disc is its bound.

    Object& disc = face.addChild("Disc", kForward * 2.0F);
    disc.setLocalEuler({90, 0, 0});
    table::addTrigger<CylinderCollider>(disc, (kFaceSize - kDotSize) / 2, 1.0F);

    Object& pad = shape(face, "TouchPad", {.fill = colors::Clear}, at::fill()).object();
    const auto place = [&gui, &marker] {
        if (!gui.isSpinTaken) gui.chooseSideControl(false);  // It was cleared.
        marker.OnSpinBallTouch();
    };
    pad.add<TouchListener>().onPress = Handler{"OnSpinBallTouch", marker, place};
    // A drag is also a swipe, which pushes the dot in the physics steps; this comes after them.
    eachFrame(face, [&gui, &marker, &pad] {
        pad.setActive(!gui.isSwerveTaken);
        if (ui().isPressed(pad.get<Widget>())) marker.OnMouseDrag();
    });
}

void addHint(const Site& site, Object& panel) {
    Text& hint = label(panel, "Hint", "", theme::Note.centered().wrapped(),
                       at::bottomBand(48, {40, 0, 40, 104}));
    eachFrame(panel, [&hint, &gui = site.gui] {
        hint.text = gui.isSwerveTaken ? "Swipe the dot to the left or right edge for the full bend"
                                      : "Tap or drag the dot to where the cue should strike";
    });
}

/// The button that opens the panel shows the same face, small.
void dressSpinButton(const Site& site) {
    Object& opener = *site.gui.SpinButton;
    opener.get<Image>().look = kFaceLook;
    Object& small = shape(opener, "Dot", kDotLook, at::size(11, 11)).object();
    eachFrame(opener, [&small, &dot = *site.parts.spinDot] {
        small.setLocalPosition(dot.localPosition() * 0.3F);
    });
}

/// One half of the switch. Returns its highlight.
Object& addSegment(Object& bar, std::string title, Handlers onClick) {
    constexpr Look kChosen{.fill = Color::hex(0x1F4634),
                           .fillEnd = Color::hex(0x143024),
                           .radius = 10,
                           .borderWidth = 2,
                           .border = theme::Accent};
    Object& segment =
        blankButton(bar, std::move(onClick), {.fill = colors::Clear, .radius = 10}, {}).object();
    Object& highlight = hidden(shape(segment, title + "Highlight", kChosen).object());
    label(segment, "Label", std::move(title), theme::Label.centered());
    return highlight;
}

void addSwitch(const Site& site, Object& panel) {
    GUIManager& gui = site.gui;
    CueBall& cueBall = *site.table.cueBall;
    Object& well =
        shape(panel, "Switch", theme::SunkenLook, at::topBand(64, Insets::all(kPadding))).object();
    Object& bar = row(well, "Choices", at::fill(4), 4);
    gui.SpinHighlight = addSegment(
        bar, "Spin", {HANDLER(cueBall, SwerveOff), HANDLER(gui, chooseSideControl, false)});
    gui.SwerveHighlight = addSegment(
        bar, "Swerve", {HANDLER(cueBall, SwerveOn), HANDLER(gui, chooseSideControl, true)});
}

/// The close-up of the cue ball draws in the middle of the screen, framed, under the panel.
void addCloseUpFrame(const Site& site) {
    constexpr Look kFrame{
        .fill = colors::Clear, .borderWidth = 2, .border = theme::Accent.withAlpha(0.35F)};
    Object& frame = hidden(shape(*site.gui.UIPanel, "CloseUpFrame", kFrame, {}).object());
    const Camera& camera = site.table.spinCamera->object().get<Camera>();
    eachFrame(*site.gui.UIPanel, [&frame, &camera] {
        frame.setActive(camera.isEnabled());
        frame.get<Widget>().place({camera.viewport.min(), camera.viewport.max()});
    });
}

/// Beside the face, the button that opens and closes the close-up.
void addCloseUpButton(const Site& site, Object& panel) {
    SpinCamera& closeUp = *site.table.spinCamera;
    site.gui.SpinCam = closeUp;
    iconButton(panel, icons::Search, HANDLER(closeUp, ToggleCam),
               at::center({kCloseUpX, kFaceTop - kCloseUpSize / 2}, Vec2(kCloseUpSize)));
}

}  // namespace

void addSpinPanel(const Site& site) {
    GUIManager& gui = site.gui;
    addCloseUpFrame(site);
    // It only fades in: the spin control reads the dot's place on the screen.
    Object& panel = hidden(shape(*gui.UIPanel, "SpinPanel", theme::PopupLook,
                                 at::left({kSpinFaceX - kPanelSize.x / 2, -28}, kPanelSize))
                               .object());
    panel.get<Widget>().blocksTouches = true;
    enterWith(panel, clips::slideIn());
    gui.SpinPanel = panel;

    addSwitch(site, panel);
    addFace(site, panel);
    dressSpinButton(site);
    addTouchPad(site);
    addHint(site, panel);
    addCloseUpButton(site, panel);

    Object& buttons =
        row(panel, "Buttons", at::bottomBand(theme::kButtonHeight, Insets::all(kPadding)));
    gui.CancelButton = button(buttons, {"Clear", HANDLER(gui, OnPressCancelButton)}, {}).object();
    gui.DoneButton =
        button(buttons, {"Done", HANDLER(gui, OnPressDoneButton), Kind::Accent}, {}).object();

    const char* const alerts[] = {"Swerve: swipe left or right to bend the shot",
                                  "Spin: follow, draw or side", "Spin cleared"};
    for (int i = 0; i < std::ssize(gui.Alert); ++i) {
        gui.Alert[i] = notice(*gui.UIPanel, alerts[i], icons::Swipe);
        gui.Alert[i]->get<Widget>().place(at::bottom({100, 28}, {560, 60}));
    }
}

}  // namespace snooker::display
