// The hints of the trial match. None blocks a touch: each goes when the player does what it says.
#include "content/scenes/table/display_kit.hpp"

namespace snooker::display {
namespace {

using namespace widgets;

constexpr Vec2 kCardSize{440, 112};

Object& hintCard(Object& parent, std::string name, Icon glyph, std::string title, std::string text,
                 const Placement& where) {
    Object& card =
        hidden(shape(parent, std::move(name), theme::PopupLook.bordered(theme::Accent, 2), where)
                   .object());
    enterWith(card, clips::popIn());
    icon(card, glyph, 44, theme::Accent, at::leftBand(88));
    label(card, "Title", std::move(title), theme::Label, at::topBand(32, {88, 14, 16, 0}));
    label(card, "Text", std::move(text), theme::Note.atTop().wrapped(), at::fill({88, 50, 16, 8}));
    return card;
}

/// A pulsing outline round a control.
Object& ring(Object& control, std::string name) {
    constexpr Look kRing{
        .fill = colors::Clear, .radius = kRound, .borderWidth = 3, .border = theme::Accent};
    Object& outline = hidden(shape(control, std::move(name), kRing, at::fill(-7)).object());
    enterWith(outline,
              {.keys = {Keyframe{}, {.time = 0.5F, .opacity = 0.25F}, {.time = 1}}, .loops = true});
    return outline;
}

}  // namespace

void addHintBackdrop(const Site& site) {
    // The player places and aims through it, so it darkens the edges most.
    constexpr Look kShade{
        .fill = {0, 0, 0, 0.1F}, .fillEnd = Color{0, 0, 0, 0.55F}, .gradient = Gradient::Radial};
    Object& shade = hidden(shape(site.canvas, "BlackBg", kShade).object());
    enterWith(shade, clips::slideIn());
    site.gui.BlackBg = site.opener.BlackBg = shade;
}

void addTrialHints(const Site& site) {
    GUIManager& gui = site.gui;
    const Placement overTable = at::center({80, -150}, kCardSize);
    Object& placing = hintCard(
        site.canvas, "Cuetutorial", icons::Touch, "Place the cue ball",
        "Drag it inside the half circle. After PLACE, the clock at the top times each shot.",
        overTable);
    site.opener.Cuetutorial = placing;

    // It fills the wait between the placing and the first controls.
    Object& aiming = hintCard(*gui.BlackBg, "AimingTutorial", icons::Swipe, "Take aim",
                              "Drag across the table to turn the cue. Aim at a red.", overTable);
    eachFrame(*gui.BlackBg, [&aiming, &placing, &gui] {
        const bool isPaused = gameClock().timeScale() == 0;
        aiming.setActive(!placing.isActive() && !gui.AllowGUI() && !isPaused);
    });

    // These come and go with the panels that they point at.
    Object& slider = gui.PowerSlider->object();
    gui.PowerTutorial = site.opener.PowerTutorial =
        hintCard(*gui.RightPan, "PowerTutorial", icons::Bolt, "Set the power",
                 "Drag the slider up for a harder shot, or down for a softer one.",
                 at::right({140, 150}, kCardSize));
    gui.PowerHighlight = site.opener.PowerHighlight = ring(slider, "PowerHighlight");
    gui.AimTutorial = hintCard(*gui.LeftPan, "AimTutorial", icons::Target, "Use the aim assist",
                               "It shows where the balls will go. Tap it, then press SHOOT.",
                               at::left({126, -160}, kCardSize));
    gui.AimBg = ring(*gui.ChalkButton, "AimBg");
    gui.PowerBg =
        hidden(shape(slider, "PowerBg", {.fill = {0, 0, 0, 0.45F}, .radius = kRound}).object());
}

}  // namespace snooker::display
